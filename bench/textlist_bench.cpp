// Decoding a calculator-data-sized text list: read at every model switch.
#include <benchmark/benchmark.h>

#include "files/TextList.h"

static void TextList_Decode(benchmark::State& state) {
    orv::TextList lines;
    // Each line is "002" followed by i modulo 64 and a trailing comment.
    for (int i = 0; i < state.range(0); ++i) lines.push_back("002" + std::to_string(i % 64) + " // key code");
    // Encoded once, outside the loop, so only decoding is timed; the items counted are decoded
    // lines.
    const std::string bytes = orv::encodeTextList(lines);
    orv::TextList out;
    for (auto _ : state) {
        orv::decodeTextList(bytes, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TextList_Decode)->Name("TextList/Decode")->Arg(4096);

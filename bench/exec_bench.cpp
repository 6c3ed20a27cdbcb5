// The executor on a typical microcode mix (arithmetic over fields, tests with their
// conditional go to, pointer and status operations, data-register transfers): words
// per second is what turbo mode can reach at most.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Executor.h"
#include "core/Machine.h"

namespace {

constexpr int op(int group, int operand) { return (group << 8) | operand; }

void setUp(orv::Machine& m, int type) {
    m.iCalcType = type;
    m.model.desc.iRegCount = 16;
    m.model.desc.iRomSize = 8192;
    m.cpu.resizeForModel(16, 16, 2, 0, 8192);
    m.cpu.configureForType(type, 13);
    m.cpu.reset();
    m.aBreaks.assign(8192, orv::Tbreaks{});
}

void Exec_TypicalMix(benchmark::State& state) {
    orv::Machine m;
    setUp(m, static_cast<int>(state.range(0)));
    orv::Executor exec(m);
    const std::vector<int> mix = {
        op(3, 14 << 3 | 1), op(3, 13 << 3 | 3), op(2, 0x10),        op(4, 0x60), op(3, 10 << 3 | 5),
        op(4, 0x25),        op(2, 0x20),        op(5, 3),           op(3, 29 << 3 | 3), op(12, 0x33),
        op(3, 8 << 3 | 1),  op(4, 0x13),        op(3, 2 << 3 | 3),  op(2, 0x30), op(9, 0),
        op(12, 0x34),
    };
    size_t i = 0;
    int64_t words = 0;
    for (auto _ : state) {
        for (int n = 0; n < 1024; ++n) {
            m.iPreExecPgmCnt = 0x100;
            m.cpu.iPC = 0x101;
            // A test's address word is not in this mix: start each word afresh.
            m.cpu.bAddrWordNext = false;
            exec.execute(mix[i]);
            i = (i + 1) & 15;
        }
        words += 1024;
    }
    benchmark::DoNotOptimize(m.cpu.regC);
    state.SetItemsProcessed(words);
}
BENCHMARK(Exec_TypicalMix)->Name("Executor/TypicalMix/HP35")->Arg(15);
BENCHMARK(Exec_TypicalMix)->Name("Executor/TypicalMix/HP25")->Arg(5);

}  // namespace

// Assembling a whole ROM: done at every model switch and reset.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/Assembler.h"
#include "devtools/AsmSourceLine.h"
#include "models/OpCodeFile.h"

namespace {

constexpr int kBenchType = 3;   // a Woodstock model: conditionals take address words

// Builds one table entry with opcode `op`. Its hex code is the three-digit hexText of `word`
// repeated four times, each copy followed by "~".
orv::TopCodes makeEntry(std::string text, int word, int op) {
    orv::TopCodes e;
    const std::string w = orv::hexText(static_cast<unsigned>(word), 3);
    e.sHexCode = w + "~" + w + "~" + w + "~" + w + "~";
    e.sOpText1 = std::move(text);
    e.sModels = "AM";
    e.iOpCode = op;
    return e;
}

// Stand-in instruction table for a tree whose data kit has not been built.
orv::OpCodeTable fixtureTable() {
    orv::OpCodeTable t;
    t.push_back(makeEntry("no operation", 0, 0));
    const char* fields[] = {"p", "m", "x", "w", "wp", "ms", "xs", "s"};
    // Opcodes run upward from 0x100, three per field, so the eight fields give 24 entries at
    // 0x100..0x117. op & 0x3FF leaves these values unchanged, so each entry's word equals its
    // opcode.
    int op = 0x100;
    for (const char* f : fields) {
        t.push_back(makeEntry(std::string("0 -> a[") + f + "]", op & 0x3FF, op)); ++op;
        t.push_back(makeEntry(std::string("a + c -> c[") + f + "]", op & 0x3FF, op)); ++op;
        t.push_back(makeEntry(std::string("if c[") + f + "] = 0", op & 0x3FF, op)); ++op;
    }
    // Each page number n gets a go to with word n<<2|3 and a jsb with word n<<2|1. For example, n
    // 5 gives words 0x17 and 0x15, with opcodes 0x305 and 0x405.
    for (int n = 0; n < 256; ++n) {
        const std::string xx = orv::hexText(static_cast<unsigned>(n), 2);
        t.push_back(makeEntry("go to $" + xx, n << 2 | 3, 0x300 + n));
        t.push_back(makeEntry("jsb $" + xx, n << 2 | 1, 0x400 + n));
    }
    // All 32 delayed selects share word 0x74 and differ only in opcode, 0x500..0x51F.
    for (int n = 0; n < 32; ++n) t.push_back(makeEntry("delayed select rom " + std::to_string(n), 0x74, 0x500 + n));
    return t;
}

const orv::OpCodeTable& benchTable() {
    // Built once, on the first call. It is the table read from OCM.dat in the build folder when
    // that read succeeds, and the fixture otherwise.
    static const orv::OpCodeTable table = [] {
        orv::OpCodeTable t;
        if (orv::readOpCodeFile(std::string(ORV_BIN_DIR) + "/OCM.dat", t)) return t;
        return fixtureTable();
    }();
    return table;
}

// Uses two decimal digits each for page and k; for example, page 3 and k 12 give "p03k12". This
// form holds only for values below 100.
std::string label(int page, int k) {
    return "p" + std::to_string(page / 10) + std::to_string(page % 10) + "k" + std::to_string(k / 10) +
           std::to_string(k % 10);
}

// A source that fills `words` addresses the way real microcode does: labels, local
// jumps and subroutine calls, conditionals with their address words, comments, org
// lines, blank lines and a delayed select into another page.
std::vector<std::string> benchSource(const orv::OpCodeTable& table, int words) {
    // Splits the usable opcode texts into tests (starting "if ") and plain operations. It drops
    // empty texts, texts not available for "21", and the jump, select and "then" forms, which the
    // generator writes itself. Both lists must end up non-empty, because they are indexed modulo
    // their sizes.
    std::vector<std::string> plain, tests;
    for (const orv::TopCodes& e : table) {
        const std::string& s = e.sOpText1;
        if (s.empty() || !orv::opCodeAvailable(e, "21") || orv::startsWith(s, "go to") || orv::startsWith(s, "jsb") ||
            orv::startsWith(s, "delayed select") || orv::startsWith(s, "then"))
            continue;
        (orv::startsWith(s, "if ") ? tests : plain).push_back(s);
    }
    std::vector<std::string> src;
    // Fills whole pages only: 8192 words give 32 pages, and a remainder below 256 is left
    // unfilled.
    const int pages = words / 256;
    for (int page = 0; page < pages; ++page) {
        src.push_back("// ---- page " + std::to_string(page));
        src.push_back("        org $" + orv::hexText(static_cast<unsigned>(page) * 256, 3));
        src.push_back("");
        for (int i = 0; i < 256; ++i) {
            // Each page has 32 groups of eight lines, and the first line of every group carries
            // label k. So labels 0..31 exist on every page, and every jump target in the page
            // resolves.
            const int k = i / 8;
            // Multiplying by 7919 scatters the pick across the plain list, so neighbouring words
            // get different operations.
            const std::string op = plain[static_cast<size_t>(page * 256 + i) * 7919 % plain.size()];
            switch (i % 8) {
                case 0: src.push_back(label(page, k) + ": " + op); break;
                // Calls the label five groups ahead, wrapping within the page.
                case 1: src.push_back("        jsb " + label(page, (k + 5) % 32)); break;
                case 2: src.push_back("        " + tests[static_cast<size_t>(i) * 31 % tests.size()]); break;
                // The conditional's target is the next group's label, wrapping at 32.
                case 3: src.push_back("        then go to " + label(page, (k + 1) % 32) + "   // out"); break;
                case 4:
                    // Only group 7 of pages 0..14 switches ROM (with 32 pages, min gives 16). The
                    // delayed select here is followed in case 5 by a go to the next page's first
                    // label. All other groups jump back to the previous group's label.
                    if (page + 1 < std::min(pages, 16) && k == 7) src.push_back("        delayed select rom " + std::to_string(page + 1));
                    else src.push_back("        " + op + "\t\t// step " + std::to_string(i));
                    break;
                case 5:
                    if (page + 1 < std::min(pages, 16) && k == 7) src.push_back("        go to " + label(page + 1, 0));
                    else src.push_back("        go to " + label(page, (k + 31) % 32));
                    break;
                default: src.push_back("        " + op); break;
            }
        }
    }
    return src;
}

void Assemble(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    const orv::OpCodeTable& table = benchTable();
    const std::vector<std::string> source = benchSource(table, words);
    orv::RomImage rom;
    std::vector<std::string> listing;
    bool addrWordNext = false;
    for (auto _ : state) {
        orv::AsmOutcome out =
            orv::AssembleTheFile(source, table, orv::AsmTarget{kBenchType, words}, rom, listing, addrWordNext);
        // A failed assembly ends the benchmark with the assembler's message instead of timing a
        // partial run.
        if (!out.bAssembled) {
            state.SkipWithError(out.sMessage.c_str());
            break;
        }
        benchmark::DoNotOptimize(listing.data());
    }
    // Items are source lines, with comment, org and blank lines included.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}

}  // namespace

// 8192 words make 32 generated pages.
BENCHMARK(Assemble)->Name("Assemble")->Arg(8192)->Unit(benchmark::kMillisecond);

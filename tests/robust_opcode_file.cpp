// Random and mutated lines to the instruction-file reader and random sources to the
// instruction-set builder: every outcome is a clean true or false, and what is
// accepted satisfies the checks.
#include <gtest/gtest.h>

#include "core/Rng.h"
#include "files/TextList.h"
#include "models/InstructionSource.h"
#include "models/OpCodeFile.h"

using namespace orv;

namespace {

// Fragments for instruction-file lines: tildes in runs of several lengths, hex values of several
// widths (one far longer than the 0xFFF bound checked below), model-like names, keywords, and
// stray control bytes such as tab, CR and 0xFF.
const char* const kLineFragments[] = {
    "~", "~~", "~~~~", "000", "3FF", "FFFFFFFFFFFFFFFFFF", "AM", "19", "101", "return", "if p = 3", "//", " ",
    "\t", "-1", "G", "\xFF", "\r", "a + c -> c[w]", "",
};

const char* const kSourceFragments[] = {
    "|", "| ", "-", "0..F", "0..FF", "FF..0", "0..1000", "{n}", "{X}", "{f}", "{", "}", "n", "*", "+", "4*n",
    "3FF", "400", "FFFFFFFF", "auto", "=c", "=w", "AM", "10 19", "67", "1", "x", "@ heading", "#", "\n", " ",
    "text", "if ", "go to $", ":",
};

template <size_t N>
std::string randomText(Rng& rng, const char* const (&fragments)[N], int maxParts) {
    std::string s;
    // The part count is drawn from [0, maxParts), so an empty string is possible; on top of the
    // fragments, about one part in ten is a single random byte.
    const int parts = static_cast<int>(rng.below(static_cast<uint32_t>(maxParts)));
    for (int p = 0; p < parts; ++p) {
        if (rng.below(10) == 0) s += static_cast<char>(rng.below(256));
        else s += fragments[rng.below(N)];
    }
    return s;
}

}  // namespace

TEST(RobustOpCodeFile, RandomLinesGiveACleanAnswer) {
    Rng rng(0x0C0DE);
    for (int round = 0; round < 3000; ++round) {
        TextList lines;
        const int count = static_cast<int>(rng.below(6));
        for (int i = 0; i < count; ++i) lines.push_back(randomText(rng, kLineFragments, 12));
        OpCodeTable table;
        // A refusal is a legal outcome, so only a table the reader accepted is checked.
        if (!parseOpCodeLines(lines, table)) continue;
        ASSERT_FALSE(table.empty());
        for (const auto& e : table) {
            // Entries with an empty sOpText1 are exempt from the code-range and model checks.
            if (e.sOpText1.empty()) continue;
            ASSERT_GE(e.iOpCode, 0);
            ASSERT_LE(e.iOpCode, 0xFFF);
            ASSERT_FALSE(e.sModels.empty());
            ASSERT_EQ(e.sModels.size() % 2, 0u);
            // These results are discarded; the loop only requires that each of the six columns and
            // the availability test return without faulting.
            for (int col = 0; col < 6; ++col) (void)opCodeWordText(e, col);
            (void)opCodeAvailable(e, "19");
        }
    }
}

TEST(RobustOpCodeFile, RandomSourcesGiveACleanAnswer) {
    Rng rng(0x50C);
    for (int round = 0; round < 3000; ++round) {
        // A single source file built from up to 39 fragments, including newlines, braces and
        // ranges.
        InstructionSourceFile file{"random.txt", randomText(rng, kSourceFragments, 40)};
        InstructionSet set;
        std::string error;
        if (!buildInstructionSet({file}, set, error)) {
            // A refused source must always come with a message.
            ASSERT_FALSE(error.empty());
            continue;
        }
        // Whatever was accepted must also pass the reader.
        OpCodeTable table;
        // The set the builder accepted is written back out as instruction-file lines, and the
        // reader must take them.
        ASSERT_TRUE(parseOpCodeLines(instructionFileLines(set), table));
        (void)instructionSummaryLines(set);
    }
}

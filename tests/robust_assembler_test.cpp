// Random and malformed source text through the assembler and the opcode texts:
// every outcome is a clean result or a message, never a crash or a stray index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Rng.h"
#include "devtools/Assembler.h"
#include "devtools/AsmSourceLine.h"
#include "devtools/Disassembler.h"
#include "models/Catalogue.h"

namespace orv {
namespace {

OpCodeTable smallTable() {
    OpCodeTable t;
    auto add = [&t](std::string text, std::string hex, int op, std::string models) {
        TopCodes e;
        e.sOpText1 = std::move(text);
        e.sHexCode = std::move(hex);
        e.iOpCode = op;
        e.sModels = std::move(models);
        t.push_back(std::move(e));
    };
    add("no operation", "000~000~000~000~", 0, "AM");
    add("a=0", "010~~zz~", 1, "AM");                 // missing and non-hex words
    add("if c[x] = 0", "02E~02E~02E~02E~", 2, "AM");
    add("odd", "001~001~001~001~", 3, "213");        // odd-length model list
    for (int n = 0; n < 256; n += 5) {
        add("go to $" + hexText(static_cast<unsigned>(n), 2), "003~003~003~003~", 0x300 + n, "AM");
        add("jsb $" + hexText(static_cast<unsigned>(n), 2), "001~001~001~001~", 0x400 + n, "AM");
    }
    add("delayed select rom 1", "074~074~074~074~", 0x501, "AM");
    add("", "~~~~", -1, "");
    return t;
}

const char* const kPieces[] = {
    "go to ",  "then go to ", "if no carry go to ", "gotox ", "jsb ", "jsb", "org $", "org $1", "org $FFFFFFFFFFFFFFFFFFFF",
    "delayed select rom ", "delayed select rom 1", "delayed select rom 99999999999999999999", "if c[x] = 0", "a=0",
    "no operation", "x:", "lab1: ", "a:b:", ":", " ", "\t", "//", "/b", "/B", "$", "$+", "$-", "$+3", "$-999999999999999",
    "$+18446744073709551615", "@", ".", ".300", "$1FF", "$g", "x", "LAB1", "~", "\r", "\x01", "\xff", "\x80", "odd",
};

// Each line joins zero to four pieces, so empty lines occur; a piece is one raw random byte with
// odds of 1 in 6, otherwise an entry of kPieces.
std::string randomLine(Rng& rng) {
    std::string line;
    const int parts = static_cast<int>(rng.below(5));
    for (int i = 0; i < parts; ++i) {
        if (rng.below(6) == 0) line += static_cast<char>(rng.below(256));
        else line += kPieces[rng.below(sizeof kPieces / sizeof kPieces[0])];
    }
    return line;
}

TEST(RobustAssembler, RandomSources) {
    static const OpCodeTable table = smallTable();
    // The sizes include an empty ROM, a single word and 4097.
    const int romSizes[] = {0, 1, 100, 256, 300, 1024, 4097};
    // A fixed seed makes every run draw the same 3000 sources, so a failing round repeats.
    Rng rng(0xA55E3B1E);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> source;
        const int count = static_cast<int>(rng.below(40));
        for (int i = 0; i < count; ++i) source.push_back(randomLine(rng));
        const int romSize = romSizes[rng.below(sizeof romSizes / sizeof romSizes[0])];
        const int type = static_cast<int>(rng.below(kCalcTypeCount));
        // The image starts with 0, 200 or 400 entries, unrelated to romSize, and the assertion
        // after the call requires it to come back with exactly romSize entries.
        RomImage rom(static_cast<size_t>(rng.below(3)) * 200);   // any size on entry
        // The stale listing entry and next starting true show that the call rewrote both: next
        // must end false, and the listing must end empty on failure or hold romSize lines on
        // success.
        std::vector<std::string> listing{"stale"};
        bool next = true;
        AsmOutcome out = AssembleTheFile(source, table, AsmTarget{type, romSize}, rom, listing, next);
        ASSERT_FALSE(next);
        ASSERT_EQ(rom.size(), static_cast<size_t>(romSize));
        // The caret line must be -1 or an index into source; with an empty source only -1 passes.
        ASSERT_GE(out.iCaretLine, -1);
        ASSERT_LT(out.iCaretLine, count);
        if (out.bAssembled) {
            ASSERT_TRUE(out.sMessage.empty());
            ASSERT_EQ(listing.size(), static_cast<size_t>(romSize));
            // Each ROM entry's tbIndex must likewise be -1 or an index into source.
            for (const Tbreaks& b : rom) {
                ASSERT_GE(b.tbIndex, -1);
                ASSERT_LT(b.tbIndex, count);
            }
        } else {
            ASSERT_FALSE(out.sMessage.empty());
            ASSERT_TRUE(listing.empty());
        }
    }
}

TEST(RobustAssembler, RandomDisassemblerInput) {
    static const OpCodeTable table = smallTable();
    const char prefixes[] = {'$', '@', '.', 'b', 'B', 'x', ' '};
    Rng rng(0x0D15A55E);
    for (int round = 0; round < 20000; ++round) {
        // One prefix character is followed by 0 to 24 characters drawn from the 25-character set
        // of hex digits in both cases, 'g', '.' and '-'.
        std::string input(1, prefixes[rng.below(sizeof prefixes)]);
        const int digits = static_cast<int>(rng.below(25));
        for (int i = 0; i < digits; ++i) input += "0123456789abcdefABCDEFg.-"[rng.below(25)];
        DisassembleAnswer a = disassembleOpcode(input, table);
        // The answer text is never empty, and bValid is true exactly when the text is not "Invalid
        // data".
        ASSERT_FALSE(a.sText.empty());
        ASSERT_EQ(a.bValid, a.sText != "Invalid data");
    }
}

}  // namespace
}  // namespace orv

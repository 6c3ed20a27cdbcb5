// The builder of the instruction file from its readable sources.
#include <gtest/gtest.h>

#include "models/InstructionSource.h"

using namespace orv;

namespace {

// Wraps the text as the only source file, named t.txt, so each test passes buildInstructionSet a
// one-element list; the outcome comes back as the result, and any reason in error.
bool build(const std::string& text, InstructionSet& set, std::string& error) {
    return buildInstructionSet({{"t.txt", text}}, set, error);
}

}  // namespace

TEST(InstructionSource, ExpandsRangesResolvesWordsAndModels) {
    // Traced through the expected lines: the range 0..2 with op 100+n and word 1+4*n gives ops
    // 100, 101, 102 and words 001, 005, 009, with ${X} becoming $00 to $02; {f} gives p for n=0
    // and m for n=1.
    const std::string src =
        "# comment\n"
        "@ HEADING\n"
        "-    | no operation   | 0     | =c   | 0     | 0     | =w   | *     |   | Nothing.\n"
        "0..2 | jsb ${X}       | 100+n | =c   | 1+4*n | 1+4*n | =w   | *     | $ | Call.\n"
        "0..1 | 0 -> a[{f}]    | 3B8+n | -    | -     | auto  | auto | *     | a | Clear.\n"
        "-    | sleep          | F34   | auto | -     | -     | -    | *     |   | Sleep.\n"
        "-    | print numeric  | B0C   | -    | -     | auto  | =w   | 10 19 | c | Print.\n";
    InstructionSet set;
    std::string error;
    ASSERT_TRUE(build(src, set, error)) << error;
    const TextList lines = instructionFileLines(set);
    // In the third column 000 is taken by no operation and 001, 005, 009 do not end in 00, so the
    // two automatic words land on 004 and 008; sleep gets 004 in the first column the same way,
    // and print numeric gets 00C once 004 and 008 are used.
    const TextList expected = {
        "000~000~000~000~~no operation~000~AM~",
        "001~001~001~001~$~jsb $00~100~AM~",
        "005~005~005~005~$~jsb $01~101~AM~",
        "009~009~009~009~$~jsb $02~102~AM~",
        // Automatic words take the lowest free word whose type bits are 00.
        "~~004~004~a~0 -> a[p]~3B8~1921222527293132333437386710~",
        "~~008~008~a~0 -> a[m]~3B9~1921222527293132333437386710~",
        "004~~~~~sleep~F34~01~",
        "~~00C~00C~c~print numeric~B0C~1019~",
    };
    EXPECT_EQ(lines, expected);
    // Five entry lines and a heading give six rows, so the jsb range counts once: row 0 holds the
    // heading, and row 2 is the jsb range, with $XX in its pattern and the op of n=2 as its last
    // op code.
    ASSERT_EQ(set.summary.size(), 6u);
    EXPECT_EQ(set.summary[0].heading, "HEADING");
    EXPECT_EQ(set.summary[2].pattern, "jsb $XX");
    EXPECT_EQ(set.summary[2].lastOp, 0x102);
}

// Each case breaks one named rule in an otherwise ten-column line; the first case drops one column
// to show the column count is checked.
TEST(InstructionSource, RefusesBrokenSources) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"too few columns", "- | nop | 0 | 0 | 0 | 0 | 0 | * | x\n"},
        {"same text twice", "- | nop | 0 | 0 | 0 | 0 | 0 | * | | d\n- | nop | 1 | 4 | 4 | 4 | 4 | * | | d\n"},
        {"same word twice in a column",
         "- | nop | 0 | 0 | 0 | 0 | 0 | * | | d\n- | return | 1 | 4 | 0 | 4 | 4 | * | | d\n"},
        {"word wider than 10 bits", "- | nop | 0 | 400 | 0 | 0 | 0 | * | | d\n"},
        {"op code wider than group and operand", "- | nop | 1000 | 0 | 0 | 0 | 0 | * | | d\n"},
        {"copy of a missing word", "- | nop | 0 | =c | - | 0 | 0 | * | | d\n"},
        {"Classic word copied", "- | nop | 0 | 0 | =w | 0 | 0 | * | | d\n"},
        {"model whose family lacks a word", "- | nop | 0 | 0 | - | - | - | 01 35 | | d\n"},
        {"AM without every family", "- | nop | 0 | 0 | - | 0 | 0 | AM | | d\n"},
        {"unknown model", "- | nop | 0 | 0 | 0 | 0 | 0 | 99 | | d\n"},
        {"upper-case text", "- | Return | 1 | 0 | 0 | 0 | 0 | * | | d\n"},
        {"double blank in text", "- | no  operation | 0 | 0 | 0 | 0 | 0 | * | | d\n"},
        {"label colon in text", "- | x: nop | 0 | 0 | 0 | 0 | 0 | * | | d\n"},
        {"field placeholder beyond 7", "0..8 | 0 -> a[{f}] | 3B8+n | - | - | auto | - | * | | d\n"},
        {"range upside down", "5..1 | p <- {n} | 440+n | - | - | auto | - | * | | d\n"},
        {"bad expression", "- | nop | 0+ | 0 | 0 | 0 | 0 | * | | d\n"},
        {"no family at all", "- | nop | 0 | - | - | - | - | * | | d\n"},
        {"nothing at all", "# only a comment\n"},
    };
    // Every case must fail and also leave a reason; SCOPED_TRACE puts the case name on any failure
    // report.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstructionSet set;
        std::string error;
        EXPECT_FALSE(build(c.text, set, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(InstructionSource, AutomaticWordsRunOutWithAClearError) {
    // 256 miscellaneous words exist per column; the 257th automatic one has none left.
    std::string src = "0..FF | a{n} | 0+n | auto | - | - | - | * | | d\n- | last | 100 | auto | - | - | - | * | | d\n";
    InstructionSet set;
    std::string error;
    // The whole build fails, not just the last entry, and the error is searched for no free rather
    // than matched whole.
    EXPECT_FALSE(build(src, set, error));
    EXPECT_NE(error.find("no free"), std::string::npos) << error;
}

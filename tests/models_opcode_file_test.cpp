/*
 * Checks the reader of the op-code table: parseOpCodeLines drops comment and blank lines, then
 * splits each tilde-separated line into four hex words, a debug register, a text, a hex op code
 * and a string of two-character model codes, one TopCodes entry per line. A single bad line fails
 * the whole call and leaves the table as it was. readOpCodeFile does the same from a file, while
 * opCodeAvailable and opCodeWordText each query one entry.
 */
#include <gtest/gtest.h>

#include "files/TextList.h"
#include "models/OpCodeFile.h"
#include "support/TempFolder.h"

using namespace orv;

namespace {

struct LineCase {
    const char* name;
    const char* line;
    bool ok;
};

// A line with an empty text is accepted without further checks, even with odd models; otherwise
// the models must be whole pairs and the op code hex that fits, so 001 passes and 1001 fails.
const LineCase kLineCases[] = {
    {"plain entry", "000~030~030~~$~return~001~AM~", true},
    {"entry for two models", "~~1A4~1A4~s~1 -> s6~416~1019~", true},
    {"empty text is kept unchecked", "~~~~~~zz~~", true},
    {"empty text with odd models", "~~~~~~~123~", true},
    {"comment after the entry is cut", "000~~~~~no operation~000~AM~   // note", true},
    {"odd-length models", "~030~~~$~return~001~123~", false},
    {"empty models", "~030~~~$~return~001~~", false},
    {"op code not hex", "~030~~~$~return~0G1~AM~", false},
    {"op code missing", "~030~~~$~return~~AM~", false},
    {"op code field unterminated", "~030~~~$~return~001", false},
    {"op code wider than a group and operand", "~030~~~$~return~1001~AM~", false},
    {"op code far too wide", "~030~~~$~return~FFFFFFFFFFFFFFFFFFFF~AM~", false},
};

}  // namespace

TEST(OpCodeFile, EachLineCaseIsAcceptedOrRefused) {
    for (const auto& c : kLineCases) {
        SCOPED_TRACE(c.name);
        OpCodeTable table;
        EXPECT_EQ(parseOpCodeLines({c.line}, table), c.ok);
        // An accepted line yields exactly one entry.
        if (c.ok) {
            EXPECT_EQ(table.size(), 1u);
        }
    }
}

TEST(OpCodeFile, FillsTheFieldsInTheirOrder) {
    OpCodeTable table;
    ASSERT_TRUE(parseOpCodeLines({"100~101~102~103~ac~a + c -> c[w]~373~AM~", "~~~~~~~~", "~~1C0~~$~x~a31~2129~"},
                                 table));
    ASSERT_EQ(table.size(), 3u);
    // The four word fields stay together as one string, trailing tilde included, and the op code
    // reads as hex in either case, as a31 gives 0xA31.
    EXPECT_EQ(table[0].sHexCode, "100~101~102~103~");
    EXPECT_EQ(table[0].sDebugReg, "ac");
    EXPECT_EQ(table[0].sOpText1, "a + c -> c[w]");
    EXPECT_EQ(table[0].iOpCode, 0x373);
    EXPECT_EQ(table[0].sModels, "AM");
    // A line with no text is an entry all the same, with an invalid op code.
    EXPECT_EQ(table[1].sOpText1, "");
    EXPECT_EQ(table[1].iOpCode, -1);
    EXPECT_EQ(table[2].iOpCode, 0xA31);
    EXPECT_EQ(table[2].sHexCode, "~~1C0~~");
}

TEST(OpCodeFile, FirstBadEntryFailsTheWholeReadAndKeepsTheOldTable) {
    OpCodeTable table(1);
    table[0].sOpText1 = "previous";
    std::string why;
    // The second line has a one-letter model string, and the reason must contain 2, that line's
    // number.
    EXPECT_FALSE(parseOpCodeLines({"~~~~~return~001~AM~", "~~~~~bad~001~A~", "~~~~~later~002~AM~"}, table, &why));
    EXPECT_NE(why.find("2"), std::string::npos) << why;
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].sOpText1, "previous");
}

TEST(OpCodeFile, CleaningDropsCommentsAndEmptyLinesBeforeSizing) {
    OpCodeTable table;
    // Trailing blanks after the last tilde and tab-only lines are tolerated.
    ASSERT_TRUE(parseOpCodeLines({"// heading", "", "\t", "~~~~~return~001~AM~  ", "   // indented comment"}, table));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].sOpText1, "return");
}

TEST(OpCodeFile, MissingFileAndEmptyListFail) {
    test::TempFolder dir;
    OpCodeTable table;
    EXPECT_FALSE(readOpCodeFile(dir.file("OCM.dat"), table));
    ASSERT_TRUE(writeTextList(dir.file("comments.dat"), {"// nothing but a comment"}));
    EXPECT_FALSE(readOpCodeFile(dir.file("comments.dat"), table));
    dir.write("garbage.dat", "not a text list");
    EXPECT_FALSE(readOpCodeFile(dir.file("garbage.dat"), table));
    // None of the three failed reads leaves anything in the table.
    EXPECT_TRUE(table.empty());

    ASSERT_TRUE(writeTextList(dir.file("good.dat"), {"000~000~000~000~~no operation~000~AM~"}));
    ASSERT_TRUE(readOpCodeFile(dir.file("good.dat"), table));
    EXPECT_EQ(table.size(), 1u);
}

TEST(OpCodeFile, AvailabilityMatchesWholePairsOnly) {
    TopCodes e;
    e.sModels = "AM";
    EXPECT_TRUE(opCodeAvailable(e, "35"));
    e.sModels = "1019";
    EXPECT_TRUE(opCodeAvailable(e, "10"));
    EXPECT_TRUE(opCodeAvailable(e, "19"));
    // Matching steps over the string two characters at a time, so 01 inside 1019 is not found,
    // while AM matches any model.
    EXPECT_FALSE(opCodeAvailable(e, "01"));   // "01" straddles the two pairs
    EXPECT_FALSE(opCodeAvailable(e, "67"));
    e.sModels = "";
    EXPECT_FALSE(opCodeAvailable(e, "10"));
}

TEST(OpCodeFile, WordOfAnEmptyOrMissingColumnIs3FF) {
    TopCodes e;
    // The word of column n is field n of sHexCode; an empty field, or one past the end, reads as
    // 3FF.
    e.sHexCode = "012~~1C4~";
    EXPECT_EQ(opCodeWordText(e, 0), "012");
    EXPECT_EQ(opCodeWordText(e, 1), "3FF");
    EXPECT_EQ(opCodeWordText(e, 2), "1C4");
    EXPECT_EQ(opCodeWordText(e, 3), "3FF");
    EXPECT_EQ(opCodeWordText(e, 7), "3FF");
}

// Decoding of the display registers, layout by layout, into the display text.
#include <gtest/gtest.h>

#include "display/DisplayCodes.h"
#include "display/DisplayDecode.h"
#include "display/DisplayText.h"
#include "support/DisplayRig.h"

namespace orv {
namespace {

struct DecodeCase {
    const char* name;
    int type;
    const char* a;     // digit 13 first
    const char* b;
    const char* text;  // expected display text
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheDisplayText) {
    const DecodeCase& c = GetParam();
    Machine m;
    test::setupRig(m, c.type);
    test::show(m, c.a, c.b);
    EXPECT_EQ(displayText(m), c.text);
    EXPECT_EQ(currentDisplayText(m), c.text);
}

// clang-format off
const DecodeCase kCases[] = {
    // Classic: filled from the right; a point takes its own cell, blanked digits keep theirs.
    {"ClassicPoint",        15, "01230000000000", "02009999999999", "1.23"},
    {"ClassicNegExponent",  15, "91500000000995", "02099999999000", "-1.5        -95"},
    {"ClassicPointsOverflow", 15, "00000000000000", "22222222222222", ".0.0.0.0. .0.0."},
    {"ClassicHighDigitsBlank", 15, "0AB00000000000", "00000000000000", "00000000 00"},
    {"Classic45",           19, "00000000000900", "00000000000000", "0000000000-00"},
    // HP-67: signs from A[2], the point where B is 3, the two exponent digits on the right.
    {"Hp67Number",          22, "12300000000205", "03011111111000", "-1.3        -05"},
    {"Hp67Error",           22, "EAACA000000100", "00000111111011", "Error"},
    // Woodstock: B = 2 blanks, A = 9 over B = 2 is the minus, B = 1 or 8 places the point.
    {"WoodstockNegative",    3, "91500000000000", "21022222222222", "-1.5"},
    {"WoodstockPositive",    3, "01500000000000", "21022222222222", "1.5"},
    {"WoodstockPoint8",      4, "01500000000000", "28022222222222", "1.5"},
    {"WoodstockBlankDigit",  3, "01500000000000", "20222222222222", "1"},
    {"WoodstockError",       3, "0EAACA00000000", "20000022222222", "Error"},
    {"Hp29PointNine",        8, "01200000000000", "29022222222222", "1.2"},
    {"Hp29PointThreeBlanks", 8, "01230000000000", "20302222222222", "1 .3"},
    // HP-10: A[11] leftmost; 11 is the point, 13 the minus, 15 a blank.
    {"Hp10",                 1, "00D1B5FFFFFFFF", "00000000000000", "-1.5"},
    {"Hp10Letters",          1, "00EAACAFFFFFFF", "00000000000000", "Error"},
    // HP-19C: digits 13..1; B = 3 gives the point over 7 or 15.
    {"Hp19Number",           2, "91750FFFFFFFFF", "20302000000000", "-1.5"},
    {"Hp19FirstLetters",     2, "A0000000000000", "00000000000000", "A000000000000"},
    {"Hp19PointOverOther",   2, "01250FFFFFFFFF", "00300000000000", "01 50"},
    // Spice: the sign from B[12]; odd B with its 2-bit marks a comma, else the point.
    {"SpiceGroupedNegative", 9, "012345FFFFF000", "07001000000000", "-1,234.5"},
    {"SpiceGroupedPositive", 9, "012345FFFFF000", "03001000000000", "1,234.5"},
    {"SpiceExponent",       10, "015FFFFF905000", "01000000600000", "1.5     -05"},
    {"SpiceTestPattern",     9, "FFFFFFFFFFFFFF", "02222222222222", "-8,8,8,8,8,8,8,8,8,8,"},
    {"SpiceBlankUnderSix",   9, "0123FFFFFFF000", "00060000000000", "12"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Layouts, Decode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeHp01, ShowsDataRegisterZero) {
    Machine m;
    test::setupRig(m, 0);
    m.cpu.aRAM[0] = test::hexRegister("00B12C34A5F000");
    test::show(m, "99999999999999", "00000000000000");   // A and B play no part
    EXPECT_EQ(displayText(m), "-12:34.5");
}

TEST(DecodeHp01, NoDataRegisterShowsNothing) {
    Machine m;
    test::setupRig(m, 0, -1, 0);
    test::show(m, "00000000000000", "00000000000000");
    EXPECT_EQ(displayText(m), "");
}

struct DigitCase {
    int type;
    int value;
    char code;
};

TEST(DigitTable, LettersDependOnTheModel) {
    const DigitCase cases[] = {
        {15, 5, '5'},  {15, 10, 'S'}, {15, 14, 'S'},                 // Classic: no letters
        {3, 10, 'r'},  {3, 11, 'F'},  {3, 12, 'o'}, {3, 13, 'd'}, {3, 14, 'E'}, {3, 15, 'S'},
        {1, 11, 'P'},  {1, 13, 'M'},                                  // HP-10: point and minus
        {22, 11, 'c'}, {22, 13, 'd'},                                 // HP-67
        {11, 13, 'p'}, {12, 13, 'p'}, {13, 13, 'p'}, {17, 13, 'p'}, {18, 13, 'p'}, {9, 13, 'd'},
    };
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        const DigitContext ctx{c.type, m.model.desc.iKeyLayout, m.calc().bWoodstockCPU};
        EXPECT_EQ(digitCode(c.value, ctx), c.code) << "type " << c.type << " value " << c.value;
    }
    // A Classic processor behind the Spice layout gets letters, 11 as a capital C.
    EXPECT_EQ(digitCode(11, DigitContext{26, 31, false}), 'c');
}

TEST(CodeText, ClipboardForms) {
    EXPECT_EQ(codeText('c'), "C");
    EXPECT_EQ(codeText('p'), "P");
    EXPECT_EQ(codeText('M'), "-");
    EXPECT_EQ(codeText('P'), ".");
    EXPECT_EQ(codeText('C'), ":");
    EXPECT_EQ(codeText('S'), " ");
    EXPECT_EQ(codeText('8' + kCommaMark), "8,");
}

TEST(DisplayText, QuestionMarksBeforeAnythingWasShown) {
    Machine m;
    EXPECT_EQ(displayText(m), "???");
}

}  // namespace
}  // namespace orv

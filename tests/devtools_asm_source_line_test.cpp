// The line rules under every assembler pass: comment cutting, normalising, numbers.
#include <gtest/gtest.h>

#include <string>

#include "devtools/AsmSourceLine.h"

namespace orv {
namespace {

// "//" cuts the line from where it starts; a break mark such as "/b" or "/B" also cuts the line; a
// lone "/" or a slash inside a word stays in the code.
TEST(AsmSourceLine, CutComment) {
    struct Case {
        const char* line;
        const char* code;
    };
    for (const Case& c : {Case{"a=0 // x /b", "a=0 "}, Case{"a=0 /b x // y", "a=0 /b x "},   // "//" wins
                          Case{"a=0 /B x /b", "a=0 /B x "}, Case{"a=0 /B x", "a=0 "}, Case{"a=0 /", "a=0 /"},
                          Case{"a/c", "a/c"}, Case{"", ""}}) {
        EXPECT_EQ(cutComment(c.line), c.code) << c.line;
    }
}

TEST(AsmSourceLine, Normalise) {
    // Normalising lowercases the text, turns tabs into spaces, joins runs of spaces into one,
    // trims both ends and drops control bytes, DEL and bytes above 127.
    EXPECT_EQ(normaliseLine("\t  Go   TO\tLoop  \x01\x7f\xe9 "), "go to loop");
    EXPECT_EQ(normaliseLine(" \t \r "), "");
    // A control byte between two letters is dropped without leaving a space.
    EXPECT_EQ(normaliseLine("A\x02" "B"), "ab");
}

// A $ prefix reads hexadecimal, @ reads octal and . reads decimal; the b prefix counts as binary
// only when binary is set, and then a dot inside the digits is skipped, so b1.1 reads 101, which
// is 5. A bare prefix reads 0. The value is checked only for Ok results.
TEST(AsmSourceLine, PrefixedNumbers) {
    struct Case {
        const char* text;
        bool binary;
        NumberRead read;
        std::uint64_t value;
    };
    for (const Case& c : {Case{"$1fF", false, NumberRead::Ok, 0x1FF}, Case{"@777", false, NumberRead::Ok, 0777},
                          Case{".300", false, NumberRead::Ok, 300}, Case{"$", false, NumberRead::Ok, 0},
                          Case{"$1g", false, NumberRead::BadDigit, 0}, Case{"@8", false, NumberRead::BadDigit, 0},
                          Case{".1a", false, NumberRead::BadDigit, 0}, Case{"b101", false, NumberRead::NotANumber, 0},
                          Case{"b1.1", true, NumberRead::Ok, 5}, Case{"b12", true, NumberRead::BadDigit, 0},
                          Case{"loop", false, NumberRead::NotANumber, 0}, Case{"", true, NumberRead::NotANumber, 0},
                          Case{"$FFFFFFFFFFFFFFFFFFFF", false, NumberRead::Ok, ~0ULL}}) {
        std::uint64_t v = 99;
        EXPECT_EQ(readPrefixedNumber(c.text, c.binary, v), c.read) << c.text;
        if (c.read == NumberRead::Ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// hexText writes upper-case digits padded with zeros to the width, and writes more digits than the
// width when the value needs them.
TEST(AsmSourceLine, HexText) {
    EXPECT_EQ(hexText(0, 3), "000");
    EXPECT_EQ(hexText(0x2c, 2), "2C");
    EXPECT_EQ(hexText(0x12345, 4), "12345");
}

}  // namespace
}  // namespace orv

// Opcode disassembly answer, code map and the per-model opcode listing.
#include <gtest/gtest.h>

#include <string>

#include "devtools/Disassembler.h"

namespace orv {
namespace {

// Builds one table row from its text, hex column and models column. iOpCode is always 1 here, so
// rows differ only in those three strings.
TopCodes entry(std::string text, std::string hex, std::string models) {
    TopCodes e;
    e.sOpText1 = std::move(text);
    e.sHexCode = std::move(hex);
    e.sModels = std::move(models);
    e.iOpCode = 1;
    return e;
}

// Entry n is named "op n"; entry 3 is unused.
OpCodeTable numberedTable(int count) {
    OpCodeTable t;
    // Every row shares the hex placeholder "~~~~" and models "AM". Entry 3's empty text is what
    // the disassembler shows as "Unused" and the code map shows as an empty code column.
    for (int n = 0; n < count; ++n) t.push_back(entry(n == 3 ? "" : "op " + std::to_string(n), "~~~~", "AM"));
    return t;
}

// Pairs an input string with the text expected back. An expected "Invalid data" also means bValid
// must be false.
struct InputCase {
    const char* input;
    std::string shown;
};

// Lets gtest name a failing case by its quoted input.
void PrintTo(const InputCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class Disassemble : public ::testing::TestWithParam<InputCase> {};

TEST_P(Disassemble, ShowsTheEntryOrInvalidData) {
    // The table is static, so it is built once for all cases. With 1024 rows, 1023 is the last
    // valid index: "$3FF" and ".1023" reach it, and "$400" and ".1024" fall one past.
    static const OpCodeTable table = numberedTable(1024);
    DisassembleAnswer a = disassembleOpcode(GetParam().input, table);
    EXPECT_EQ(a.sText, GetParam().shown);
    // Validity follows the text, so "Unused" still counts as valid.
    EXPECT_EQ(a.bValid, GetParam().shown != "Invalid data");
}

// The prefixes as the cases pin them: $ is hex in either letter case, . is decimal, and @ is octal
// (@17 is 15, and @18 holds a non-octal digit). A lower-case b is binary, with b1.1 expected to
// give entry 5. No prefix, an upper-case B, an empty string, a stray letter, an overflowing number
// or a leading space all give "Invalid data".
INSTANTIATE_TEST_SUITE_P(
    Inputs, Disassemble,
    ::testing::Values(InputCase{"$3FF", "op 1023"}, InputCase{"$3ff", "op 1023"}, InputCase{"$400", "Invalid data"},
                      InputCase{".1023", "op 1023"}, InputCase{".1024", "Invalid data"}, InputCase{"@17", "op 15"},
                      InputCase{"@18", "Invalid data"}, InputCase{"b1.1", "op 5"}, InputCase{"b102", "Invalid data"},
                      InputCase{"B101", "Invalid data"}, InputCase{"12", "Invalid data"}, InputCase{"", "Invalid data"},
                      InputCase{"$1g", "Invalid data"}, InputCase{".3", "Unused"},
                      InputCase{"$99999999999999999999999", "Invalid data"}, InputCase{" $1", "Invalid data"}));

TEST(CodeMap, HeaderAndRows) {
    // The output is a header, a blank line, then one row per entry, so 4 entries give 6 lines and
    // entry n sits at lines[2 + n].
    auto lines = codeMapLines(numberedTable(4));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Decimal   HEX       OCTAL     Binary       Code");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "   0      000       0000      0000000000   op 0");
    EXPECT_EQ(lines[5], "   3      003       0003      0000000011   ");   // unused: empty code column
    auto big = codeMapLines(numberedTable(1100));
    // Entry 1023 fills every column: 3FF, 1777 and ten binary ones. Its four-digit decimal takes
    // up the leading spaces that shorter numbers keep.
    EXPECT_EQ(big[2 + 1023], "1023      3FF       1777      1111111111   op 1023");
}

// The hex column holds "~"-ended words, one per model family. Type 0 reads the first word, 15 the
// second, 3 the third and 1 the fourth. A row is also filtered by its models column: "ten" has a
// third word but "10" keeps it off the HP-21 listing, and the empty-text row never appears.
OpCodeTable listingTable() {
    return {
        entry("nop", "000~000~000~000~", "AM"),
        entry("classic only", "~2A0~~~", "AM"),
        entry("woodstock 21 25", "~~1C4~~", "2125"),
        entry("ten", "~~3FE~001~", "10"),
        entry("", "~~~~", "AM"),
        entry("watch", "17~~~~", "01"),
    };
}

TEST(OpcodeListing, UsesTheModelsColumnAndAvailability) {
    auto hp21 = opcodeListingLines(listingTable(), 3);
    // Three header lines plus nop and the 21/25 row make 5.
    ASSERT_EQ(hp21.size(), 5u);
    EXPECT_EQ(hp21[0], "Code Listing For Calculator Model: HP-21");
    EXPECT_EQ(hp21[1], "");
    EXPECT_EQ(hp21[2], "HEX OCT  Binary      Code");
    EXPECT_EQ(hp21[3], "000 0000 0000000000  nop");
    EXPECT_EQ(hp21[4], "1C4 0704 0111000100  woodstock 21 25");

    auto hp10 = opcodeListingLines(listingTable(), 1);   // the fourth word
    ASSERT_EQ(hp10.size(), 5u);
    EXPECT_EQ(hp10[4], "001 0001 0000000001  ten");

    auto hp01 = opcodeListingLines(listingTable(), 0);   // the first word
    EXPECT_EQ(hp01[0], "Code Listing For Calculator Model: HP-01");
    ASSERT_EQ(hp01.size(), 5u);
    // The hex word is copied as written, here two digits, while octal and binary are padded to
    // four and ten digits.
    EXPECT_EQ(hp01[4], "17 0027 0000010111  watch");

    auto hp35 = opcodeListingLines(listingTable(), 15);
    ASSERT_EQ(hp35.size(), 5u);
    EXPECT_EQ(hp35[4], "2A0 1240 1010100000  classic only");

    EXPECT_EQ(opcodeListingLines(listingTable(), 2)[0], "Code Listing For Calculator Model: HP-19");
}

TEST(OpcodeListing, ClipboardTextEndsEveryLine) {
    OpCodeTable one{entry("nop", "000~000~000~000~", "AM")};
    // Every listing line, including the blank one and the last, ends in CRLF.
    EXPECT_EQ(opcodeListingText(one, 15),
              "Code Listing For Calculator Model: HP-35\r\n\r\nHEX OCT  Binary      Code\r\n"
              "000 0000 0000000000  nop\r\n");
}

}  // namespace
}  // namespace orv

// The text-list container: format, reader and writer rules, and the record helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/TextList.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

// Test files are written in plain text and scrambled here into their stored form.
std::string scrambled(std::string plain) {
    scrambleBytes(plain);
    return plain;
}

struct DecodeCase {
    const char* name;
    std::string plain;   // the file before scrambling
    bool ok;
    TextList lines;
};

}  // namespace

TEST(TextListFormat, WriterProducesHeaderAndCrLfBody) {
    std::string bytes = encodeTextList({"ab", "", "c"});
    // Scrambling the encoder's output gives back plain text. The body length 9 counts "ab\r\n",
    // "\r\n" and "c\r\n", that is 4 + 2 + 3 bytes.
    scrambleBytes(bytes);
    EXPECT_EQ(bytes, std::string("NeWe\r9\rab\r\n\r\nc\r\n"));
}

TEST(TextListFormat, DecodeCases) {
    // The declared length counts body bytes only, and reading stops there. LF or a lone CR also
    // ends a line, and the first header line is not checked. A length that is zero, not a number,
    // negative, too large, or longer than the body fails.
    const DecodeCase cases[] = {
        {"plain", "NeWe\r9\rab\r\n\r\nc\r\n", true, {"ab", "", "c"}},
        {"last line without break", "NeWe\r5\rab\r\nc", true, {"ab", "c"}},
        {"LF and lone CR breaks", "NeWe\r5\ra\nb\rc", true, {"a", "b", "c"}},
        {"first header line not checked", "XXXX\r4\rab\r\n", true, {"ab"}},
        {"longer file reads declared length", "NeWe\r4\rab\r\nEXTRA", true, {"ab"}},
        {"one empty line", "NeWe\r2\r\r\n", true, {""}},
        {"bytes above 127 kept", "NeWe\r4\r\xE9\xFF\r\n", true, {"\xE9\xFF"}},
        {"length zero", "NeWe\r0\r", false, {}},
        {"header only", "NeWe\r", false, {}},
        {"empty file", "", false, {}},
        {"shorter than declared", "NeWe\r10\rab\r\n", false, {}},
        {"length not a number", "NeWe\rx\rab\r\n", false, {}},
        {"negative length", "NeWe\r-4\rab\r\n", false, {}},
        {"huge length", "NeWe\r99999999999999999999\rab\r\n", false, {}},
        {"second header runs into the end", "NeWe\r12", false, {}},
    };
    for (const auto& c : cases) {
        // The list is preset with a stale entry, so a successful decode must replace it
        // completely.
        TextList lines = {"stale"};
        EXPECT_EQ(decodeTextList(scrambled(c.plain), lines), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(lines, c.lines) << c.name;
        }
    }
}

TEST(TextListFormat, RoundTripsKeepEveryLine) {
    TextList many;
    // There are 1000 lines, each a three-digit key followed by 0 to 6 tildes.
    for (int i = 0; i < 1000; ++i) many.push_back(formatLineKey(i % 1000) + std::string(static_cast<size_t>(i % 7), '~'));
    const TextList cases[] = {
        {"a"},
        {"first", "", "third"},
        {""},
        {"", "", "x", ""},
        {"  blanks kept  ", "tab\there", "\x01\x7F\x80\xFF"},
        many,
    };
    for (const auto& list : cases) {
        TextList back;
        ASSERT_TRUE(decodeTextList(encodeTextList(list), back));
        EXPECT_EQ(back, list);
    }
}

TEST(TextListFormat, EmptyListCannotBeStoredAndReadBack) {
    TextList back;
    // An empty list encodes with length 0, which the decoder rejects, so it cannot be read back.
    EXPECT_FALSE(decodeTextList(encodeTextList({}), back));
}

TEST(TextListFile, ReaderLeavesListAloneOnlyWhenTheFileIsMissing) {
    TempFolder dir;
    TextList list = {"kept"};
    // A missing file leaves the list untouched, while an invalid file empties it before returning
    // false.
    EXPECT_FALSE(readTextList(dir.file("missing.dat"), list));
    EXPECT_EQ(list, TextList{"kept"});

    dir.write("bad.dat", scrambled("NeWe\r0\r"));
    EXPECT_FALSE(readTextList(dir.file("bad.dat"), list));
    EXPECT_TRUE(list.empty());

    ASSERT_TRUE(writeTextList(dir.file("good.dat"), {"x", "", "y"}));
    EXPECT_TRUE(readTextList(dir.file("good.dat"), list));
    EXPECT_EQ(list, (TextList{"x", "", "y"}));
}

TEST(TextListFile, FailedWriteKeepsTheOldFile) {
    TempFolder dir;
    const std::string target = dir.file("state.dat");
    ASSERT_TRUE(writeTextList(target, {"old"}));

    // The writer works beside the target; block that spot so the write must fail.
    std::filesystem::create_directory(target + ".orvtmp~");
    EXPECT_FALSE(writeTextList(target, {"new"}));
    TextList back;
    ASSERT_TRUE(readTextList(target, back));
    EXPECT_EQ(back, TextList{"old"});
    std::filesystem::remove(target + ".orvtmp~");

    // A target that is a folder is refused and left as it was.
    std::filesystem::create_directory(dir.file("folder"));
    dir.write("folder/inside", "keep");
    EXPECT_FALSE(writeTextList(dir.file("folder"), {"new"}));
    EXPECT_EQ(dir.read("folder/inside"), "keep");

    // A target folder that does not exist.
    EXPECT_FALSE(writeTextList(dir.file("no/such/folder.dat"), {"new"}));

    // No temporary file is left behind by any of these.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".orvtmp~"), std::string::npos) << entry.path();
}

TEST(TextListFile, ReadOnlyFolderKeepsTheOldFile) {
    // The superuser ignores folder permissions, so the read-only case could not fail under it.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder dir;
    const std::string target = dir.file("state.dat");
    ASSERT_TRUE(writeTextList(target, {"old"}));
    // Without write permission on the folder the temporary file cannot be created, so the old file
    // survives.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    EXPECT_FALSE(writeTextList(target, {"new"}));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    TextList back;
    ASSERT_TRUE(readTextList(target, back));
    EXPECT_EQ(back, TextList{"old"});
}

TEST(TextListHelpers, CleanList) {
    TextList list = {"keep", "code // comment", "// whole line", "\ttabbed\t", "trailing   ", "   ", "", "a//b//c",
                     "middle\tblank"};
    cleanList(list);
    // Text from the first "//" on is dropped, each tab becomes a space and trailing blanks are
    // trimmed. A line left empty is removed, so "\ttabbed\t" becomes " tabbed" and "a//b//c"
    // becomes "a".
    EXPECT_EQ(list, (TextList{"keep", "code", " tabbed", "trailing", "a", "middle blank"}));
}

TEST(TextListHelpers, RecordField) {
    struct Case {
        const char* record;
        int k;
        const char* field;
    };
    // Each field ends with '~', and k counts from 0. An unterminated last field, an index past the
    // end, or a negative index all give "". Blanks inside a field are kept.
    const Case cases[] = {
        {"a~b~c~", 0, "a"},  {"a~b~c~", 2, "c"}, {"a~b~c~", 3, ""},  {"a~b~c", 2, ""},  // unterminated
        {"~~x~", 0, ""},     {"~~x~", 2, "x"},   {"", 0, ""},        {"a~b~", -1, ""},
        {"12~ 3 ~", 1, " 3 "},
    };
    for (const auto& c : cases) EXPECT_EQ(recordField(c.record, c.k), c.field) << c.record << " field " << c.k;
}

TEST(TextListHelpers, LineKeys) {
    struct Case {
        const char* line;
        int key;
        const char* rest;
    };
    // Three leading decimal digits form the key, and the rest starts after them. When those three
    // characters are not all digits the key is -1, but the rest still skips them, as in "1a2rest"
    // giving "rest"; a shorter line leaves rest empty.
    const Case cases[] = {
        {"000abc", 0, "abc"}, {"021", 21, ""}, {"999x", 999, "x"}, {"12", -1, ""},
        {"1a2rest", -1, "rest"}, {"-01x", -1, "x"}, {"", -1, ""},
    };
    for (const auto& c : cases) {
        std::string rest;
        EXPECT_EQ(lineKey(c.line, &rest), c.key) << c.line;
        EXPECT_EQ(rest, c.rest) << c.line;
    }
    EXPECT_EQ(formatLineKey(0), "000");
    EXPECT_EQ(formatLineKey(21), "021");
    EXPECT_EQ(formatLineKey(345), "345");
}

TEST(TextListHelpers, HexToInt) {
    struct Case {
        const char* text;
        long long value;
    };
    // Hex digits are read case-insensitively, and leading zeros are fine even beyond 16 digits. An
    // empty string, a space, a sign or a non-hex character returns the given default, here -7.
    const Case cases[] = {
        {"0", 0}, {"800", 0x800}, {"fF", 255}, {"1000", 4096}, {"", -7}, {"12G", -7}, {" 1", -7}, {"-1", -7},
        {"0000000000000000000001", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(hexToInt(c.text, -7), c.value) << c.text;
}

// orvenbeck-cli pack, unpack, scramble, model and check-folder, run as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "files/TextList.h"
#include "support/FoundationFixture.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

struct CliRun {
    int exitCode;
    std::string out, err;
};

// Wraps the text in single quotes and turns each quote inside it into '\'' (close, escaped quote,
// reopen), so the shell passes the text through unchanged; for example, it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Standard output and standard error go to files in the test's folder and standard input comes
// from /dev/null, so a command that asks for input cannot block the test.
CliRun cli(const TempFolder& dir, const std::string& arguments) {
    const std::string command = quoted(std::string(ORV_BIN_DIR) + "/orvenbeck-cli") + " " + arguments + " >" +
                                quoted(dir.file("cli.out")) + " 2>" + quoted(dir.file("cli.err")) + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("cli.out"), dir.read("cli.err")};
}

// True when part appears anywhere in text.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Unpacking gives back every blank line, writes LF line ends even when the input used CRLF, and
// adds a line end to a last line that had none.
TEST(CliFoundation, PackUnpackRoundTripKeepsBlankLines) {
    TempFolder dir;
    struct Case {
        const char* name;
        std::string text;
        std::string unpacked;
    };
    const Case cases[] = {
        {"LF", "first\n\n\nfourth\n", "first\n\n\nfourth\n"},
        {"CRLF", "first\r\n\r\nthird\r\n", "first\n\nthird\n"},
        {"no final line end", "a\n\nb", "a\n\nb\n"},
        {"one blank line", "\n", "\n"},
    };
    for (const auto& c : cases) {
        const std::string in = dir.write("in.txt", c.text);
        ASSERT_EQ(cli(dir, "pack " + quoted(in) + " " + quoted(dir.file("packed.dat"))).exitCode, 0) << c.name;
        TextList list;
        // The packed file must itself read as a text list before it is unpacked.
        ASSERT_TRUE(readTextList(dir.file("packed.dat"), list)) << c.name;
        ASSERT_EQ(cli(dir, "unpack " + quoted(dir.file("packed.dat")) + " " + quoted(dir.file("out.txt"))).exitCode, 0);
        EXPECT_EQ(dir.read("out.txt"), c.unpacked) << c.name;
    }
}

TEST(CliFoundation, RefusedInputExitsOne) {
    TempFolder dir;
    dir.write("empty.txt", "");
    dir.write("bad.dat", "this is not a text-list file");
    dir.write("keep.txt", "keep me");
    struct Case {
        const char* name;
        std::string arguments;
    };
    const Case cases[] = {
        {"unpack of a refused file", "unpack " + quoted(dir.file("bad.dat")) + " " + quoted(dir.file("keep.txt"))},
        {"unpack of a missing file", "unpack " + quoted(dir.file("none.dat")) + " " + quoted(dir.file("keep.txt"))},
        {"pack of an empty file", "pack " + quoted(dir.file("empty.txt")) + " " + quoted(dir.file("keep.txt"))},
        {"pack with one argument", "pack " + quoted(dir.file("empty.txt"))},
        {"scramble of a missing file", "scramble " + quoted(dir.file("none.bin")) + " " + quoted(dir.file("keep.txt"))},
        {"model with a bad type", "model --folder " + quoted(dir.path()) + " --type 31"},
        {"model with a type that is no number", "model --folder " + quoted(dir.path()) + " --type x"},
        {"check-folder of a missing folder", "check-folder " + quoted(dir.file("nowhere"))},
        {"unknown command", "frobnicate"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(dir, c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_FALSE(r.err.empty()) << c.name;
        // keep.txt is checked after every case, because several cases name it as the output file.
        EXPECT_EQ(dir.read("keep.txt"), "keep me") << c.name;
    }
    // A missing input to scramble is reported with this message on standard error.
    EXPECT_TRUE(contains(cli(dir, "scramble " + quoted(dir.file("none.bin")) + " " + quoted(dir.file("x"))).err,
                         "Error: Loading File"));
}

TEST(CliFoundation, ScrambleTwiceRestores) {
    TempFolder dir;
    // The length 7 is given so that the leading NUL byte is kept; built from the bare literal, the
    // string would end at that first byte.
    dir.write("in.bin", std::string("\x00\x01\xFFtext", 7));
    ASSERT_EQ(cli(dir, "scramble " + quoted(dir.file("in.bin")) + " " + quoted(dir.file("mid.bin"))).exitCode, 0);
    ASSERT_EQ(cli(dir, "scramble " + quoted(dir.file("mid.bin")) + " " + quoted(dir.file("out.bin"))).exitCode, 0);
    // Scrambling changes the bytes, and a second scramble restores them, so applying it twice
    // gives back the original.
    EXPECT_NE(dir.read("mid.bin"), dir.read("in.bin"));
    EXPECT_EQ(dir.read("out.bin"), dir.read("in.bin"));
}

TEST(CliFoundation, ModelPrintsCatalogueAndDescription) {
    TempFolder dir;
    // Writes an HP-35 data folder, the one these cases load types 14 and 15 from.
    ASSERT_TRUE(test::writeHp35Folder(dir.path()));
    const CliRun r = cli(dir, "model --folder " + quoted(dir.path()) + " --type 14");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Each line must appear exactly as shown in the model printout, line end included, so the
    // field names and the way they are formatted are part of what is checked.
    for (const char* line : {"iCalcType: 14\n", "sCalcCode: 35\n", "sMenuCaption: HP35 Red Dot\n", "iHexField: 1\n",
                             "bWoodstockCPU: false\n", "iRegCount: 30\n", "iRomSize: 2048\n", "iFaceLeft: 8\n",
                             "aKeyCodes: 6 7\n", "aPcKeyMap: -1 1\n", "aKeyLegends: SIN~\n", "label 0: 0 14 1 Y A\n"})
        EXPECT_TRUE(contains(r.out, line)) << line << "in:\n" << r.out;

    // Both members of a pair read one section.
    EXPECT_TRUE(contains(cli(dir, "model --folder " + quoted(dir.path()) + " --type 15").out, "iFaceLeft: 10\n"));

    // Type 19 has no section in this folder, so loading its data fails.
    const CliRun missing = cli(dir, "model --folder " + quoted(dir.path()) + " --type 19");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(contains(missing.err, "ERROR: failed to load calculator data file"));

    TextList bad = test::hp35Section();
    // The third line of the section is replaced, so the section still loads but its images do not.
    bad[2] = "000 10~x~";
    ASSERT_TRUE(writeTextList(dir.file("dsplab.dat"), bad));
    const CliRun images = cli(dir, "model --folder " + quoted(dir.path()) + " --type 15");
    EXPECT_EQ(images.exitCode, 1);
    EXPECT_TRUE(contains(images.err, "ERROR: Failed to load images"));
}

// A folder that offers no calculator is not an error: check-folder exits with 0 and says so.
TEST(CliFoundation, CheckFolder) {
    TempFolder empty;
    const CliRun none = cli(empty, "check-folder " + quoted(empty.path()));
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(contains(none.out, "no calculator is offered"));

    TempFolder dir;
    ASSERT_TRUE(test::writeHp35Folder(dir.path()));
    const CliRun ok = cli(dir, "check-folder " + quoted(dir.path()));
    EXPECT_EQ(ok.exitCode, 0) << ok.out;
    EXPECT_TRUE(contains(ok.out, "type 14 HP35 Red Dot: complete\n"));
    EXPECT_TRUE(contains(ok.out, "type 15 HP35: complete\n"));
    EXPECT_TRUE(contains(ok.out, "type 19 HP45: not offered"));

    // Types 14 and 15 read one section, but only type 14 needs cal35bug.pfl, so removing that file
    // makes type 14 incomplete while type 15 stays complete, and the exit code becomes 1.
    std::remove(dir.file("cal35bug.pfl").c_str());
    const CliRun incomplete = cli(dir, "check-folder " + quoted(dir.path()));
    EXPECT_EQ(incomplete.exitCode, 1);
    EXPECT_TRUE(contains(incomplete.out, "type 14 HP35 Red Dot: incomplete\n  missing cal35bug.pfl (microcode file)\n"));
    EXPECT_TRUE(contains(incomplete.out, "type 15 HP35: complete\n"));
}

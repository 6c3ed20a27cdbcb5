// orvenbeck-cli display and hit, run as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "display/Canvas.h"
#include "files/ScrambledPicture.h"
#include "files/TextList.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

using test::TempFolder;

// Exit code plus everything the program wrote to standard output and to standard error.
struct CliRun {
    int exitCode;
    std::string out, err;
};

// Standard output and standard error go to files in the test's folder and standard input comes
// from /dev/null, so a run that waits for input ends at once instead of hanging; each path is
// wrapped in single quotes.
CliRun cli(const TempFolder& dir, const std::string& arguments) {
    const std::string command = "'" + std::string(ORV_BIN_DIR) + "/orvenbeck-cli' " + arguments + " >'" +
                                dir.file("cli.out") + "' 2>'" + dir.file("cli.err") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("cli.out"), dir.read("cli.err")};
}

// An HP-21 section whose key geometry is the Woodstock one, and an HP-35 section with
// a face offset for the default geometry.
void writeDataFile(const TempFolder& dir) {
    // Each section opens and closes with its tag line; the HP-35 section is the one the later hit
    // cases for type 15 read.
    const TextList list = {
        "<21>", "00010~20~16~0~0~800~0~0~0~0~0~0~0~16~2~30~0~0~0~13~", "00211", "<21>",
        "<35>", "0005~7~16~0~0~800~0~0~0~0~0~0~0~12~1~0~0~0~0~13~", "00211", "<35>",
    };
    ASSERT_TRUE(writeTextList(dir.file("dsplab.dat"), list));
}

TEST(CliDisplay, PrintsTheDisplayTextAndWritesThePicture) {
    TempFolder dir;
    writeDataFile(dir);
    const std::string folder = "--folder '" + dir.path() + "'";
    // The A and B registers are given as 14 hexadecimal digits each, and the picture of the
    // display is written to a PNG file in the test's folder.
    const CliRun r = cli(dir, "display " + folder + " --type 3 --a 91500000000000 --b 21022222222222 --png '" +
                                  dir.file("d.png") + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Only the display text goes to standard output, followed by a line end, and nothing is
    // written to standard error.
    EXPECT_EQ(r.out, "-1.5\n");
    EXPECT_EQ(r.err, "");
    Canvas picture;
    ASSERT_TRUE(loadPngFile(dir.file("d.png"), picture));
    // The PNG file must read back as a 178 by 15 picture.
    EXPECT_EQ(picture.width(), 178);
    EXPECT_EQ(picture.height(), 15);
}

// No data file is written here, so type 9 falls back to the catalogue's defaults and says so on
// standard error while still exiting with 0.
TEST(CliDisplay, FallsBackToCatalogueDefaults) {
    TempFolder dir;
    const CliRun r = cli(dir, "display --folder '" + dir.path() + "' --type 9 --a 012345FFFFF000 --b 07001000000000");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "-1,234.5\n");
    EXPECT_NE(r.err.find("catalogue defaults"), std::string::npos);
}

TEST(CliDisplay, BadArgumentsFailWithAReason) {
    TempFolder dir;
    const std::string folder = "--folder '" + dir.path() + "'";
    // The cases are: an A register too short, a digit that is not hexadecimal, type 31 out of
    // range, a missing --b, hit with only one coordinate, and hit with a coordinate that is not a
    // number.
    for (const std::string& args : {"display " + folder + " --type 3 --a 123 --b 00000000000000",
                                   "display " + folder + " --type 3 --a 0000000000000G --b 00000000000000",
                                   "display " + folder + " --type 31 --a 00000000000000 --b 00000000000000",
                                   "display " + folder + " --type 3 --a 00000000000000",
                                   "hit " + folder + " --type 3 10",
                                   "hit " + folder + " --type 3 10 x"}) {
        const CliRun r = cli(dir, args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_FALSE(r.err.empty()) << args;
        // A refused command writes its reason to standard error and leaves standard output empty.
        EXPECT_EQ(r.out, "") << args;
    }
}

TEST(CliHit, KeyUnderThePoint) {
    TempFolder dir;
    writeDataFile(dir);
    const std::string folder = "--folder '" + dir.path() + "'";
    struct Case { std::string args, out; };
    // hit prints the index of the key under the point, or -1 when no key is there; for type 15 the
    // face offset of the HP-35 section moves the key rectangles, so 30,135 falls inside key 0 and
    // 29,130 falls outside it.
    for (const Case& c : {Case{"--type 3 40 115", "10\n"}, Case{"--type 3 9 30", "-1\n"},
                          Case{"--type 15 30 135", "0\n"},    // 34..66 x 137..162 once moved by 5, 7
                          Case{"--type 15 29 130", "-1\n"}}) {
        const CliRun r = cli(dir, "hit " + folder + " " + c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
}

}  // namespace
}  // namespace orv

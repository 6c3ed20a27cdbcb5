// orvenbeck-cli asm on the built program folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "files/TextList.h"

namespace {

namespace fs = std::filesystem;

// Outcome of one run; exitCode stays -1 when the pipe could not be opened or the program did not
// end with a normal exit.
struct CliRun {
    int exitCode = -1;
    std::string out;
};

// Runs the command line through the shell with standard error thrown away, so out holds only what
// the program printed to standard output, read in 4096-byte chunks until the pipe ends.
CliRun runCli(const std::string& arguments) {
    CliRun r;
    const std::string command = std::string(ORV_BIN_DIR) + "/orvenbeck-cli " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    int status = ::pclose(pipe);
    // A run stopped by a signal has no exit status, so it is reported as -1 rather than as a code
    // the tests could mistake for success.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CliAsm : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string bin = ORV_BIN_DIR;
        if (!fs::exists(bin + "/OCM.dat") || !fs::exists(bin + "/orvenbeck-cli"))
            GTEST_SKIP() << "the program folder has no OCM.dat or orvenbeck-cli yet";
        // The real instruction file beside a one-model calculator data file: an HP-21
        // with a 512-word ROM.
        folder_ = fs::temp_directory_path() / ("orv_cli_asm_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        fs::copy_file(bin + "/OCM.dat", folder_ / "OCM.dat");
        // The data file holds a single <21> section, opened and closed by its tag line, so type 3
        // is the only model the command can load from here.
        ASSERT_TRUE(orv::writeTextList((folder_ / "dsplab.dat").string(),
                                       {"<21>", "0000~0~16~0~0~200~0~0~0~0~0~0~0~12~2~0~0~0~0~13~", "<21>"}));
        source_ = folder_ / "test.asm";
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    CliRun assemble(const std::string& text) {
        EXPECT_TRUE(orv::writeFileAtomic(source_.string(), text));
        // Type 3 is the HP-21 section written in SetUp, so the listing covers that model's
        // 512-word ROM.
        return runCli("asm --folder " + folder_.string() + " --type 3 " + source_.string());
    }
    fs::path folder_;
    fs::path source_;
};

TEST_F(CliAsm, PrintsOneListingLinePerRomAddress) {
    CliRun r = assemble("start: no operation  // top\r\n0 -> a[w]\r\nif c[x] = 0\r\nthen go to start\r\njsb start\r\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    orv::TextList lines = orv::splitLines(r.out);
    // The listing has one line per ROM word: the five source lines followed by filler words up to
    // the end of the ROM.
    ASSERT_EQ(lines.size(), 512u);
    EXPECT_EQ(lines[0].substr(0, 17), "$0000 000  start:");
    // A "then go to" line is indented four columns further than an ordinary instruction.
    EXPECT_EQ(lines[3], "$0003 000               then go to start");
    // Addresses past the end of the source are listed as "no operation" with the word 000.
    EXPECT_EQ(lines.back(), "$01FF 000           no operation");
}

TEST_F(CliAsm, FailurePrintsTheMessageBoxText) {
    CliRun r = assemble("no operation\n\tbogus thing // why\n");
    EXPECT_EQ(r.exitCode, 1);
    // The tab before "bogus" shows as a single space and the comment is cut off; the reported line
    // number counts from 1.
    EXPECT_EQ(r.out, "ERROR: Unrecognised Code\n\n bogus thing \n\nLine number: 2\n");
}

}  // namespace

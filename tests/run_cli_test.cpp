// orvenbeck-cli run on a tiny microcode source: key tokens, trace, state, the error
// stop and its exit code, and the seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/TextList.h"

namespace fs = std::filesystem;

namespace {

// The exit code stays -1 when popen fails or the process did not exit normally.
struct Result {
    int code = -1;
    std::string out;
};

class RunCli : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path ocm = fs::path(ORV_BIN_DIR) / "OCM.dat";
        // The test is skipped, not failed, when OCM.dat is missing. Each process then gets its own
        // folder, named after its pid, holding a copy.
        if (!fs::exists(ocm)) GTEST_SKIP() << "no OCM.dat in " << ORV_BIN_DIR;
        dir_ = fs::temp_directory_path() / ("orv_run_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::copy_file(ocm, dir_ / "OCM.dat", fs::copy_options::overwrite_existing);
        // An HP-35 section: 10 registers, ROM $300, 12 status bits, one return address,
        // key 0 has code 6 ("SIN"), key 1 code 36 ("COS").
        const orv::TextList data = {"<35>", "0000~0~10~0~0~300~0~0~0~0~0~0~0~12~1~0~0~0~0~13~",
                                    "0026", "00236", "004SIN", "004COS", "<35>"};
        // The data file must be written, or the test stops here.
        ASSERT_TRUE(orv::writeTextList((dir_ / "dsplab.dat").string(), data));
        writeSource("keys.asm",
                    "idle:   if s0 = 1\n"
                    "        then go to got\n"
                    "        go to idle\n"
                    "got:    keys -> a\n"
                    "done:   go to done\n");
        // Clearing the status bits while a key is held: the key-down bit comes back
        // from the keyboard, as on the real machine.
        writeSource("clearheld.asm",
                    "idle:   clear status\n"
                    "        if s0 = 1\n"
                    "        then go to got\n"
                    "        go to idle\n"
                    "got:    keys -> a\n"
                    "done:   go to done\n");
        // The second word reads data register 15, past the 10 registers, which raises the RAM
        // error at $0001.
        writeSource("fails.asm",
                    "        no operation\n"
                    "        data register 15 -> c\n"
                    "halt:   go to halt\n");
    }
    void TearDown() override {
        // Passing an error_code keeps a failed removal from throwing during teardown.
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    void writeSource(const char* name, const char* text) { std::ofstream(dir_ / name) << text; }

    Result run(const std::string& arguments) {
        // Every run uses type 15, and stderr is discarded, so only stdout is compared.
        const std::string command = std::string(ORV_BIN_DIR) + "/orvenbeck-cli run --folder " + dir_.string() +
                                    " --type 15 " + arguments + " 2>/dev/null";
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
        const int status = ::pclose(pipe);
        // A process killed by a signal yields -1 rather than an exit status.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string src(const char* name) { return "--source " + (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(RunCli, AHeldKeySurvivesClearStatus) {
    // COS is key code 36, so A[2], A[1] read 3 and 6, and the register is ...0240 rather than 0.
    const Result r = run(src("clearheld.asm") + " --keys cos --settle 40 --words 10 --state");
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("\"regA\":\"00000000000240\""), std::string::npos) << r.out;
}

TEST_F(RunCli, KeyTokensReachTheMicrocode) {
    // keys -> a puts the key code into A[2], A[1].
    struct Case { const char* keys; const char* regA; };
    // Key names match in any case, and k1 and "cos" both name key 1; SIN has code 6, which reads
    // as ...060.
    for (const Case c : {Case{"cos", "00000000000240"}, Case{"COS", "00000000000240"}, Case{"k1", "00000000000240"},
                         Case{"sin", "00000000000060"}, Case{"k0", "00000000000060"}}) {
        const Result r = run(src("keys.asm") + " --keys " + c.keys + " --settle 10 --words 10 --state");
        ASSERT_EQ(r.code, 0) << c.keys;
        EXPECT_NE(r.out.find(std::string("\"regA\":\"") + c.regA + "\""), std::string::npos) << c.keys << r.out;
        EXPECT_NE(r.out.find("\"bPowerOn\":true"), std::string::npos);
        EXPECT_NE(r.out.find("\"iRunMode\":1"), std::string::npos);
    }
}

TEST_F(RunCli, TraceListsEveryWordThenTheDisplayLine) {
    const Result r = run(src("keys.asm") + " --keys cos --settle 5 --words 3 --trace");
    ASSERT_EQ(r.code, 0);
    // With a key held, s0 is 1, so the path is 0, 1, then the jump to got at 3, then 4.
    EXPECT_EQ(r.out.substr(0, 20), "0000\n0001\n0003\n0004\n");
    size_t lines = 0;
    for (char ch : r.out) lines += ch == '\n';
    EXPECT_EQ(lines, 5u + 5u + 3u + 1u);   // settle, settle, words, display line
}

TEST_F(RunCli, ErrorStopsWithTheMessageAndExitTwo) {
    const Result r = run(src("fails.asm") + " --state");
    EXPECT_EQ(r.code, 2);
    // In the state the error text has two spaces before 15, and on stdout the message lines are
    // separated by \n. The state must be printed before the message, and the exit code is 2.
    const size_t state = r.out.find("\"sExecError\":\"ERROR: Invalid RAM address  15\"");
    const size_t message = r.out.find("ERROR: Invalid RAM address  15\nAddr: $0001\n");
    EXPECT_NE(state, std::string::npos) << r.out;
    ASSERT_NE(message, std::string::npos) << r.out;
    EXPECT_LT(state, message);
}

TEST_F(RunCli, BadInputExitsOne) {
    // Each of these must exit 1: an undefined key name, k2 with only two keys defined, a missing
    // source file, a non-numeric word count, and an unknown option.
    for (const std::string& args : {src("keys.asm") + " --keys tan", src("keys.asm") + " --keys k2",
                                    src("missing.asm"), src("keys.asm") + " --words many",
                                    src("keys.asm") + " --bogus"}) {
        EXPECT_EQ(run(args).code, 1) << args;
    }
}

TEST_F(RunCli, SeedDecidesThePowerOnRegisters) {
    // The comparison uses the output from "aRAM" to the end. The same seed must repeat it, and a
    // different seed must change it.
    auto ram = [this](const char* seed) {
        const Result r = run(src("keys.asm") + " --words 1 --state --seed " + seed);
        return r.out.substr(r.out.find("\"aRAM\""));
    };
    EXPECT_EQ(ram("7"), ram("7"));
    EXPECT_NE(ram("7"), ram("8"));
}

}  // namespace

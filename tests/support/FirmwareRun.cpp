/*
 * Runs orvenbeck-cli from ORV_BIN_DIR as a child process to key a sequence into one model, then
 * splits its combined output into the display line and the state line. blinking reads one status
 * bit out of the state text. expectDisplays checks every case for a zero exit, the expected
 * display and no blinking. Hp35Firmware skips its tests when the ROM file is absent.
 */
#include "support/FirmwareRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace orv::test {

Outcome pressKeys(int type, const std::string& keys) {
    // The keys go inside double quotes, and 2>&1 merges stderr into the captured output.
    const std::string command = std::string(ORV_BIN_DIR) + "/orvenbeck-cli run --folder " + ORV_BIN_DIR +
                                " --type " + std::to_string(type) + " --settle 6000 --words 200 --state --keys \"" +
                                keys + "\" 2>&1";
    Outcome r;
    FILE* pipe = ::popen(command.c_str(), "r");
    // If popen fails, the Outcome keeps code -1 and an empty display.
    if (!pipe) return r;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = ::pclose(pipe);
    // A child that did not exit normally gives code -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The first line becomes the display and everything after the first newline becomes state.
    // Output with no newline is all display, and state stays empty.
    const size_t eol = out.find('\n');
    r.display = out.substr(0, eol);
    if (eol != std::string::npos) r.state = out.substr(eol + 1);
    return r;
}

bool blinking(const Outcome& r) {
    const std::string key = "\"aStatus\":\"";
    const size_t at = r.state.find(key);
    if (at == std::string::npos) return false;
    // Takes the 12 characters after the aStatus key. Since the string lists S11 first, bit 5 sits
    // at index 11-5=6. A shorter value counts as not blinking.
    const std::string bits = r.state.substr(at + key.size(), 12);
    return bits.size() == 12 && bits[11 - 5] == '1';
}

void expectDisplays(int type, std::initializer_list<DisplayCase> cases) {
    for (const DisplayCase& c : cases) {
        const Outcome r = pressKeys(type, c.keys);
        EXPECT_EQ(r.code, 0) << c.keys;
        EXPECT_EQ(r.display, c.display) << c.keys;
        EXPECT_FALSE(blinking(r)) << c.keys;
    }
}

void Hp35Firmware::SetUp() {
    if (!std::filesystem::exists(std::filesystem::path(ORV_BIN_DIR) / "cal35.pfl"))
        GTEST_SKIP() << "no cal35.pfl in " << ORV_BIN_DIR;
}

}  // namespace orv::test

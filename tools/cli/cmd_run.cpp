// orvenbeck-cli run: loads a model headlessly, powers it on, presses keys and runs
// the microcode in turbo, then prints the display text (and the state, the trace).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "Command.h"
#include "core/Executor.h"
#include "core/PanelServices.h"
#include "core/HeadlessRunHost.h"
#include "core/Keyboard.h"
#include "core/Machine.h"
#include "core/RunControl.h"
#include "core/StateJson.h"
#include "display/DisplayRender.h"
#include "display/DisplayText.h"
#include "models/ModelLoader.h"

namespace orv::cli {
namespace {

const char* const kName = "run";

template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Key index of a token: "k" + index, or one of the model's key legends.
int keyIndexOf(const Machine& m, const std::string& token) {
    const int count = static_cast<int>(m.model.aKeyCodes.size());
    if (token.size() > 1 && (token[0] == 'k' || token[0] == 'K')) {
        int index = -1;
        if (parseNumber(token.substr(1), index)) return index >= 0 && index < count ? index : -1;
    }
    const std::string wanted = lower(token);
    for (size_t i = 0; i < m.model.aKeyLegends.size() && static_cast<int>(i) < count; ++i)
        if (!m.model.aKeyLegends[i].empty() && lower(m.model.aKeyLegends[i]) == wanted) return static_cast<int>(i);
    return -1;
}

// A press as the mouse makes it, with the run-control effects the window applies.
void pressKeyIndex(Machine& m, int index) {
    const KeyPressResult r = pressKey(m, index);
    if (r.armBreakpoints) m.run.bTestBreakPoint = true;
    if (r.clearTrace && !m.run.bFreezeTrace) m.run.trace.clear();
    if (r.clearRomExecs) m.run.aROMexecs.fill(false);
    if (r.hp55ProgramCleared) m.hooks.iHP55Step = -1;
}

// Messages shown during the run (the ROM-limit message) go to stderr, one line each;
// the display is decoded whenever the run loop redraws it, as the window does.
class CliHost : public HeadlessRunHost {
public:
    explicit CliHost(Machine& m) : m_(m) {}
    void redrawDisplay() override {
        HeadlessRunHost::redrawDisplay();
        renderDisplay(m_);
    }
    void clearDisplayText() override {
        HeadlessRunHost::clearDisplayText();
        m_.display.sDisplayText = "???";
    }
    void showMessage(const std::string& text) override {
        HeadlessRunHost::showMessage(text);
        std::string line = text;
        std::replace(line.begin(), line.end(), '\r', '\n');
        std::cerr << line << "\n";
    }

private:
    Machine& m_;
};

// Runs `turns` loop turns of Run. False when a word raised an execution error; the
// error is left in sExecError for the caller to report.
bool runWords(Machine& m, RunControl& rc, long long turns) {
    rc.setWordBudget(turns);
    for (;;) {
        if (rc.requestPending()) {
            const long long left = rc.wordBudget();
            rc.setWordBudget(0);   // the processor must not run words past our error check
            rc.processRequests();
            rc.setWordBudget(left);
            continue;
        }
        if (rc.wordBudget() == 0 || m.run.iRunMode != kModeRun) break;
        const BatchEnd end = rc.runBatch();
        if (end == BatchEnd::Error) return false;
        if (end == BatchEnd::Stopped && !rc.requestPending() && m.run.iRunMode == kModeRun) break;
    }
    rc.setWordBudget(-1);
    return true;
}

int runCommand(const Args& input) {
    Args args = input;
    std::string folder, typeText, source, seedText, keysText, settleText = "20000", wordsText = "20000";
    const bool hasFolder = takeOption(args, "--folder", folder);
    const bool hasType = takeOption(args, "--type", typeText);
    takeOption(args, "--source", source);
    const bool hasSeed = takeOption(args, "--seed", seedText);
    takeOption(args, "--keys", keysText);
    takeOption(args, "--settle", settleText);
    takeOption(args, "--words", wordsText);
    const bool showState = takeFlag(args, "--state");
    const bool showTrace = takeFlag(args, "--trace");
    if (!args.empty()) return fail(kName, "unexpected argument: " + args.front());
    if (!hasFolder || !hasType) return fail(kName, "--folder and --type are required");

    int type = -1;
    if (!parseCalcType(typeText, type)) return fail(kName, "invalid type: " + typeText);
    long long settle = 0, words = 0;
    if (!parseNumber(settleText, settle) || settle < 0) return fail(kName, "invalid --settle: " + settleText);
    if (!parseNumber(wordsText, words) || words < 0) return fail(kName, "invalid --words: " + wordsText);
    uint64_t seed = 0;
    if (hasSeed && !parseNumber(seedText, seed)) return fail(kName, "invalid --seed: " + seedText);

    Machine m;
    Executor executor(m);
    PanelServices services;   // as in the window: status inputs follow the keyboard
    executor.setServices(&services);
    ModelLoadRequest request;
    request.folder = folder;
    request.type = type;
    request.sourcePath = source;
    const std::string failure = loadModel(m, executor, request);
    if (!failure.empty()) return fail(kName, failure);

    std::vector<int> keys;
    std::istringstream tokens(keysText);
    for (std::string token; tokens >> token;) {
        const int index = keyIndexOf(m, token);
        if (index < 0) return fail(kName, "unknown key: " + token);
        keys.push_back(index);
    }

    if (hasSeed) m.rng.reseed(seed);
    setupDisplayForModel(m);
    // A headless run shows the machine as the debugger view does, where the watch
    // display stays lit.
    m.display.bHP01display = true;
    CliHost host(m);
    RunControl rc(m, executor, host);
    std::string trace;
    if (showTrace) {
        m.run.bAfterWordHook = true;
        host.onAfterWord = [&trace](int address, int) {
            trace += hex4(address);
            trace += '\n';
        };
    }
    m.run.bTurbo = true;
    m.run.iPowerOnMode = 0;
    rc.post(req::kPowerOn);

    bool ok = runWords(m, rc, 0);
    for (size_t i = 0; ok && i < keys.size(); ++i) {
        pressKeyIndex(m, keys[i]);
        ok = runWords(m, rc, settle);
        releaseKey(m);
        ok = ok && runWords(m, rc, settle);
    }
    ok = ok && runWords(m, rc, words);

    std::fputs(trace.c_str(), stdout);
    renderDisplay(m);
    std::printf("%s\n", displayText(m).c_str());
    if (showState) std::printf("%s\n", machineStateJson(m).c_str());
    if (!ok) {
        std::printf("%s\nAddr: $%s\n", m.cpu.sExecError.c_str(), hex4(m.iPreExecPgmCnt).c_str());
        return 2;
    }
    return 0;
}

}  // namespace

ORV_CLI_COMMAND(kName,
                "--folder DIR --type N [--source FILE] [--seed S] [--keys \"K K ...\"] [--settle W] "
                "[--words W] [--state] [--trace]|power on, press keys and run the microcode in turbo",
                runCommand);

}  // namespace orv::cli

/*
 * Stands in for the user interface when run control is driven without one. Each notification
 * either appends to a public list or bumps a public counter. The timer and slice calls also raise
 * flags that the driving code can inspect and reset. The model-switch, microcode and assembly
 * commands return a settable answer unless a callback is installed.
 */
#pragma once
// A run host without a user interface: counts and records what run control asked,
// sleeps nowhere, and answers the application commands from settable results.
#include <functional>
#include <string>
#include <vector>

#include "core/RunHost.h"

namespace orv {

class HeadlessRunHost : public RunHost {
public:
    // Recorded requests.
    std::vector<std::string> messages;
    std::vector<int> modes;            // every runModeChanged
    std::vector<int> sourceLines;
    std::string clipboard;
    int redraws = 0;
    int debuggerRefreshes = 0;
    int controlUpdates = 0;
    int requestTimerStarts = 0;
    int slowTimerStarts = 0;
    int slowTimerStops = 0;
    int sliceSchedules = 0;
    int sleeps = 0;
    int sleptMs = 0;
    int closes = 0;
    int switches = 0;
    int reloads = 0;
    int assemblies = 0;
    int slowIntervalMs = 0;
    int memoryRestores = 0;
    int memorySaves = 0;
    int displayTextClears = 0;
    // The start calls set these flags, and stopSlowTimer clears slowTimerRunning. Nothing in this
    // class clears requestTimerArmed or slicePending, so whoever drives the host must reset them.
    bool slowTimerRunning = false;
    bool requestTimerArmed = false;
    bool slicePending = false;

    // Answers to the application commands.
    bool switchResult = true;
    bool reloadResult = true;
    bool assembleResult = true;
    // Optional actions behind the commands (e.g. a real model switch in tools).
    std::function<bool()> onSwitchModel, onReloadMicrocode, onAssemble;
    std::function<void(int, int)> onAfterWord;

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void redrawDisplay() override { ++redraws; }
    void refreshDebugger() override { ++debuggerRefreshes; }
    void updateControls() override { ++controlUpdates; }
    void runModeChanged(int mode) override { modes.push_back(mode); }
    void showSourceLine(int address) override { sourceLines.push_back(address); }
    void copyTraceToClipboard(const std::string& text) override { clipboard = text; }

    void startRequestTimer() override { ++requestTimerStarts; requestTimerArmed = true; }
    // requestTimerPending stays true from the first startRequestTimer until the owner clears
    // requestTimerArmed.
    bool requestTimerPending() const override { return requestTimerArmed; }
    void startSlowTimer(int intervalMs) override {
        ++slowTimerStarts;
        slowTimerRunning = true;
        slowIntervalMs = intervalMs;
    }
    void stopSlowTimer() override { ++slowTimerStops; slowTimerRunning = false; }
    void scheduleRunSlice() override { ++sliceSchedules; slicePending = true; }
    // Adds up the requested time without sleeping, so sleptMs is the total delay a real host would
    // have waited.
    void sleepMs(int ms) override { ++sleeps; sleptMs += ms; }

    // The counter grows even when a callback supplies the answer, so the counts and the results
    // are independent.
    bool switchModel() override { ++switches; return onSwitchModel ? onSwitchModel() : switchResult; }
    bool reloadMicrocode() override { ++reloads; return onReloadMicrocode ? onReloadMicrocode() : reloadResult; }
    bool assembleSource() override { ++assemblies; return onAssemble ? onAssemble() : assembleResult; }
    void closeApplication() override { ++closes; }

    void restoreContinuousMemory() override { ++memoryRestores; }
    void saveContinuousMemory() override { ++memorySaves; }
    void clearDisplayText() override { ++displayTextClears; }

    // Does nothing unless onAfterWord is set, so per-word tracing is opt-in.
    void afterWord(int address, int code) override { if (onAfterWord) onAfterWord(address, code); }
};

}  // namespace orv

#pragma once
// Everything run control asks of the world outside the core: the user interface,
// timers, the clock, the model switch, and the per-word hooks of other areas
// (printer, HP-01 watch, program pane, program notes, data capture). The calculator
// window implements it; HeadlessRunHost records what was asked, for tests and tools.
#include <chrono>
#include <string>

namespace orv {

// What the HP-01 watch says about one loop turn.
enum class WatchTurn { Awake, Asleep, EndBatch };

class RunHost {
public:
    virtual ~RunHost() = default;

    // User interface.
    virtual void showMessage(const std::string& text) = 0;
    virtual void redrawDisplay() = 0;
    virtual void refreshDebugger() = 0;        // register panel, program and ROM views
    virtual void updateControls() = 0;         // enable states after every request
    virtual void runModeChanged(int mode) = 0; // status-bar mode text
    virtual void showSourceLine(int address) = 0;
    virtual void copyTraceToClipboard(const std::string& text) = 0;

    // Timers and the clock. The request timer is a 25 ms one-shot that calls
    // RunControl::processRequests; the Run loop is a chain of slices that the host
    // schedules with scheduleRunSlice and that call RunControl::runSliceTick.
    virtual void startRequestTimer() = 0;
    virtual bool requestTimerPending() const = 0;
    virtual void startSlowTimer(int intervalMs) = 0;
    virtual void stopSlowTimer() = 0;
    virtual void scheduleRunSlice() = 0;
    virtual void sleepMs(int ms) = 0;
    virtual std::chrono::steady_clock::time_point now() const { return std::chrono::steady_clock::now(); }

    // Application commands; false means failure (the application then closes).
    virtual bool switchModel() = 0;            // saves the switch positions first
    virtual bool reloadMicrocode() = 0;
    virtual bool assembleSource() = 0;         // resets the break points, assembles
    virtual void closeApplication() = 0;
    virtual void loadProgramFile() {}
    virtual void saveProgramFile() {}

    // Power on and off: the parts that belong to other areas.
    virtual void restoreContinuousMemory() {}
    virtual void saveContinuousMemory() {}
    virtual void clearFeatureMarks() {}        // program letters, notes, pending messages
    virtual void releaseStickyKey() {}
    virtual void parkPrinter() {}
    virtual void blankPrintLine() {}
    virtual void showRedDot(bool shown) { (void)shown; }
    virtual void clearDisplayText() {}         // the copied display text becomes "???"
    virtual void ejectCardIfAsked() {}
    virtual void saveProgramLog() {}
    virtual void hp01SleepRequested() {}

    // Per-word hooks, each called only while its RunState flag is set.
    virtual void printerCarriageStep() {}
    virtual WatchTurn watchTurn() { return WatchTurn::Awake; }
    virtual void recomputeProgramStep() {}                      // at word 4 or after a program change
    virtual void programDisplayAt(int address) { (void)address; } // program-step display refresh
    virtual void wordHooks(int address) { (void)address; }   // program notes, data capture
    virtual void afterWord(int address, int code) { (void)address; (void)code; }
};

}  // namespace orv

#pragma once
// What the calculator window keeps for running the microcode: run mode, the request
// field, pacing, break-point and run-to state, the trace ring and the debugger's
// ROM-page marks.
#include <array>
#include <cstdint>

#include "core/TraceRing.h"

namespace orv {

// Run modes (iRunMode). Sleep is only ever a request value: a sleeping HP-01 runs
// in Run with its own status text.
enum RunMode : int { kModeOff = 0, kModeRun = 1, kModeSlow = 2, kModeStep = 3, kModeSleep = 4 };

// Request bits of iCodeLoopControl.
namespace req {
inline constexpr int kClose = 0x1;
inline constexpr int kRun = 0x2;
inline constexpr int kStep = 0x4;
inline constexpr int kSlow = 0x8;
inline constexpr int kPowerOn = 0x10;
inline constexpr int kPowerOff = 0x20;
inline constexpr int kSwitchModel = 0x40;
inline constexpr int kReloadMicrocode = 0x80;
inline constexpr int kRunCalcView = 0x100;
inline constexpr int kAssemble = 0x200;
inline constexpr int kOneBatch = 0x400;
inline constexpr int kShowSourceLine = 0x800;
inline constexpr int kHp01Sleep = 0x1000;
inline constexpr int kWaitTick = 0x2000;
inline constexpr int kTraceFull = 1 << 21;
inline constexpr int kLoadProgram = 1 << 22;
inline constexpr int kSaveProgram = 1 << 23;

// Values the controls post.
inline constexpr int kRunValue = 514;           // assemble if needed, Run
inline constexpr int kSlowValue = 520;          // assemble if needed, Slow
inline constexpr int kStepFromRun = 516;        // assemble if needed, Step
inline constexpr int kStepValue = 1540;         // assemble if needed, Step, one batch
inline constexpr int kAfterError = 2068;        // show source line, power on, Step
inline constexpr int kRestoreAndReset = 144;    // reload microcode, power on
inline constexpr int kPowerSwitchOff = 32;
inline constexpr int kHp01Wake = 8704;          // plus iAfterSleepMode
// Subtracted from a request when the assembly it asked for succeeded.
inline constexpr int kAssembledAdjust = 496;
inline constexpr int kAssembledAdjustHp01 = 494;
}  // namespace req

inline constexpr int kRequestTimerMs = 25;   // the one-shot request timer
inline constexpr int kNoRunTo = 500000;
inline constexpr int kWordsPerYield = 105;
inline constexpr int kPauseMs = 10;
inline constexpr int kDefaultTuner = 55;
inline constexpr int kNoFailRange = 0xFFFFF;

struct RunState {
    int iRunMode = kModeOff;
    int iCodeLoopControl = 0;
    int iPowerOnMode = 0;          // 0 normal, 1 power switch, 2 reset and initialize

    // Pacing.
    int iTuner = kDefaultTuner;
    int iRunDelay = 51;            // recomputed from iTuner by setTuner
    int iPauseCount = 0;           // paced words since the last pause
    int iYieldCount = 0;           // Run-mode words since the last user-interface turn
    bool bTurbo = false;           // "Turbo Mode"
    bool bSlowLatch = false;       // the turbo slow-section latch, shared by all pairs
    int iSlowPosition = 8;         // "Adj Slow Speed" 0..10
    bool bSlowTimerOn = false;     // the slow-step timer runs (exactly in Slow)

    // Stops.
    int iRunTo = kNoRunTo;         // -a-1 arms a+1 at the next Run
    bool bTestBreakPoint = true;
    bool bIgnoreBreakPoints = false;
    int iNewPC = -1;               // a program-counter value the debugger asked for
    int iROMFailFrom = kNoFailRange, iROMFailTo = kNoFailRange;   // "Memory Fail"

    // HP-01: the mode its wake-up returns to (2 Run, 8 Slow, 4 Step).
    int iAfterSleepMode = 2;
    bool bHp01SleepStatus = false;   // the status bar shows "Sleep"

    // Views and trace.
    bool bDebugView = false;         // "For The Inquisitive..." view; else calculator only
    bool bFreezeTrace = false;
    bool bStopOnBufferFull = false;
    TraceRing trace;
    std::array<bool, 32> aROMexecs{};

    // Device states the turbo slow sections read; the devices keep them current.
    bool bPrinterPrinting = false;
    bool bCardAccess = false;
    bool bPause67 = false;

    // Per-word hooks of other areas, each called only while its flag is set.
    bool bPrinterHook = false;       // printer carriage motion
    bool bHp01Hook = false;          // HP-01 timekeeping and sleep
    bool bProgramStepHook = false;   // program-step tracking of the program pane
    bool bWordHooks = false;         // program notes and data capture
    bool bAfterWordHook = false;     // an observer of every executed word (tools)

    bool bProgramChangePending = false;
    uint64_t iWordsExecuted = 0;     // words run since the program started
};

}  // namespace orv

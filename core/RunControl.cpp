// The request processor, the mode requests of the buttons, Slow ticks and the error
// stop. The batch itself is in RunBatch.cpp, power on and off in PowerControl.cpp.
#include "core/RunControl.h"

#include <cstdio>

#include "core/Machine.h"
#include "core/RunHost.h"

namespace orv {

// The value is masked to 16 bits, so -1 prints as "FFFF" and larger values lose their upper bits.
// Four digits and the terminator fit the 8-byte buffer.
std::string hex4(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value) & 0xFFFFu);
    return text;
}

std::string romLimitMessage(int address) {
    return "Invalid ROM address encountered: $" + hex4(address) + "\r" +
           "Resetting to active ROM address to $0000";
}

static const char* const kTraceFullMessage =
    "The trace buffer has been transferred to the PC clipboard and cleared\r\r"
    "Press Step, Slow or Run to continue";

// The run delay is derived from the tuner that is already stored. configure then loads the model's
// slow sections.
RunControl::RunControl(Machine& machine, Executor& executor, RunHost& host)
    : m_(machine), exec_(executor), host_(host) {
    m_.run.iRunDelay = runDelayForTuner(m_.run.iTuner);
    configure();
}

// The latch is dropped because one that the old model's pairs left set would keep pacing the new
// model until one of its own clear addresses ran.
void RunControl::configure() {
    slow_ = slowSectionsFor(m_.iCalcType);
    m_.run.bSlowLatch = false;
}

// Bits are ORed in, so posts made before the timer fires merge into one processRequests pass.
void RunControl::post(int bits) {
    m_.run.iCodeLoopControl |= bits;
    host_.startRequestTimer();
}

bool RunControl::requestPending() const { return m_.run.iCodeLoopControl != 0; }

void RunControl::setTuner(int tuner) {
    m_.run.iTuner = tuner;
    m_.run.iRunDelay = runDelayForTuner(tuner);
}

// A running slow timer is restarted so the new interval takes effect at once. When it is not
// running, updateControls reads the position the next time Slow is entered.
void RunControl::setSlowPosition(int position) {
    RunState& run = m_.run;
    run.iSlowPosition = position < 0 ? 0 : (position > 10 ? 10 : position);
    if (run.bSlowTimerOn) host_.startSlowTimer(slowIntervalMs(run.iSlowPosition));
}

// This clears the sleep status. The kHp01Sleep branch sets it again after calling here, so the
// order there matters.
void RunControl::enterMode(int mode) {
    m_.run.iRunMode = mode;
    m_.run.bHp01SleepStatus = false;
    host_.runModeChanged(mode);
}

void RunControl::stopSlowTimer() {
    host_.stopSlowTimer();
    m_.run.bSlowTimerOn = false;
}

// This keeps bSlowTimerOn true exactly while the mode is Slow.
void RunControl::updateControls() {
    RunState& run = m_.run;
    const bool slow = run.iRunMode == kModeSlow;
    if (slow && !run.bSlowTimerOn) {
        host_.startSlowTimer(slowIntervalMs(run.iSlowPosition));
        run.bSlowTimerOn = true;
    } else if (!slow && run.bSlowTimerOn) {
        stopSlowTimer();
    }
    host_.updateControls();
}

// ---- Buttons and keys -------------------------------------------------------------

// A Run or Slow request re-arms a run-to address that F8 stored negated, and
// otherwise forgets it.
static void armRunTo(RunState& run) {
    // Example: stepOver at pc 100 stores -101, which becomes 101 here. Any value that is not
    // negative, whether a plain address or kNoRunTo, becomes kNoRunTo.
    run.iRunTo = run.iRunTo >= 0 ? kNoRunTo : -run.iRunTo;
}

// The after-sleep mode is recorded even while the HP-01 sleeps, but no request is posted then.
// Leaving Run only stops in Step. From the other modes the value adds one batch, so a single word
// executes.
void RunControl::requestStep() {
    RunState& run = m_.run;
    run.iAfterSleepMode = req::kStep;
    if (run.bHp01SleepStatus) return;
    stopSlowTimer();
    post(run.iRunMode == kModeRun ? req::kStepFromRun : req::kStepValue);
}

// A press while Run is already active and awake does nothing. While asleep the press only records
// Run for the wake-up.
void RunControl::requestRun() {
    RunState& run = m_.run;
    if (run.iRunMode == kModeRun && !run.bHp01SleepStatus) return;
    run.iAfterSleepMode = req::kRun;
    if (run.bHp01SleepStatus) return;
    stopSlowTimer();
    armRunTo(run);
    post(req::kRunValue);
}

void RunControl::requestSlow() {
    RunState& run = m_.run;
    if (run.iRunMode == kModeSlow) return;
    run.iAfterSleepMode = req::kSlow;
    if (run.bHp01SleepStatus) return;
    stopSlowTimer();
    armRunTo(run);
    run.iCodeLoopControl |= req::kSlowValue;
    // A running loop picks the request up itself.
    if (run.iRunMode != kModeRun) host_.startRequestTimer();
}

// The pc must be below romLimit() - 1 so that pc + 1 still exists. The value is stored as -pc-1
// rather than -pc because for pc 0 the value -0 would not be negative and armRunTo would drop it.
void RunControl::stepOver() {
    RunState& run = m_.run;
    if (run.iRunMode != kModeStep) return;
    const int pc = m_.cpu.iPC;
    if (pc < 0 || pc >= romLimit() - 1) return;
    run.iRunTo = -pc - 1;   // the Run request turns it into pc + 1
    requestRun();
}

// Example: with 4096 break entries and iRomSize 2048 the limit is 2048. With iRomSize 0 or 8192 it
// is 4096.
int RunControl::romLimit() const {
    const int size = static_cast<int>(m_.aBreaks.size());
    const int romSize = m_.model.desc.iRomSize;
    return romSize > 0 && romSize < size ? romSize : size;
}

// ---- The request processor --------------------------------------------------------

void RunControl::processRequests() {
    RunState& run = m_.run;
    do {
        // The whole field is taken and cleared, so handlers such as errorStop can post new bits,
        // and the do-while runs another pass for them.
        int r = run.iCodeLoopControl;
        run.iCodeLoopControl = 0;

        // The remaining bits are put back and nothing else runs this tick, which defers the whole
        // request by one 25 ms timer period.
        if (r & req::kWaitTick) {
            run.iCodeLoopControl = r - req::kWaitTick;
            host_.startRequestTimer();
            return;
        }
        if (r & req::kClose) {
            host_.closeApplication();
            return;
        }
        if ((r & req::kReloadMicrocode) && !host_.reloadMicrocode()) {
            host_.closeApplication();
            return;
        }
        // Example of a successful assembly: kRunValue 514 minus 496 gives 18, which is kPowerOn
        // plus kRun. A failed assembly replaces every bit with Step.
        if ((r & req::kAssemble) && !m_.bAssembled) {
            if (host_.assembleSource()) {
                run.iPowerOnMode = 0;
                r -= isHp01(m_.iCalcType) ? req::kAssembledAdjustHp01 : req::kAssembledAdjust;
            } else {
                r = req::kStep;
            }
        }

        // Mode bits are applied in a fixed order, so the last one set wins. Run and Step posted
        // together end in Step.
        if (r & req::kRunCalcView) {
            enterMode(kModeRun);
            run.bDebugView = false;
        }
        if (r & req::kSwitchModel) {
            if (!host_.switchModel()) {
                host_.closeApplication();
                return;
            }
            configure();
        }
        if (r & req::kPowerOn) powerOn();
        if (r & req::kPowerOff) powerOff();
        if (r & req::kRun) enterMode(kModeRun);
        if (r & req::kHp01Sleep) {
            enterMode(kModeRun);
            run.bHp01SleepStatus = true;
            host_.hp01SleepRequested();
        }
        if (r & req::kSlow) enterMode(kModeSlow);
        if (r & req::kStep) {
            enterMode(kModeStep);
            host_.refreshDebugger();
        }
        if (r & req::kTraceFull) {
            enterMode(kModeStep);
            host_.copyTraceToClipboard(run.trace.text());
            run.trace.clear();
            host_.showMessage(kTraceFullMessage);
        }

        // This runs after the mode changes, so the slow timer follows the final mode.
        updateControls();

        if (r & req::kShowSourceLine) host_.showSourceLine(m_.iPreExecPgmCnt);
        if (r & req::kLoadProgram) host_.loadProgramFile();
        else if (r & req::kSaveProgram) host_.saveProgramFile();

        // kOneBatch runs in whatever mode was just entered. In Step that is one word.
        if ((r & req::kOneBatch) && runBatch() == BatchEnd::Error) errorStop();

        // Yield and Budget continue the slice chain. Stopped ends the chain until a new Run
        // request arrives.
        if (run.iRunMode == kModeRun) {
            const BatchEnd end = runBatch();
            if (end == BatchEnd::Error) errorStop();
            else if (end == BatchEnd::Yield || end == BatchEnd::Budget) host_.scheduleRunSlice();
        }
    } while (run.iCodeLoopControl != 0);
}

// Pending requests take this tick instead of a batch. Requests that end a batch are handled at
// once rather than after the next timer tick.
void RunControl::runSliceTick() {
    RunState& run = m_.run;
    if (requestPending()) {
        processRequests();
        return;
    }
    if (run.iRunMode != kModeRun) return;
    const BatchEnd end = runBatch();
    if (end == BatchEnd::Error) errorStop();
    else if (end == BatchEnd::Yield || end == BatchEnd::Budget) host_.scheduleRunSlice();
    if (requestPending()) processRequests();
}

void RunControl::slowTick() {
    // The tick is skipped while a request timer is pending, so a Slow word never runs ahead of
    // queued requests.
    if (host_.requestTimerPending() || m_.run.iRunMode != kModeSlow) return;
    if (runBatch() == BatchEnd::Error) {
        errorStop();
        // errorStop only ORs its bits into the field, so the timer is needed here to process them.
        host_.startRequestTimer();
    }
}

// ---- Error stop -------------------------------------------------------------------

std::string RunControl::errorStopText() const {
    // Example: "<error>\rAddr: $01A3", followed by the restart hint when the debug view is closed.
    std::string text = m_.cpu.sExecError + "\r" + "Addr: $" + hex4(m_.iPreExecPgmCnt);
    if (!m_.run.bDebugView) text += "\rUse debug screen to restart";
    return text;
}

// The message is shown before sExecError is cleared because its text reads that error. kAfterError
// makes the next pass show the source line, power on and enter Step.
void RunControl::errorStop() {
    stopSlowTimer();
    host_.showMessage(errorStopText());
    m_.cpu.sExecError.clear();
    m_.run.iPowerOnMode = 0;
    m_.run.iCodeLoopControl |= req::kAfterError;
}

}  // namespace orv

// Power on and power off of the calculator (requests 0x10 and 0x20).
#include <algorithm>

#include "core/Executor.h"
#include "core/Machine.h"
#include "core/RunControl.h"
#include "core/RunHost.h"

namespace orv {

namespace {
constexpr int kHp19C = 2, kHp25C = 6, kHp29C = 8, kHp35RedDot = 14;
}

void RunControl::randomiseDataRegisters(int first, int last) {
    const int count = static_cast<int>(m_.cpu.aRAM.size());
    last = std::min(last, count - 1);
    if (first > last) return;
    m_.cpu.randomiseDataRegisters(first, last, m_.rng);
}

void RunControl::powerOn() {
    Machine& m = m_;
    RunState& run = m.run;
    TCpuState& cpu = m.cpu;
    const int type = m.iCalcType;
    const int powerOnMode = run.iPowerOnMode;

    cpu.bPowerOn = true;
    stopSlowTimer();
    run.bFreezeTrace = false;
    // A reset-and-initialize keeps the mode it finds, but a calculator switched on
    // from Off must run: powered with nothing executing would look dead.
    if (powerOnMode != 2 || run.iRunMode == kModeOff) enterMode(kModeRun);

    cpu.reset();

    // Data registers: continuous memory comes back; otherwise they hold noise, as the
    // chips do after power-up. The HP-19C and HP-29C never keep registers 16..31.
    const int last = static_cast<int>(cpu.aRAM.size()) - 1;
    if (m.calc().iConMem != 0) {
        if (powerOnMode != 2) host_.restoreContinuousMemory();
        else if (type == kHp25C || type == kHp19C || type == kHp29C) cpu.clearDataRegisters();
        else randomiseDataRegisters(0, last);
        if (type == kHp19C || type == kHp29C) randomiseDataRegisters(16, 31);
    } else {
        randomiseDataRegisters(0, last);
    }

    exec_.initProgramMemory();
    m.hooks.cStackCol0 = m.hooks.cStackCol1 = kStackColNormal;
    cpu.iKeyCode = -1;
    run.trace.clear();
    run.aROMexecs.fill(false);
    host_.releaseStickyKey();
    m.hooks.resetForPowerOn();
    host_.clearFeatureMarks();

    run.bTestBreakPoint = true;
    cpu.sExecError.clear();
    cpu.bDisplayOn = powerOnMode == 0;
    m.bDisplayChange = true;
    host_.redrawDisplay();
    host_.refreshDebugger();

    updateControls();
    host_.parkPrinter();
    if (type == kHp35RedDot) host_.showRedDot(true);
    host_.blankPrintLine();
    if (run.bDebugView) host_.showSourceLine(cpu.iPC);
}

void RunControl::powerOff() {
    Machine& m = m_;
    RunState& run = m.run;

    m.cpu.bPowerOn = false;
    host_.saveContinuousMemory();
    host_.saveProgramLog();
    enterMode(kModeOff);
    run.iRunTo = kNoRunTo;
    host_.parkPrinter();
    m.hooks.cStackCol0 = m.hooks.cStackCol1 = kStackColNormal;
    host_.releaseStickyKey();
    host_.showRedDot(false);
    host_.clearDisplayText();
    m.cpu.bDisplayOn = false;
    m.bDisplayChange = true;
    host_.redrawDisplay();
    host_.ejectCardIfAsked();
}

}  // namespace orv

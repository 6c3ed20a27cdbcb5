// The step batch: one word in Slow and Step, a loop of words in Run that returns at
// every 105-word boundary so that the user interface can run between slices.
// The per-word path reads flags only; the host is called when a rare flag is set.
#include "core/Executor.h"
#include "core/Machine.h"
#include "core/RunControl.h"
#include "core/RunHost.h"

namespace orv {

namespace {
// Words the trace never records (the keyboard wait of the card machines).
constexpr int kUntracedFrom = 774;
constexpr int kUntracedTo = 781;
}  // namespace

BatchEnd RunControl::endBatch() {
    m_.run.iYieldCount = 0;
    host_.redrawDisplay();
    host_.refreshDebugger();
    if (m_.run.bDebugView) host_.showSourceLine(m_.cpu.iPC);
    return BatchEnd::Stopped;
}

BatchEnd RunControl::runBatch() {
    Machine& m = m_;
    RunState& run = m.run;
    TCpuState& cpu = m.cpu;
    if (m.asmCodeList.empty() || m.aBreaks.empty()) return BatchEnd::Stopped;

    const int mode = run.iRunMode;
    const bool runMode = mode == kModeRun;
    if (runMode && budget_ == 0) return BatchEnd::Budget;
    const int limit = romLimit();
    const int pcKeep = m.calc().bWoodstockCPU ? ~0xFFF : ~0xFF;
    const int pcStep = m.calc().bWoodstockCPU ? 0xFFF : 0xFF;
    const bool slowSections = slow_.any();
    const Tbreaks* const rom = m.aBreaks.data();

    for (;;) {
        if (run.iNewPC >= 0) {
            cpu.iPC = run.iNewPC;
            run.iNewPC = -1;
            cpu.iOffset = 0;
            host_.refreshDebugger();
        }

        // Pacing: turbo paces only inside the model's slow sections.
        if (runMode && (!run.bTurbo || (slowSections && inSlowSection(slow_, cpu.iPC, run)))) {
            if (++run.iPauseCount > run.iRunDelay) {
                run.iPauseCount = 0;
                host_.sleepMs(kPauseMs);
            }
        }

        if (run.bPrinterHook) host_.printerCarriageStep();

        if (run.bHp01Hook) {
            const WatchTurn turn = host_.watchTurn();
            if (turn == WatchTurn::EndBatch) return endBatch();
            if (turn == WatchTurn::Asleep) {
                if (budget_ > 0) --budget_;
                if (!runMode || requestPending()) return endBatch();
                if (++run.iYieldCount >= kWordsPerYield) {
                    run.iYieldCount = 0;
                    host_.redrawDisplay();
                    host_.refreshDebugger();
                    return BatchEnd::Yield;
                }
                if (budget_ == 0) return BatchEnd::Budget;
                continue;
            }
        }

        if (cpu.iPC == run.iRunTo) {
            enterMode(kModeStep);
            updateControls();
            run.iRunTo = kNoRunTo;
            return endBatch();
        }

        if (run.bProgramStepHook && (cpu.iPC == 4 || run.bProgramChangePending)) {
            host_.recomputeProgramStep();
            run.bProgramChangePending = false;
        }

        if (run.bDebugView) run.aROMexecs[static_cast<size_t>((cpu.iPC >> 8) & 31)] = true;

        // Break points: a stop disarms the test for one word so the next Run or Slow
        // executes the word it stopped on.
        if (mode == kModeStep || run.bIgnoreBreakPoints || !run.bTestBreakPoint) {
            run.bTestBreakPoint = true;
        } else if (cpu.iPC >= 0 && cpu.iPC < limit && rom[cpu.iPC].tbIsBreak) {
            run.bTestBreakPoint = false;
            enterMode(kModeStep);
            updateControls();
            if (runMode) host_.refreshDebugger();
            return endBatch();
        }

        if (cpu.iPC < 0 || cpu.iPC >= limit) {
            host_.showMessage(romLimitMessage(cpu.iPC));
            cpu.iPC = 0;
        }

        const int pc = cpu.iPC;
        int code = rom[pc].tbCode;
        if (pc >= run.iROMFailFrom && pc <= run.iROMFailTo) code = 0;

        if (run.bProgramStepHook) host_.programDisplayAt(pc);
        if (run.bWordHooks) host_.wordHooks(pc);

        m.iPreExecPgmCnt = pc;
        cpu.iPC = (pc & pcKeep) | ((pc + 1) & pcStep);

        exec_.execute(code);
        ++run.iWordsExecuted;
        if (run.bAfterWordHook) host_.afterWord(pc, code);

        bool traceStop = false;
        if (run.bDebugView && !run.bFreezeTrace && (pc < kUntracedFrom || pc > kUntracedTo)) {
            Ttrace& entry = run.trace.push(pc);
            entry.tcCode = hex4(pc);
            if (static_cast<size_t>(pc) < m.asmCodeList.size()) {
                entry.tcCode += "  ";
                entry.tcCode += m.asmCodeList[static_cast<size_t>(pc)];
            }
            if (run.trace.full() && run.bStopOnBufferFull) {
                post(req::kTraceFull);
                traceStop = true;
            }
        }

        if (cpu.iBusyCount > 0) exec_.tickBusy();
        if (budget_ > 0) --budget_;

        if (!cpu.sExecError.empty()) {
            run.iYieldCount = 0;
            return BatchEnd::Error;
        }
        if (traceStop || !runMode || run.iRunMode != kModeRun || requestPending()) return endBatch();
        if (++run.iYieldCount >= kWordsPerYield) {
            run.iYieldCount = 0;
            host_.redrawDisplay();
            host_.refreshDebugger();
            return BatchEnd::Yield;
        }
        if (budget_ == 0) return BatchEnd::Budget;
    }
}

}  // namespace orv

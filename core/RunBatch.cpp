// The step batch: one word in Slow and Step, a loop of words in Run that returns at
// every 105-word boundary so that the user interface can run between slices.
// Options, hooks and stops can only change while the user interface runs, that is
// between batches, so the loop reads them once; the per-word path tests one flag for
// all the rare hooks and calls the host only when one of them is set.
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

    if (run.iNewPC >= 0) {
        cpu.iPC = run.iNewPC;
        run.iNewPC = -1;
        cpu.iOffset = 0;
        host_.refreshDebugger();
    }

    const int limit = romLimit();
    const bool woodstock = m.calc().bWoodstockCPU;
    const int pcKeep = woodstock ? ~0xFFF : ~0xFF;
    const int pcStep = woodstock ? 0xFFF : 0xFF;
    const Tbreaks* const rom = m.aBreaks.data();

    // Pacing: every word outside turbo, in turbo only inside the model's slow sections.
    const bool paceAll = runMode && !run.bTurbo;
    const bool paceSections = runMode && run.bTurbo && slow_.any();
    const int runDelay = run.iRunDelay;
    const int runTo = run.iRunTo;
    const bool testBreaks = mode != kModeStep && !run.bIgnoreBreakPoints;
    bool armed = run.bTestBreakPoint;
    const int failFrom = run.iROMFailFrom, failTo = run.iROMFailTo;
    const bool debugView = run.bDebugView;
    const bool traceOn = debugView && !run.bFreezeTrace;
    const bool rareHooks = run.bPrinterHook || run.bHp01Hook || run.bProgramStepHook || run.bWordHooks ||
                           run.bAfterWordHook || debugView;

    // The counters live in registers while the words run and go back on every exit.
    struct Counters {
        RunState& run;
        long long& budgetField;
        int yield;
        long long budget;
        uint64_t words;
        ~Counters() {
            run.iYieldCount = yield;
            budgetField = budget;
            run.iWordsExecuted += words;
        }
    } c{run, budget_, run.iYieldCount, budget_, 0};
    auto stop = [&] {
        c.yield = 0;
        return endBatch();
    };
    auto yieldNow = [&] {
        c.yield = 0;
        host_.redrawDisplay();
        host_.refreshDebugger();
        return BatchEnd::Yield;
    };

    for (;;) {
        if (paceAll || (paceSections && inSlowSection(slow_, cpu.iPC, run))) {
            if (++run.iPauseCount > runDelay) {
                run.iPauseCount = 0;
                host_.sleepMs(kPauseMs);
            }
        }

        if (rareHooks) {
            if (run.bPrinterHook) host_.printerCarriageStep();
            if (run.bHp01Hook) {
                const WatchTurn turn = host_.watchTurn();
                if (turn == WatchTurn::EndBatch) return stop();
                if (turn == WatchTurn::Asleep) {
                    if (c.budget > 0) --c.budget;
                    if (!runMode || requestPending()) return stop();
                    if (++c.yield >= kWordsPerYield) return yieldNow();
                    if (c.budget == 0) return BatchEnd::Budget;
                    continue;
                }
            }
        }

        int pc = cpu.iPC;
        if (pc == runTo) {
            enterMode(kModeStep);
            updateControls();
            run.iRunTo = kNoRunTo;
            return stop();
        }

        if (rareHooks) {
            if (run.bProgramStepHook && (pc == 4 || run.bProgramChangePending)) {
                host_.recomputeProgramStep();
                run.bProgramChangePending = false;
            }
            if (debugView) run.aROMexecs[static_cast<size_t>((pc >> 8) & 31)] = true;
        }

        // Break points: a stop disarms the test for one word, so that the next Run or
        // Slow executes the word it stopped on; Step never tests and re-arms.
        const bool inRom = static_cast<unsigned>(pc) < static_cast<unsigned>(limit);
        if (testBreaks && armed) {
            if (inRom && rom[pc].tbIsBreak) {
                run.bTestBreakPoint = false;
                enterMode(kModeStep);
                updateControls();
                if (runMode) host_.refreshDebugger();
                return stop();
            }
        } else if (!armed) {
            armed = true;
            run.bTestBreakPoint = true;
        }

        if (!inRom) {
            host_.showMessage(romLimitMessage(pc));
            pc = cpu.iPC = 0;
        }

        int code = rom[pc].tbCode;
        if (pc >= failFrom && pc <= failTo) code = 0;

        if (rareHooks) {
            if (run.bProgramStepHook) host_.programDisplayAt(pc);
            if (run.bWordHooks) host_.wordHooks(pc);
        }

        m.iPreExecPgmCnt = pc;
        cpu.iPC = (pc & pcKeep) | ((pc + 1) & pcStep);

        exec_.execute(code);
        ++c.words;

        bool traceStop = false;
        if (rareHooks) {
            if (run.bAfterWordHook) host_.afterWord(pc, code);
            if (traceOn && (pc < kUntracedFrom || pc > kUntracedTo)) {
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
        }

        if (cpu.iBusyCount > 0) exec_.tickBusy();
        if (c.budget > 0) --c.budget;

        if (!cpu.sExecError.empty()) {
            c.yield = 0;
            return BatchEnd::Error;
        }
        if (traceStop || !runMode || run.iCodeLoopControl != 0 || run.iRunMode != kModeRun) return stop();
        if (++c.yield >= kWordsPerYield) return yieldNow();
        if (c.budget == 0) return BatchEnd::Budget;
    }
}

}  // namespace orv

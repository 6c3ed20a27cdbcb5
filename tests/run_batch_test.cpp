// The step batch: error stop, ROM limit, trace ring, break points, run-to, step-over
// and the ROM-page marks.
#include <gtest/gtest.h>

#include <string>

#include "support/RunRig.h"

using namespace orv;
using namespace orv::test;

namespace {

// The first line of the error stop's message; each case below adds its own \r-separated tail.
const std::string kGotoError =
    "ERROR: A GO TO instruction has jumped to a 10 bit GO TO address that follows an [if] instruction";

TEST(ErrorStop, ShowsTheErrorAndRestartsInStep) {
    struct Case { bool debugView; std::string message; };
    // Without the debug view the message gains a third line pointing to the debug screen; with it,
    // the message ends after the address. $0001 is the go to at address 1.
    for (const Case& c : {Case{false, kGotoError + "\rAddr: $0001\rUse debug screen to restart"},
                          Case{true, kGotoError + "\rAddr: $0001"}}) {
        RunRig rig;
        // Word 1 jumps to address 5, whose aBreaks entry has tbAbsGoto set, and that combination
        // raises the error.
        rig.words({{1, goTo(5)}});
        rig.m.aBreaks[5].tbAbsGoto = true;
        rig.m.run.bDebugView = c.debugView;
        rig.powerOnRunning();
        // Only two words run: word 0, then the failing go to at address 1. The remaining budget is
        // not used.
        rig.pump(1000);
        ASSERT_EQ(rig.host.messages.size(), 1u);
        EXPECT_EQ(rig.host.messages[0], c.message);
        EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
        EXPECT_TRUE(rig.m.cpu.bPowerOn);
        EXPECT_TRUE(rig.m.cpu.sExecError.empty());
        // After the stop the machine is powered on again, so the error is cleared and PC is back
        // at 0.
        EXPECT_EQ(rig.m.cpu.iPC, 0);               // powered on again
        EXPECT_EQ(rig.m.run.iPowerOnMode, 0);
        EXPECT_EQ(rig.host.sourceLines.back(), 1);  // the source line of the failing word
        EXPECT_EQ(rig.m.run.iWordsExecuted, 2u);
    }
}

TEST(ErrorStop, InSlowStopsTheTimerAndPostsTheRestart) {
    RunRig rig;
    rig.words({{0, goTo(5)}});
    rig.m.aBreaks[5].tbAbsGoto = true;
    rig.powerOnRunning();
    // In Slow, a single tick runs word 0, which is the bad go to.
    rig.rc.enterMode(kModeSlow);
    rig.rc.slowTick();
    EXPECT_EQ(rig.host.messages.size(), 1u);
    // The error posts kAfterError and arms the request timer so the restart runs later, and the
    // slow timer is stopped.
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kAfterError);
    EXPECT_TRUE(rig.host.requestTimerArmed);
    EXPECT_GE(rig.host.slowTimerStops, 1);
}

TEST(RomLimit, PastTheEndShowsTheMessageOnceAndContinuesAtZero) {
    RunRig rig(15, 100);
    rig.powerOnRunning();
    // With a ROM of 100 words the 101st word is fetched at 100 ($0064). Word 0 runs in its place,
    // so PC ends at 1 and Run continues.
    rig.pump(101);   // words 0..99, then the invalid address 100 runs word 0
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0],
              "Invalid ROM address encountered: $0064\rResetting to active ROM address to $0000");
    EXPECT_EQ(rig.m.cpu.iPC, 1);
    EXPECT_EQ(rig.m.run.iRunMode, kModeRun);
}

TEST(RomLimit, AJumpPastTheRom) {
    RunRig rig(15, 100);
    // Word 3 jumps to 0xC8 = 200, past the 100-word ROM. The fifth word is fetched there and word
    // 0 runs instead.
    rig.words({{3, goTo(0xC8)}});
    rig.powerOnRunning();
    rig.pump(5);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    // 39 characters cover the first line of the message and its \r.
    EXPECT_EQ(rig.host.messages[0].substr(0, 39), "Invalid ROM address encountered: $00C8\r");
    EXPECT_EQ(rig.m.cpu.iPC, 1);
}

TEST(RomLimit, NothingAssembledRunsNothing) {
    RunRig rig;
    rig.powerOnRunning();
    // The assembled list is cleared after power-on, so the loop has nothing to run and raises no
    // ROM message.
    rig.m.asmCodeList.clear();
    rig.pump(50);
    EXPECT_EQ(rig.m.run.iWordsExecuted, 0u);
    EXPECT_TRUE(rig.host.messages.empty());
}

TEST(Trace, StopOnBufferFullStopsAtThe4000thWord) {
    RunRig rig;
    // Words 0..99 loop for ever, so only the full trace buffer can stop the run.
    rig.words({{99, goTo(0)}});
    rig.m.run.bDebugView = true;
    rig.m.run.bStopOnBufferFull = true;
    rig.powerOnRunning();
    rig.pump(10000);
    EXPECT_EQ(rig.m.run.iWordsExecuted, static_cast<uint64_t>(kTraceSize));
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0],
              "The trace buffer has been transferred to the PC clipboard and cleared\r\r"
              "Press Step, Slow or Run to continue");
    // After the transfer the trace is empty, and the clipboard holds one line per entry, starting
    // at address 0000.
    EXPECT_EQ(rig.m.run.trace.iCount, 0);
    size_t lines = 0;
    for (char ch : rig.host.clipboard) lines += ch == '\n';
    EXPECT_EQ(lines, static_cast<size_t>(kTraceSize));
    EXPECT_EQ(rig.host.clipboard.substr(0, 4), "0000");
}

TEST(Trace, WithoutStopTheRingOverwritesTheOldest) {
    RunRig rig;
    rig.words({{99, goTo(0)}});
    rig.m.run.bDebugView = true;
    rig.powerOnRunning();
    // 5000 words go into a kTraceSize-entry ring, which the batch ends treat as 4000 entries. The
    // ring wrapped 5000 - 4000 = 1000 entries ago, so iIndex 1000 is both the next write slot and
    // the oldest entry.
    rig.pump(5000);
    EXPECT_EQ(rig.m.run.iRunMode, kModeRun);
    EXPECT_EQ(rig.m.run.trace.iCount, kTraceSize);
    EXPECT_EQ(rig.m.run.trace.iIndex, 1000);
    // The oldest kept entry is word 1000 of the run: address 1000 % 100 = 0.
    EXPECT_EQ(rig.m.run.trace.entries[1000].tcIndex, 0);
    // The newest entry is word 4999, at address 4999 % 100 = 99.
    EXPECT_EQ(rig.m.run.trace.entries[999].tcIndex, 99);
}

TEST(Trace, SkipsWords774To781AndFreeze) {
    RunRig rig(15, 1024);
    // The go to at 786 targets 0x02 within page 3 (768 + 2 = 770), giving a 17-word loop.
    rig.words({{786, goTo(0x02)}});   // loop 770..786 inside page 3
    rig.m.run.bDebugView = true;
    rig.powerOnRunning();
    rig.m.run.iNewPC = 770;
    rig.pump(17);
    // One turn runs 17 words, and the 8 at addresses 774..781 are not traced, so 9 entries remain.
    EXPECT_EQ(rig.m.run.trace.iCount, 17 - 8);
    for (int i = 0; i < rig.m.run.trace.iCount; ++i) {
        const int a = rig.m.run.trace.entries[static_cast<size_t>(i)].tcIndex;
        EXPECT_TRUE(a < 774 || a > 781) << a;
    }
    // Page 3 (770 / 256 = 3) is marked as executed, and page 0 never ran.
    EXPECT_TRUE(rig.m.run.aROMexecs[3]);
    EXPECT_FALSE(rig.m.run.aROMexecs[0]);

    rig.m.run.bFreezeTrace = true;
    rig.pump(17);
    // With the trace frozen, a second turn adds no entries.
    EXPECT_EQ(rig.m.run.trace.iCount, 9);
}

TEST(BreakPoint, StopsBeforeTheWordAndPassesItOnTheNextRun) {
    RunRig rig;
    rig.words({{9, goTo(0)}});
    rig.m.aBreaks[5].tbIsBreak = true;
    rig.powerOnRunning();
    // The break stops Run before word 5 executes, after words 0..4, and the break test is left
    // off.
    rig.pump(1000);
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.cpu.iPC, 5);
    EXPECT_EQ(rig.m.run.iWordsExecuted, 5u);
    EXPECT_FALSE(rig.m.run.bTestBreakPoint);

    rig.rc.requestRun();
    rig.pump(1000);
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.cpu.iPC, 5);
    // The next run executes word 5 and goes once round the 10-word loop back to it: 5 + 10 = 15
    // words.
    EXPECT_EQ(rig.m.run.iWordsExecuted, 15u);   // one full turn of the loop
}

TEST(BreakPoint, IgnoredWhenAskedAndNotTestedInStep) {
    RunRig rig;
    rig.words({{9, goTo(0)}});
    rig.m.aBreaks[5].tbIsBreak = true;
    // With breakpoints ignored, all 100 words run and the mode stays Run.
    rig.m.run.bIgnoreBreakPoints = true;
    rig.powerOnRunning();
    rig.pump(100);
    EXPECT_EQ(rig.m.run.iRunMode, kModeRun);
    EXPECT_EQ(rig.m.run.iWordsExecuted, 100u);

    RunRig step;
    step.m.aBreaks[0].tbIsBreak = true;
    step.powerOnRunning();
    step.rc.enterMode(kModeStep);
    step.rc.requestStep();
    // In Step, a single step executes word 0 even though it carries a break.
    step.pump(-1);
    EXPECT_EQ(step.m.cpu.iPC, 1);
}

TEST(BreakPoint, SlowStopsWithoutRefreshingThePanelAtOnce) {
    RunRig rig;
    rig.m.aBreaks[1].tbIsBreak = true;
    rig.powerOnRunning();
    rig.rc.enterMode(kModeSlow);
    // The first tick runs word 0; the second finds the break at address 1 and stops without
    // executing it.
    rig.rc.slowTick();
    EXPECT_EQ(rig.m.cpu.iPC, 1);
    const int refreshes = rig.host.debuggerRefreshes;
    rig.rc.slowTick();   // stops in Step on the break
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.cpu.iPC, 1);
    EXPECT_EQ(rig.host.debuggerRefreshes, refreshes + 1);   // the batch-end refresh only
}

TEST(RunTo, StopsAtTheAddressInStep) {
    RunRig rig;
    rig.words({{9, goTo(0)}});
    rig.powerOnRunning();
    // Run-to stops before address 7 executes, switches to Step, and clears itself.
    rig.m.run.iRunTo = 7;
    rig.pump(1000);
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.cpu.iPC, 7);
    EXPECT_EQ(rig.m.run.iRunTo, kNoRunTo);
}

TEST(StepOver, RunsTheSubroutineAndStopsAfterTheCall) {
    RunRig rig;
    // Word 0 calls 10, and the return at 12 leads back to address 1.
    rig.words({{0, call(10)}, {2, goTo(0)}, {12, kReturn}});
    rig.powerOnRunning();
    rig.rc.enterMode(kModeStep);
    rig.rc.stepOver();
    rig.pump(1000);
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.cpu.iPC, 1);
    // Step-over runs to the address after the call, then clears iRunTo.
    EXPECT_EQ(rig.m.run.iWordsExecuted, 4u);   // call, 10, 11, return
    EXPECT_EQ(rig.m.run.iRunTo, kNoRunTo);
}

TEST(StepOver, NothingOutsideStepOrAtTheLastWord) {
    RunRig rig;
    rig.powerOnRunning();
    // Outside Step, step-over posts no request.
    rig.rc.stepOver();   // in Run
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);
    rig.rc.enterMode(kModeStep);
    // At address 255 step-over also does nothing: no request and no run-to address.
    rig.m.cpu.iPC = 255;
    rig.rc.stepOver();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);
    EXPECT_EQ(rig.m.run.iRunTo, kNoRunTo);
}

TEST(Batch, DebuggerProgramCounterAndFailRange) {
    RunRig rig;
    rig.words({{20, goTo(40)}});
    rig.powerOnRunning();
    rig.m.run.iNewPC = 20;
    // The offset does not alter the go to target, which stays at 40.
    rig.m.cpu.iOffset = 3;
    rig.pump(1);
    EXPECT_EQ(rig.m.cpu.iPC, 40);

    // Inside the failing range the go to reads as a no-operation.
    rig.m.run.iROMFailFrom = 20;
    rig.m.run.iROMFailTo = 20;
    rig.m.run.iNewPC = 20;
    rig.pump(1);
    EXPECT_EQ(rig.m.cpu.iPC, 21);
}

TEST(Batch, ProgramCounterWrapsInsideItsRomOrBank) {
    struct Case { int type, romSize, from, to; };
    // On type 15, 0x1FF steps to 0x100, the start of the same 256-word page. On type 3, 0x1FFF
    // steps to 0x1000 at the start of its 4096-word bank, while 0x0FF steps normally to 0x100.
    for (const Case c : {Case{15, 512, 0x1FF, 0x100}, Case{3, 8192, 0x1FFF, 0x1000}, Case{3, 8192, 0x0FF, 0x100}}) {
        RunRig rig(c.type, c.romSize);
        rig.powerOnRunning();
        rig.m.run.iNewPC = c.from;
        rig.pump(1);
        EXPECT_EQ(rig.m.cpu.iPC, c.to) << c.type << " " << c.from;
        // iPreExecPgmCnt keeps the address of the word before it ran.
        EXPECT_EQ(rig.m.iPreExecPgmCnt, c.from);
    }
}

TEST(Batch, HooksRunOnlyWhenTheirFlagIsSet) {
    RunRig rig;
    int seen = 0;
    rig.powerOnRunning();
    // The hook is installed but is not called until bAfterWordHook is set; then it runs once per
    // word.
    rig.host.onAfterWord = [&seen](int, int) { ++seen; };
    rig.pump(10);
    EXPECT_EQ(seen, 0);
    rig.m.run.bAfterWordHook = true;
    rig.pump(10);
    EXPECT_EQ(seen, 10);
}

TEST(Batch, BusyCountdownSetsF5) {
    RunRig rig;
    rig.powerOnRunning();
    // A busy count of 3 still leaves F5 clear after two words; the third word sets F5 and takes
    // the count to 0.
    rig.m.cpu.iBusyCount = 3;
    rig.pump(2);
    EXPECT_FALSE(rig.m.cpu.aFlags[5]);
    rig.pump(1);
    EXPECT_TRUE(rig.m.cpu.aFlags[5]);
    EXPECT_EQ(rig.m.cpu.iBusyCount, 0);
}

}  // namespace

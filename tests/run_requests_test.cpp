// The request processor: its fixed order, the values the controls post, and the
// assembly rule that turns "assemble, then X" into "power on, then X".
#include <gtest/gtest.h>

#include <vector>

#include "support/RunRig.h"

using namespace orv;
using namespace orv::test;

namespace {

// One row of the request table: the type, whether the program is already assembled, what the
// host's assembly returns, the posted request bits, every mode the host is told about, the power
// state afterwards and how many assemblies ran.
struct RequestCase {
    const char* name;
    int type;
    bool assembled;
    bool assembleOk;
    int request;
    std::vector<int> modes;   // every mode entered, in order
    bool powerOn;
    int assemblies;
};

class RequestOrder : public ::testing::TestWithParam<RequestCase> {};

// Runs one processRequests pass with a budget of 20 words. Afterwards every request must be
// consumed (iCodeLoopControl back to 0) and nothing may close the application.
TEST_P(RequestOrder, ModesAndPower) {
    const RequestCase& c = GetParam();
    RunRig rig(c.type);
    rig.words({{9, goTo(0)}});
    rig.m.bAssembled = c.assembled;
    rig.host.assembleResult = c.assembleOk;
    if (c.type == 0) rig.m.cpu.bPowerOn = false;   // the watch starts powered; look at the request alone
    rig.rc.setWordBudget(20);
    rig.rc.post(c.request);
    rig.rc.processRequests();
    EXPECT_EQ(rig.host.modes, c.modes);
    EXPECT_EQ(rig.m.cpu.bPowerOn, c.powerOn);
    EXPECT_EQ(rig.host.assemblies, c.assemblies);
    EXPECT_EQ(rig.host.closes, 0);
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);
}

// Short names keep the mode lists in the table rows compact.
const int R = kModeRun, S = kModeSlow, T = kModeStep, O = kModeOff;

// For example, RunAssemblesThenPowersOn starts unassembled and the assembly succeeds, so a run
// request becomes power on and then run: modes {R, R}, power on, one assembly.
// FailedAssemblyGivesStep enters only Step and leaves the power off.
INSTANTIATE_TEST_SUITE_P(
    Values, RequestOrder,
    ::testing::Values(
        RequestCase{"RunAssembled", 15, true, true, req::kRunValue, {R}, false, 0},
        RequestCase{"RunAssemblesThenPowersOn", 15, false, true, req::kRunValue, {R, R}, true, 1},
        RequestCase{"SlowAssemblesThenPowersOn", 15, false, true, req::kSlowValue, {R, S}, true, 1},
        RequestCase{"StepAssemblesThenPowersOn", 15, false, true, req::kStepValue, {R, T}, true, 1},
        RequestCase{"FailedAssemblyGivesStep", 15, false, false, req::kRunValue, {T}, false, 1},
        RequestCase{"Hp01RunBecomesPowerOnStep", 0, false, true, req::kRunValue, {R, T}, true, 1},
        RequestCase{"Hp01SleepBecomesPowerOnRunSleep", 0, false, true, req::kHp01Sleep | req::kAssemble,
                    {R, R, R}, true, 1},
        RequestCase{"AfterErrorPowersOnIntoStep", 15, true, true, req::kAfterError, {R, T}, true, 0},
        RequestCase{"PowerOnBeforePowerOff", 15, true, true, req::kPowerOn | req::kPowerOff, {R, O}, false, 0},
        RequestCase{"RunSlowStepInThatOrder", 15, true, true, req::kRun | req::kSlow | req::kStep, {R, S, T},
                    false, 0},
        RequestCase{"RestoreOriginalCode", 15, true, true, req::kRestoreAndReset, {R}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the composite values the controls post. For example, kStepValue 0x604 and kStepFromRun
// 0x204 differ only in bit 0x400, and kRunValue 0x202 and kSlowValue 0x208 share bit 0x200.
TEST(Requests, NamedValues) {
    EXPECT_EQ(req::kRunValue, 0x202);
    EXPECT_EQ(req::kSlowValue, 0x208);
    EXPECT_EQ(req::kStepFromRun, 0x204);
    EXPECT_EQ(req::kStepValue, 0x604);
    EXPECT_EQ(req::kAfterError, 0x814);
    EXPECT_EQ(req::kRestoreAndReset, 0x90);
    EXPECT_EQ(req::kTraceFull, 2097152);
    EXPECT_EQ(req::kHp01Wake + req::kRun, 0x2202);
}

// Each button posts a value that depends on the current mode and records iAfterSleepMode: 4 for
// Step, 8 for Slow and 2 for Run. Only Run from Step starts the request timer.
TEST(Requests, ButtonsPostByMode) {
    RunRig rig;
    rig.m.run.iRunMode = kModeStep;
    rig.rc.requestStep();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kStepValue);
    EXPECT_EQ(rig.m.run.iAfterSleepMode, 4);

    rig.m.run.iCodeLoopControl = 0;
    rig.m.run.iRunMode = kModeRun;
    rig.rc.requestStep();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kStepFromRun);

    // Slow from Run: the running loop picks it up, no timer.
    rig.m.run.iCodeLoopControl = 0;
    rig.host.requestTimerStarts = 0;
    rig.rc.requestSlow();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kSlowValue);
    EXPECT_EQ(rig.host.requestTimerStarts, 0);
    EXPECT_EQ(rig.m.run.iAfterSleepMode, 8);

    // Run while in Run does nothing.
    rig.m.run.iCodeLoopControl = 0;
    rig.rc.requestRun();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);

    rig.m.run.iRunMode = kModeStep;
    rig.rc.requestRun();
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kRunValue);
    EXPECT_EQ(rig.host.requestTimerStarts, 1);
    EXPECT_EQ(rig.m.run.iAfterSleepMode, 2);
}

// While the type 0 watch sleeps, Slow and Step record iAfterSleepMode but post nothing.
TEST(Requests, SleepingWatchOnlyRecordsTheMode) {
    RunRig rig(0);
    rig.m.run.iRunMode = kModeRun;
    rig.m.run.bHp01SleepStatus = true;
    rig.rc.requestSlow();
    EXPECT_EQ(rig.m.run.iAfterSleepMode, 8);
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);
    rig.rc.requestStep();
    EXPECT_EQ(rig.m.run.iAfterSleepMode, 4);
    EXPECT_EQ(rig.m.run.iCodeLoopControl, 0);
}

// Run from Step arms a negative iRunTo by negating it (-11 becomes 11). Any other value, such as
// 37, is forgotten as kNoRunTo.
TEST(Requests, RunArmsOrForgetsRunTo) {
    struct Case { int before, after; };
    for (const Case c : {Case{-11, 11}, Case{-1, 1}, Case{37, kNoRunTo}, Case{kNoRunTo, kNoRunTo}}) {
        RunRig rig;
        rig.m.run.iRunMode = kModeStep;
        rig.m.run.iRunTo = c.before;
        rig.rc.requestRun();
        EXPECT_EQ(rig.m.run.iRunTo, c.after) << c.before;
    }
}

// kWaitTick makes the first pass enter no mode, leave kStep pending in iCodeLoopControl and arm
// the request timer; the second pass then enters Step.
TEST(Requests, WaitTickDefersTheRestByOneTick) {
    RunRig rig;
    rig.rc.post(req::kWaitTick | req::kStep);
    rig.host.requestTimerArmed = false;
    rig.rc.processRequests();
    EXPECT_TRUE(rig.host.modes.empty());
    EXPECT_EQ(rig.m.run.iCodeLoopControl, req::kStep);
    EXPECT_TRUE(rig.host.requestTimerArmed);
    rig.rc.processRequests();
    EXPECT_EQ(rig.host.modes, std::vector<int>{kModeStep});
}

// A failed model switch, a failed microcode reload or an explicit close each close the application
// once, and the power on posted with them never takes effect.
TEST(Requests, FailuresCloseTheApplication) {
    struct Case { int request; bool switchOk, reloadOk; };
    for (const Case c : {Case{req::kSwitchModel | req::kPowerOn, false, true},
                         Case{req::kReloadMicrocode | req::kPowerOn, true, false},
                         Case{req::kClose | req::kPowerOn, true, true}}) {
        RunRig rig;
        rig.host.switchResult = c.switchOk;
        rig.host.reloadResult = c.reloadOk;
        rig.rc.post(c.request);
        rig.rc.processRequests();
        EXPECT_EQ(rig.host.closes, 1) << c.request;
        EXPECT_FALSE(rig.m.cpu.bPowerOn) << c.request;
    }
}

// Each step request moves iPC on by exactly one, through 1, 2 and 3, and the mode stays Step.
TEST(Requests, StepRunsOneWordPerRequest) {
    RunRig rig;
    rig.powerOnRunning();
    rig.m.run.iRunMode = kModeStep;
    for (int i = 1; i <= 3; ++i) {
        rig.rc.requestStep();
        rig.pump(-1);
        EXPECT_EQ(rig.m.cpu.iPC, i);
    }
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
}

// Slow position 10 gives a 20 ms interval. Each slowTick runs one word unless a request timer is
// armed, and a step request stops the slow timer.
TEST(Requests, SlowTimerRunsExactlyInSlow) {
    RunRig rig;
    rig.powerOnRunning();
    rig.rc.setSlowPosition(10);
    rig.rc.requestSlow();
    rig.pump(0);
    ASSERT_EQ(rig.m.run.iRunMode, kModeSlow);
    EXPECT_TRUE(rig.host.slowTimerRunning);
    EXPECT_EQ(rig.host.slowIntervalMs, 20);

    const int pc = rig.m.cpu.iPC;
    rig.rc.slowTick();
    EXPECT_EQ(rig.m.cpu.iPC, pc + 1);
    // Nothing runs while a request waits for its timer.
    rig.host.requestTimerArmed = true;
    rig.rc.slowTick();
    EXPECT_EQ(rig.m.cpu.iPC, pc + 1);
    rig.host.requestTimerArmed = false;

    rig.rc.requestStep();
    rig.pump(0);
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_FALSE(rig.host.slowTimerRunning);
}

}  // namespace

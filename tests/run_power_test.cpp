// Power on and power off: modes, processor reset, data registers by memory kind,
// the per-run marks, and what power off leaves behind.
#include <gtest/gtest.h>

#include "support/RunRig.h"

using namespace orv;
using namespace orv::test;

namespace {

// True when every digit of the register is zero; a register with no digits also counts as all
// zero.
bool allZero(const TregData& r) {
    for (auto d : r) if (d != 0) return false;
    return true;
}
// The range from..to is inclusive and is clipped to regs.size(), so with 20 registers a check of
// 16..31 looks only at 16..19 and never indexes past the end.
bool anyNonZero(const std::vector<TregData>& regs, size_t from, size_t to) {
    for (size_t i = from; i <= to && i < regs.size(); ++i) if (!allZero(regs[i])) return true;
    return false;
}
// Checks every digit of every register against 14, the bound each power-on case requires whether
// the registers were cleared, randomised or left alone.
bool allDigitsBelow15(const std::vector<TregData>& regs) {
    for (const auto& r : regs) for (auto d : r) if (d > 14) return false;
    return true;
}

// Fills every digit with one value, so a test can tell afterwards whether power on kept, cleared
// or replaced each register.
void fillRam(Machine& m, uint8_t value) {
    for (auto& r : m.cpu.aRAM) r.fill(value);
}

// Plants stale values in the processor and in the run marks, then posts power on with a word
// budget of zero, so what is checked is the state power on leaves behind.
TEST(PowerOn, ResetsTheProcessorAndTheRunMarks) {
    RunRig rig;
    rig.m.cpu.iPC = 77;
    rig.m.cpu.iKeyCode = 12;
    rig.m.cpu.sExecError = "old";
    rig.m.run.aROMexecs[4] = true;
    rig.m.run.trace.push(3);
    rig.m.run.bTestBreakPoint = false;
    rig.m.run.bFreezeTrace = true;
    rig.rc.post(req::kPowerOn);
    rig.rc.setWordBudget(0);
    rig.rc.processRequests();
    EXPECT_TRUE(rig.m.cpu.bPowerOn);
    EXPECT_EQ(rig.m.run.iRunMode, kModeRun);
    EXPECT_EQ(rig.m.cpu.iPC, 0);
    EXPECT_EQ(rig.m.cpu.iKeyCode, -1);
    EXPECT_TRUE(rig.m.cpu.sExecError.empty());
    EXPECT_FALSE(rig.m.run.aROMexecs[4]);
    EXPECT_EQ(rig.m.run.trace.iCount, 0);
    EXPECT_TRUE(rig.m.run.bTestBreakPoint);
    EXPECT_FALSE(rig.m.run.bFreezeTrace);
    EXPECT_TRUE(rig.m.cpu.bDisplayOn);
    EXPECT_GE(rig.host.redraws, 1);
}

// Each case gives the run mode before power on, iPowerOnMode, and the expected display and run
// mode: Step with mode 1 ends in Run, Step with mode 2 stays in Step, and Off with mode 2 ends in
// Run, with the display dark in all three.
TEST(PowerOn, ModesOneAndTwo) {
    struct Case { int before; int powerOnMode; bool displayOn; int runMode; };
    for (const Case c : {Case{kModeStep, 1, false, kModeRun}, Case{kModeStep, 2, false, kModeStep},
                         Case{kModeOff, 2, false, kModeRun}}) {
        RunRig rig;
        rig.m.run.iRunMode = c.before;
        rig.m.run.iPowerOnMode = c.powerOnMode;
        rig.rc.powerOn();
        EXPECT_EQ(rig.m.cpu.bDisplayOn, c.displayOn);
        EXPECT_EQ(rig.m.run.iRunMode, c.runMode);   // mode 2 keeps a running mode
    }
}

// Each case gives the calculator type and power-on mode, what register 0 must hold, whether
// registers 16..31 must be randomised, and how many times the host is asked to restore memory.
TEST(PowerOn, DataRegistersByMemoryKind) {
    enum Expect { Random, Cleared, Restored };
    struct Case { int type; int mode; Expect low; bool high16Random; int restores; };
    for (const Case c : {Case{15, 0, Random, false, 0},   // HP-35: no continuous memory
                         Case{6, 0, Restored, false, 1},  // HP-25C
                         Case{6, 2, Cleared, false, 0},
                         Case{12, 2, Random, false, 0},   // HP-33C: other continuous memory
                         Case{8, 0, Restored, true, 1},   // HP-29C
                         Case{8, 2, Cleared, true, 0},
                         Case{2, 2, Cleared, true, 0}}) {
        // Uses 32 registers so that the high range 16..31 exists.
        RunRig rig(c.type, 256, 32);
        fillRam(rig.m, 7);
        rig.m.run.iPowerOnMode = c.mode;
        rig.rc.powerOn();
        const auto& ram = rig.m.cpu.aRAM;
        EXPECT_EQ(rig.host.memoryRestores, c.restores) << c.type << "/" << c.mode;
        EXPECT_TRUE(allDigitsBelow15(ram));
        const TregData& r0 = ram[0];
        if (c.low == Cleared) {
            EXPECT_TRUE(allZero(r0)) << c.type;
        }
        // Restored means power on leaves the 7s in place and asks the host once to restore memory.
        if (c.low == Restored) {
            EXPECT_EQ(r0[0], 7) << c.type;   // left to the memory file
        }
        // Random only requires that register 0 is no longer all 7s.
        if (c.low == Random) {
            bool sevens = true;
            for (auto d : r0) sevens = sevens && d == 7;
            EXPECT_FALSE(sevens) << c.type;
        }
        if (c.high16Random) {
            EXPECT_TRUE(anyNonZero(ram, 16, 31));
            bool sevens = true;
            for (size_t i = 16; i < 32; ++i) for (auto d : ram[i]) sevens = sevens && d == 7;
            EXPECT_FALSE(sevens) << c.type;
        }
    }
}

// The same seed twice gives identical registers and different seeds give different ones, so the
// random contents come from m.rng alone.
TEST(PowerOn, RandomRegistersFollowTheSeed) {
    auto registersAfter = [](uint64_t seed) {
        RunRig rig(15, 256, 10);
        rig.m.rng.reseed(seed);
        rig.rc.powerOn();
        return rig.m.cpu.aRAM;
    };
    EXPECT_EQ(registersAfter(1), registersAfter(1));
    EXPECT_NE(registersAfter(1), registersAfter(2));
}

// With only 20 registers, power on must not grow the register file to reach the random range
// 16..31, and it must still leave no digit above 14.
TEST(PowerOn, FewerRegistersThanTheRandomRange) {
    RunRig rig(8, 256, 20);   // HP-29C with only 20 registers
    rig.m.run.iPowerOnMode = 2;
    rig.rc.powerOn();
    EXPECT_EQ(rig.m.cpu.aRAM.size(), 20u);
    EXPECT_TRUE(allDigitsBelow15(rig.m.cpu.aRAM));
}

// Powering off sets the power, mode, run-to and display flags, saves memory once and clears the
// display text once.
TEST(PowerOff, GoesDarkAndForgetsTheRunTo) {
    RunRig rig(6);
    rig.powerOnRunning();
    rig.m.run.iRunTo = 12;
    rig.rc.post(req::kPowerSwitchOff);
    rig.pump(0);
    EXPECT_FALSE(rig.m.cpu.bPowerOn);
    EXPECT_EQ(rig.m.run.iRunMode, kModeOff);
    EXPECT_EQ(rig.m.run.iRunTo, kNoRunTo);
    EXPECT_FALSE(rig.m.cpu.bDisplayOn);
    EXPECT_EQ(rig.host.memorySaves, 1);
    EXPECT_EQ(rig.host.displayTextClears, 1);
    EXPECT_EQ(rig.host.modes.back(), kModeOff);
    // Off runs nothing.
    const auto words = rig.m.run.iWordsExecuted;
    rig.pump(100);
    EXPECT_EQ(rig.m.run.iWordsExecuted, words);
}

}  // namespace

// Pacing: the tuner formula, the pauses every iRunDelay + 1 paced words, the
// 105-word user-interface turns, turbo and its per-model slow sections, and the
// slow-step intervals. Counted on the headless host, never timed.
#include <gtest/gtest.h>

#include "core/RunPacing.h"
#include "support/RunRig.h"

using namespace orv;
using namespace orv::test;

namespace {

TEST(Pacing, TunerGivesRunDelay) {
    struct Case { int tuner, delay; };
    // Tuner values and the run delays they must produce.
    for (const Case c : {Case{10, 11}, Case{55, 51}, Case{100, 110}, Case{50, 45}})
        EXPECT_EQ(runDelayForTuner(c.tuner), c.delay) << c.tuner;
}

TEST(Pacing, SlowPositionsGiveIntervals) {
    // Positions 0..10 map to these intervals, and out-of-range positions clamp to the ends.
    const int expected[11] = {1000, 900, 700, 500, 200, 100, 80, 60, 45, 30, 20};
    for (int p = 0; p <= 10; ++p) EXPECT_EQ(slowIntervalMs(p), expected[p]) << p;
    EXPECT_EQ(slowIntervalMs(-3), 1000);
    EXPECT_EQ(slowIntervalMs(42), 20);
}

TEST(Pacing, PausesAndUserInterfaceTurnsAreCounted) {
    struct Case { int tuner; bool turbo; int words; int pauses; int turns; };
    // A pause comes every delay + 1 words: 1050 / 52 = 20 for tuner 55, 120 / 12 = 10 for tuner
    // 10, and 1000 / 111 = 9 for tuner 100. A turn comes every 105 words: 10, 1, 9 and 5000 / 105
    // = 47. Turbo pauses never.
    for (const Case c : {Case{55, false, 1050, 1050 / 52, 10},
                         Case{10, false, 120, 10, 1},
                         Case{100, false, 1000, 1000 / 111, 9},
                         Case{55, true, 5000, 0, 5000 / 105}}) {
        RunRig rig;
        rig.words({{99, goTo(0)}});
        rig.rc.setTuner(c.tuner);
        rig.m.run.bTurbo = c.turbo;
        rig.powerOnRunning();
        rig.pump(c.words);
        EXPECT_EQ(rig.m.run.iWordsExecuted, static_cast<uint64_t>(c.words));
        EXPECT_EQ(rig.host.sleeps, c.pauses) << c.tuner << (c.turbo ? " turbo" : "");
        // Each pause is 10 ms.
        EXPECT_EQ(rig.host.sleptMs, 10 * c.pauses);
        // Each user-interface turn redraws the display and refreshes the panel once.
        EXPECT_EQ(rig.host.redraws, c.turns) << c.tuner;
        EXPECT_EQ(rig.host.debuggerRefreshes, c.turns);
        EXPECT_EQ(rig.m.run.iRunMode, kModeRun);
    }
}

TEST(Pacing, TurboPacesOnlyInsideTheSlowSection) {
    // HP-25: words 190..195 are paced (the latch is set at 190 and cleared at 196).
    RunRig rig(5, 256);
    // The loop covers 180..199, which is 20 words, 6 of them (190..195) paced.
    rig.words({{199, goTo(180)}});
    rig.m.run.bTurbo = true;
    rig.powerOnRunning();
    rig.m.run.iNewPC = 180;
    rig.pump(2000);   // 100 turns of the 20-word loop: 600 paced words
    // The 600 paced words pause every 52, as with tuner 55 above: 600 / 52 = 11.
    EXPECT_EQ(rig.host.sleeps, 600 / 52);
    // After exactly 100 turns the last word is 199, outside the section, so the latch is clear.
    EXPECT_FALSE(rig.m.run.bSlowLatch);
}

TEST(Pacing, TurboSlowSectionsPerModel) {
    struct Case { int type; int set, clear; };
    // Each case gives the address that sets the latch and the one that clears it; type 22 has
    // three such sections.
    for (const Case c : {Case{5, 190, 196}, Case{6, 190, 196}, Case{8, 3058, 3064}, Case{2, 3059, 3064},
                         Case{11, 1471, 1476}, Case{12, 1471, 1476}, Case{13, 5892, 5898},
                         Case{20, 2290, 2924}, Case{22, 5405, 5413}, Case{22, 3838, 5466},
                         Case{22, 5476, 5519}}) {
        RunState run;
        const SlowSections s = slowSectionsFor(c.type);
        // The latch is off just before the set address, on at it and one past it, and off again at
        // the clear address.
        EXPECT_FALSE(inSlowSection(s, c.set - 1, run)) << c.type;
        EXPECT_TRUE(inSlowSection(s, c.set, run)) << c.type;
        EXPECT_TRUE(inSlowSection(s, c.set + 1, run)) << c.type;
        EXPECT_FALSE(inSlowSection(s, c.clear, run)) << c.type;
    }
    for (int type : {0, 3, 4, 7, 9, 10, 14, 15, 16, 17, 18, 19, 21, 23, 24, 25}) {
        RunState run;
        // For these types no section exists, even with every device flag set.
        run.bPrinterPrinting = run.bCardAccess = run.bPause67 = true;
        EXPECT_FALSE(slowSectionsFor(type).any()) << type;
    }
    // Devices that force pacing.
    RunState run;
    // A printing printer forces pacing on types 1, 2 and 22 but not on 8, and only type 22 also
    // paces for card access and for bPause67.
    run.bPrinterPrinting = true;
    EXPECT_TRUE(inSlowSection(slowSectionsFor(1), 0, run));
    EXPECT_TRUE(inSlowSection(slowSectionsFor(2), 0, run));
    EXPECT_TRUE(inSlowSection(slowSectionsFor(22), 0, run));
    EXPECT_FALSE(inSlowSection(slowSectionsFor(8), 0, run));
    run.bPrinterPrinting = false;
    run.bCardAccess = true;
    EXPECT_TRUE(inSlowSection(slowSectionsFor(22), 0, run));
    run.bCardAccess = false;
    run.bPause67 = true;
    EXPECT_TRUE(inSlowSection(slowSectionsFor(22), 0, run));
}

TEST(Pacing, StepAndSlowNeverPause) {
    RunRig rig;
    rig.rc.setTuner(10);
    rig.powerOnRunning();
    rig.rc.enterMode(kModeSlow);
    // Fifty slow ticks run fifty words, with no sleeps even at tuner 10.
    for (int i = 0; i < 50; ++i) rig.rc.slowTick();
    EXPECT_EQ(rig.m.run.iWordsExecuted, 50u);
    EXPECT_EQ(rig.host.sleeps, 0);
}

TEST(Pacing, ARequestEndsTheRunSliceAtTheNextWord) {
    RunRig rig;
    rig.words({{99, goTo(0)}});
    rig.m.run.bTurbo = true;
    rig.powerOnRunning();
    rig.pump(50);
    // The request is posted before the tick, so the slice switches to Step without running a word,
    // and the count stays at 50.
    rig.m.run.iCodeLoopControl = req::kStep;   // posted by a handler during the yield
    rig.rc.runSliceTick();
    EXPECT_EQ(rig.m.run.iRunMode, kModeStep);
    EXPECT_EQ(rig.m.run.iWordsExecuted, 50u);
}

}  // namespace

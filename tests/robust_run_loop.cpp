// The run loop on random ROM images: any operation number, address-word and break
// marks, program counters past the ROM, and the requests that errors post. Whatever
// the words do, the loop must neither crash nor read outside the ROM.
#include <gtest/gtest.h>

#include "core/Rng.h"
#include "support/RunRig.h"

using namespace orv;
using namespace orv::test;

namespace {

void randomRom(RunRig& rig, Rng& rng) {
    for (auto& w : rig.m.aBreaks) {
        w.tbCode = static_cast<int>(rng.below(0x1000));
        w.tbAbsGoto = rng.below(16) == 0;
        w.tbIsBreak = rng.below(64) == 0;
    }
}

TEST(RobustRunLoop, RandomWordsInEveryFamily) {
    struct Case { int type, romSize, regs; };
    for (const Case c : {Case{15, 768, 10}, Case{3, 2048, 16}, Case{22, 5120, 64}, Case{0, 768, 16},
                         Case{13, 6144, 64}}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            RunRig rig(c.type, c.romSize, c.regs);
            Rng rng(seed * 7919 + static_cast<uint64_t>(c.type));
            randomRom(rig, rng);
            rig.m.rng.reseed(seed);
            rig.m.run.bDebugView = seed % 2 == 0;
            rig.m.run.bStopOnBufferFull = seed % 3 == 0;
            rig.m.run.bTurbo = true;
            rig.powerOnRunning();
            for (int round = 0; round < 20; ++round) {
                if (rig.m.run.iRunMode != kModeRun) {
                    rig.rc.requestRun();
                    rig.host.requestTimerArmed = false;
                    rig.rc.processRequests();
                }
                rig.m.run.iNewPC = static_cast<int>(rng.below(static_cast<uint32_t>(c.romSize) + 300));
                rig.pump(500);
            }
            EXPECT_TRUE(rig.m.cpu.bPowerOn);
            EXPECT_GE(rig.m.cpu.iPC, 0);
            EXPECT_GT(rig.m.run.iWordsExecuted, 100u);
        }
    }
}

TEST(RobustRunLoop, RomSizeLargerThanTheImage) {
    RunRig rig(15, 300);
    rig.m.model.desc.iRomSize = 4096;   // a description that promises more than was assembled
    rig.powerOnRunning();
    rig.m.run.iNewPC = 256;
    rig.pump(100);   // words 256..299, then page 1 runs out of image at 300
    EXPECT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.rc.romLimit(), 300);
}

}  // namespace

// Random operation words on every calculator type, from random machine states: the
// executor must never read or write outside its arrays, whatever the microcode does.
#include <gtest/gtest.h>

#include "support/ExecFixture.h"

using namespace orv;
using namespace orv::test;

namespace {

TEST(RobustExec, RandomWordsOnEveryTypeStayInBounds) {
    Rng rng(1234);
    for (int type = 0; type < kCalcTypeCount; ++type) {
        // Each type runs with no registers, a few, and many.
        for (int regCount : {0, 3, 16, 64}) {
            ExecFixture f({.type = type, .regCount = regCount, .statusBits = static_cast<int>(rng.below(17)),
                           .memWords = static_cast<int>(rng.below(120)), .romSize = 1 + static_cast<int>(rng.below(8192))});
            // In one case of three the break table is empty; otherwise it holds 8192 entries.
            f.machine.aBreaks.resize(rng.below(3) == 0 ? 0 : 8192);
            auto& c = f.cpu();
            for (int& w : c.aMemWords) w = static_cast<int>(rng.below(70));
            for (int i = 0; i < 3000; ++i) {
                // About one step in 50 scrambles the pointers and registers, with key codes from
                // -1 to 298 and the PC up to 0x1FFF.
                if (rng.below(50) == 0) {
                    c.iP = static_cast<int>(rng.below(16));
                    c.iRamAddr = static_cast<int>(rng.below(256));
                    c.iKeyCode = static_cast<int>(rng.below(300)) - 1;
                    c.iBuffer = static_cast<int>(rng.below(64));
                    c.iRadix = rng.below(2) ? 10 : 16;
                    c.iPC = static_cast<int>(rng.below(0x2000));
                    c.aKeyQueue[0] = static_cast<int>(rng.below(2000));
                    for (auto* r : {&c.regA, &c.regB, &c.regC, &c.regM2})
                        for (auto& d : *r) d = static_cast<uint8_t>(rng.below(16));
                }
                f.machine.hooks.iExtFunction = static_cast<int>(rng.below(8));
                const int address = static_cast<int>(rng.below(8192));
                // A random word below 0x1000 is run at a random address.
                f.run(static_cast<int>(rng.below(0x1000)), address);
                f.exec().tickBusy();
                // Clearing the error lets every step start without one.
                c.sExecError.clear();
                // Every digit of A, B, C and D must stay below 16, including D, which this test
                // never fills itself.
                for (auto* r : {&c.regA, &c.regB, &c.regC, &c.regD})
                    for (auto d : *r) ASSERT_LT(d, 16);
            }
        }
    }
}

}  // namespace

// Random registers, layouts, options and key events: decoding, painting and the key
// handlers must stay inside their arrays whatever the machine holds.
#include <gtest/gtest.h>

#include "core/Keyboard.h"
#include "core/Rng.h"
#include "core/StatusInputs.h"
#include "core/Switches.h"
#include "display/DisplayRender.h"
#include "display/DisplayText.h"
#include "display/ProgramLetterHooks.h"
#include "platform/Sound.h"
#include "support/DisplayRig.h"

namespace orv {
namespace {

TEST(RobustDisplayKeys, RandomMachines) {
    Rng rng(20261212);
    NullSound sound;
    const int layouts[] = {0, 7, 10, 19, 28, 30, 31};
    for (int round = 0; round < 3000; ++round) {
        Machine m;
        const int type = static_cast<int>(rng.below(kCalcTypeCount));
        // The rig gets 0 to 69 registers, and its last argument runs from 0 to 42.
        const int regs = static_cast<int>(rng.below(70));
        test::setupRig(m, type, layouts[rng.below(7)], regs, static_cast<int>(rng.below(43)));
        // The status array gets 0 to 16 flags, all cleared.
        m.cpu.aStatus.assign(rng.below(17), false);
        for (auto* reg : {&m.cpu.regA, &m.cpu.regB, &m.cpu.regM, &m.cpu.regM2})
            for (auto& d : *reg) d = static_cast<uint8_t>(rng.below(16));
        for (auto& r : m.cpu.aRAM)
            for (auto& d : r) d = static_cast<uint8_t>(rng.below(16));
        m.cpu.iSwitchPos = static_cast<int>(rng.below(4));
        m.display.bLowPower = rng.below(2);
        m.display.bEuropean = rng.below(2);
        m.display.bParkProgram = rng.below(2);
        m.hooks.bPgmLetters = rng.below(2);
        m.hooks.bSstBstRSdown = rng.below(2);
        m.hooks.aFFnCode = static_cast<int>(rng.below(16));
        // Up to 299 program texts are made, each 0 to 11 copies of one character.
        m.display.pgmTexts.assign(rng.below(300), std::string(rng.below(12), "#0A.?~"[rng.below(6)]));
        // The text index runs from -50 to 349, so it can be negative or past the end of pgmTexts.
        m.display.letters.iPgmTextIdx = static_cast<int>(rng.below(400)) - 50;
        m.display.letters.bShowText = rng.below(2);
        for (ExecHook h : {ExecHook::DisplayToggle, ExecHook::DelayedRomSelect67, ExecHook::JumpToA19C,
                           ExecHook::BExchangeC19C})
            programLetterHook(m, h, static_cast<int>(rng.below(5000)));
        m.bDisplayChange = true;
        renderDisplay(m);
        (void)currentDisplayText(m);
        for (int k = 0; k < 6; ++k) {
            // Key codes run from -2 to 47, and each press is checked against the status inputs at
            // once.
            pressKey(m, static_cast<int>(rng.below(50)) - 2);
            assertStatusInputs(m);
            if (rng.below(2)) releaseKey(m);
            // The click coordinates run from -50 to 549, so some fall off the face.
            mouseDownOnFace(m, static_cast<int>(rng.below(600)) - 50, static_cast<int>(rng.below(600)) - 50, true);
            releaseKey(m);
        }
        clickSwitch(m, static_cast<SwitchKind>(rng.below(3)), static_cast<int>(rng.below(6)), sound);
        // Whatever ran before, the display image width must still equal the mask width for the
        // type.
        EXPECT_EQ(m.display.dispImage.width(), maskSizeFor(type).width);
    }
}

}  // namespace
}  // namespace orv

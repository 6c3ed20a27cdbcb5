// Key press and release per family, type-ahead, sticky keys, PC keys and the
// per-model key sequences.
#include <gtest/gtest.h>

#include "core/Keyboard.h"
#include "core/StatusInputs.h"
#include "support/DisplayRig.h"

namespace orv {
namespace {

// A family is named by one model type, with the status bit that reports a held key: bit 0 for the
// Classic and the HP-01, bit 15 for the rest.
struct FamilyCase {
    const char* name;
    int type;
    int keyDownBit;
};

// The rig maps key index i to code 100 + i, so key 7 gives 107. A press sets the code, bKeyDown,
// the family's status bit and the pressed picture. A release clears all of these except the code.
// Only type 0 asks for the watch to be woken on release.
TEST(KeyPress, CodeAndKeyDownBitPerFamily) {
    const FamilyCase cases[] = {{"Classic", 15, 0}, {"Woodstock", 3, 15}, {"Spice", 9, 15}, {"HP-67", 22, 15},
                                {"HP-19C", 2, 15}, {"HP-01", 0, 0}};
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        const KeyPressResult r = pressKey(m, 7);
        EXPECT_TRUE(r.pressed) << c.name;
        EXPECT_EQ(m.cpu.iKeyCode, 107) << c.name;
        EXPECT_TRUE(m.cpu.bKeyDown) << c.name;
        EXPECT_TRUE(m.cpu.aStatus[static_cast<size_t>(c.keyDownBit)]) << c.name;
        EXPECT_TRUE(m.keys.pressed.visible()) << c.name;
        const KeyReleaseResult rel = releaseKey(m);
        EXPECT_TRUE(rel.released) << c.name;
        EXPECT_EQ(rel.wakeWatch, c.type == 0) << c.name;
        EXPECT_FALSE(m.cpu.aStatus[static_cast<size_t>(c.keyDownBit)]) << c.name;
        EXPECT_FALSE(m.cpu.bKeyDown) << c.name;
        EXPECT_FALSE(m.keys.pressed.visible()) << c.name;
        EXPECT_EQ(m.cpu.iKeyCode, 107) << c.name;   // the code outlives the release
    }
}

// With power off, a press still counts and shows the pressed picture. It does not load a key code,
// which stays at -1, and it does not set status bit 15.
TEST(KeyPress, CalculatorOffShowsTheKeyOnly) {
    Machine m;
    test::setupRig(m, 3);
    m.cpu.bPowerOn = false;
    EXPECT_TRUE(pressKey(m, 4).pressed);
    EXPECT_TRUE(m.keys.pressed.visible());
    EXPECT_EQ(m.cpu.iKeyCode, -1);
    EXPECT_FALSE(m.cpu.aStatus[15]);
}

// The last setupRig argument gives this model 30 key codes, so valid indices are 0 to 29. Indices
// -1, 30 and 99 are refused and iKeyPress stays -1.
TEST(KeyPress, NothingForMinusOneOrUnknownKeys) {
    Machine m;
    test::setupRig(m, 3, -1, 64, 30);
    EXPECT_FALSE(pressKey(m, -1).pressed);
    EXPECT_FALSE(pressKey(m, 30).pressed);   // the model has 30 key codes
    EXPECT_FALSE(pressKey(m, 99).pressed);
    EXPECT_EQ(m.keys.iKeyPress, -1);
}

// In sticky mode a release does nothing and a second key cannot replace the first. The code stays
// 102 from key 2. Turning sticky mode off is what lets the key go: bKeyDown and bit 15 are
// cleared.
TEST(KeyPress, StickyKeyStaysUntilTheButtonIsRaised) {
    Machine m;
    test::setupRig(m, 3);
    setStickyMode(m, true);
    const KeyPressResult r = pressKey(m, 2);
    EXPECT_FALSE(r.clearTrace);
    EXPECT_FALSE(releaseKey(m).released);
    EXPECT_FALSE(pressKey(m, 5).pressed);    // a second key is ignored
    EXPECT_EQ(m.cpu.iKeyCode, 102);
    setStickyMode(m, false);
    EXPECT_FALSE(m.cpu.bKeyDown);
    EXPECT_FALSE(m.cpu.aStatus[15]);
}

// A PC key code is first looked up in the list of known PC keys, and its slot in that list indexes
// aPcKeyMap. Here slot 1 (Enter, code 13) is mapped to key 12. 'A' is known but mapped to -1, and
// 999 is not listed, so neither presses anything.
TEST(KeyPress, PcKeysThroughTheMap) {
    Machine m;
    test::setupRig(m, 3);
    m.model.aPcKeyMap.assign(kMaxPcKeys, -1);
    m.model.aPcKeyMap[1] = 12;   // Enter
    EXPECT_FALSE(pcKeyDown(m, 'A').pressed);     // mapped to -1
    EXPECT_EQ(m.keys.iKeyPress, -1);
    EXPECT_FALSE(pcKeyDown(m, 999).pressed);     // not a listed PC key
    EXPECT_TRUE(pcKeyDown(m, 13).pressed);
    EXPECT_EQ(m.keys.iKeyPress, 12);
}

// Any mouse-down on the face stops the blink timer, even the right-button one that presses no key.
// (20, 30) is key 0 of geometry 30, which this rig's type 3 uses.
TEST(KeyPress, MouseOnTheFaceStopsTheBlinkClock) {
    Machine m;
    test::setupRig(m, 3);
    m.display.bBlinkTimer = true;
    EXPECT_FALSE(mouseDownOnFace(m, 20, 30, false).pressed);   // right button: no key
    EXPECT_FALSE(m.display.bBlinkTimer);
    EXPECT_TRUE(mouseDownOnFace(m, 20, 30, true).pressed);     // key 0 of geometry 30
    EXPECT_EQ(m.keys.iKeyPress, 0);
}

// Seven taps fill the six queue slots with codes 100 to 105. The seventh is dropped: slot 6 stays
// 0 and bQueueFull10 is set. Writing the status inputs afterwards turns the full flag into status
// bit 6 and clears both the queue head and the flag.
TEST(KeyQueue, Hp10QueuesSixAndMarksTheOverflow) {
    Machine m;
    test::setupRig(m, 1);
    for (int i = 0; i < 7; ++i) {
        pressKey(m, i);
        releaseKey(m);
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.cpu.aKeyQueue[static_cast<size_t>(i)], 100 + i);
    EXPECT_EQ(m.cpu.aKeyQueue[6], 0);
    EXPECT_TRUE(m.keys.bQueueFull10);
    EXPECT_EQ(m.cpu.aStatus, std::vector<bool>(16, false));   // press and release leave the bits alone
    assertStatusInputs(m);
    EXPECT_TRUE(m.cpu.aStatus[6]);
    EXPECT_EQ(m.cpu.aKeyQueue[0], 0);
    EXPECT_FALSE(m.keys.bQueueFull10);
}

// On the HP-19C, the third key of 5, 5, 27 is queued as its code 127 plus 256. The prefix counter
// is back at 0 afterwards.
TEST(KeySequences, Hp19ExtensionCarriedInTheQueue) {
    Machine m;
    test::setupRig(m, 2);
    for (int key : {5, 5, 27}) {
        pressKey(m, key);
        releaseKey(m);
    }
    EXPECT_EQ(m.cpu.aKeyQueue[2], 127 + 256);
    EXPECT_EQ(m.keys.i19CKeyF_Count, 0);
}

// On the HP-29C, two presses of key 3 followed by a key select an extension function by that key.
// Keys 27, 23, 24, 25, 19 and 20 give 1 to 6, and key 10 gives none.
TEST(KeySequences, Hp29PendingExtensionFunction) {
    struct Case { int key, extension; };
    for (const Case c : {Case{27, 1}, Case{23, 2}, Case{24, 3}, Case{25, 4}, Case{19, 5}, Case{20, 6}, Case{10, 0}}) {
        Machine m;
        test::setupRig(m, 8);
        for (int key : {3, 3, c.key}) {
            pressKey(m, key);
            releaseKey(m);
        }
        EXPECT_EQ(m.hooks.iExtFunction, c.extension) << c.key;
    }
    Machine once;   // a single prefix press selects nothing
    test::setupRig(once, 8);
    for (int key : {3, 27}) {
        pressKey(once, key);
        releaseKey(once);
    }
    EXPECT_EQ(once.hooks.iExtFunction, 0);
}

// On type 12, the first press of key 3 only resets the letter state. The second records 3 as the
// prefix, and key 27 after it sets b33FF0. On type 11, S2 is set again before every press, and the
// same keys leave b33FF0 clear.
TEST(KeySequences, Hp33PrefixMarks) {
    Machine m;
    test::setupRig(m, 12);
    pressKey(m, 3);
    releaseKey(m);
    EXPECT_EQ(m.display.letters.iFGHkey, 0);   // the first press resets the letter state
    pressKey(m, 3);
    releaseKey(m);
    EXPECT_EQ(m.display.letters.iFGHkey, 3);
    pressKey(m, 27);
    releaseKey(m);
    EXPECT_TRUE(m.hooks.b33FF0);

    Machine s2;   // with S2 set the prefix does not count
    test::setupRig(s2, 11);
    s2.cpu.aStatus[2] = true;
    for (int key : {3, 3, 27}) {
        pressKey(s2, key);
        releaseKey(s2);
        s2.cpu.aStatus[2] = true;
    }
    EXPECT_FALSE(s2.hooks.b33FF0);
}

// bSstBstRSdown must be set only while the last key of each sequence is held. Earlier keys are
// released before the next one is pressed. The final release must clear the mark in every case.
TEST(StepKeyMarks, SetWhileTheKeyIsDown) {
    struct Case { int type; std::vector<int> keys; bool held; };
    const Case cases[] = {
        {5, {29}, true}, {5, {1}, true}, {5, {2}, false},
        {8, {0}, true},  {8, {1}, false},
        {13, {29}, true}, {13, {9, 7}, true}, {13, {7}, false},
        {17, {9, 16}, true}, {17, {9, 7}, false},
        {11, {0}, true},
    };
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            pressKey(m, c.keys[i]);
            if (i + 1 < c.keys.size()) releaseKey(m);
        }
        EXPECT_EQ(m.hooks.bSstBstRSdown, c.held) << "type " << c.type << " key " << c.keys.back();
        releaseKey(m);
        EXPECT_FALSE(m.hooks.bSstBstRSdown);
    }
}

// On type 20, with the switch at position 2, key codes 14 then 0 clear the program. PC moves to
// 2297, the step becomes -1, the key is no longer down, and register 25 is filled with the 50
// pattern over its previous 7.
TEST(KeyPress, Hp55ProgramClear) {
    Machine m;
    test::setupRig(m, 20);
    m.model.aKeyCodes[4] = 14;
    m.model.aKeyCodes[5] = 0;
    m.cpu.iSwitchPos = 2;
    m.cpu.aRAM[25][0] = 7;
    pressKey(m, 4);
    releaseKey(m);
    const KeyPressResult r = pressKey(m, 5);
    EXPECT_TRUE(r.hp55ProgramCleared);
    EXPECT_EQ(m.cpu.iPC, 2297);
    EXPECT_EQ(m.hooks.iHP55Step, -1);
    EXPECT_FALSE(m.cpu.bKeyDown);
    EXPECT_EQ(m.cpu.aRAM[25], test::hexRegister("50505050505050"));
    EXPECT_TRUE(releaseKey(m).released);   // the pressed picture still leaves the face
}

// programModified is reported only for type 5 with the switch at position 2. Position 3, and type
// 3 at position 2, report nothing.
TEST(KeyPress, ProgramModifiedInProgramMode) {
    Machine m;
    test::setupRig(m, 5);
    m.cpu.iSwitchPos = 2;
    EXPECT_TRUE(pressKey(m, 3).programModified);
    releaseKey(m);
    m.cpu.iSwitchPos = 3;
    EXPECT_FALSE(pressKey(m, 3).programModified);
    Machine plain;
    test::setupRig(plain, 3);
    plain.cpu.iSwitchPos = 2;
    EXPECT_FALSE(pressKey(plain, 3).programModified);
}

// The legend shown is that of the key under the point. (60, 30) is key 1. A point on no key and
// key 6, which lies beyond the two-entry legend list, both give an empty string.
TEST(KeyLegend, ShownOverAKeyOnly) {
    Machine m;
    test::setupRig(m, 3);
    m.model.aKeyLegends = {"SIN", "COS"};
    EXPECT_EQ(updateKeyLegend(m, 60, 30), "COS");
    EXPECT_EQ(updateKeyLegend(m, 1, 1), "");
    EXPECT_EQ(updateKeyLegend(m, 60, 70), "");   // key 6 has no legend
}

}  // namespace
}  // namespace orv

// The render gate, blinking, low-battery forms, program letters and the colour choice.
#include <gtest/gtest.h>

#include "core/Switches.h"
#include "display/DisplayColour.h"
#include "display/DisplayRender.h"
#include "display/DisplayText.h"
#include "display/ProgramLetterHooks.h"
#include "display/ProgramLetters.h"
#include "files/TextList.h"
#include "support/DisplayRig.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

// A picture counts as blank only if it equals blankImage exactly.
bool isBlank(const Machine& m) { return m.display.dispImage == m.display.blankImage; }

struct GateCase {
    const char* name;
    int type;
    void (*arrange)(Machine&);
    bool painted;
};

TEST(RenderGate, BlanksOrPaints) {
    // Each arrange runs before the display is shown. The HP-19C ignores bPowerOffClicked and goes
    // dark only at switch position 0. The HP-10 stays dark in print mode 2 but not in mode 1. A
    // blink phase that is on paints even with the display off, and HP-01 option state 2 keeps the
    // display lit where state 1 does not.
    const GateCase cases[] = {
        {"lit", 3, [](Machine&) {}, true},
        {"power off", 3, [](Machine& m) { m.cpu.bPowerOn = false; }, false},
        {"display off", 3, [](Machine& m) { m.cpu.bDisplayOn = false; }, false},
        {"off clicked, not yet off", 15, [](Machine& m) { m.keys.switches.bPowerOffClicked = true; }, false},
        {"HP-19C at OFF", 2, [](Machine& m) { m.cpu.iSwitchPos = 0; }, false},
        {"HP-19C off clicked means nothing", 2, [](Machine& m) { m.keys.switches.bPowerOffClicked = true; }, true},
        {"HP-10 print only", 1, [](Machine& m) { m.cpu.iPrintMode = 2; }, false},
        {"HP-10 display and print", 1, [](Machine& m) { m.cpu.iPrintMode = 1; }, true},
        {"blink phase off", 3, [](Machine& m) { startBlink(m); }, false},
        {"blink phase on, display off", 3,
         [](Machine& m) { startBlink(m); m.display.bBlink = true; m.cpu.bDisplayOn = false; }, true},
        {"HP-01 watch display dark", 0, [](Machine& m) { m.display.bHP01display = false; }, false},
        {"HP-01 option state 1", 0, [](Machine& m) { m.cpu.bDisplayOn = false; m.display.iHP1option_ON = 1; }, false},
        {"HP-01 option keeps it lit", 0,
         [](Machine& m) { m.cpu.bDisplayOn = false; m.display.iHP1option_ON = 2; }, true},
    };
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        c.arrange(m);
        test::show(m, "08888888888888", "00000000000000");
        EXPECT_EQ(!isBlank(m), c.painted) << c.name;
        // The change flag is cleared whether the display was painted or blanked.
        EXPECT_FALSE(m.bDisplayChange) << c.name;
    }
}

TEST(RenderGate, HeldWhileANoteIsShown) {
    // bMsgPause_29C, or iH_Key 39 or 40, holds rendering. The unary + turns each captureless
    // lambda into a plain function pointer, so the list has one element type.
    for (auto arrange : {+[](Machine& m) { m.hooks.bMsgPause_29C = true; }, +[](Machine& m) { m.hooks.iH_Key = 39; },
                         +[](Machine& m) { m.hooks.iH_Key = 40; }}) {
        Machine m;
        test::setupRig(m, 8);
        arrange(m);
        m.bDisplayChange = true;
        EXPECT_FALSE(renderDisplay(m));
        EXPECT_TRUE(m.bDisplayChange);   // still due when the note goes
        EXPECT_TRUE(isBlank(m));
    }
}

TEST(RenderGate, NothingDueNothingDrawn) {
    Machine m;
    test::setupRig(m, 3);
    m.bDisplayChange = false;
    // With no change due, renderDisplay returns false.
    EXPECT_FALSE(renderDisplay(m));
}

TEST(RenderGate, BlankDisplayKeepsTheLastTextAndPowerOffForgetsIt) {
    Machine m;
    test::setupRig(m, 3);
    test::show(m, "01500000000000", "21022222222222");
    EXPECT_EQ(displayText(m), "1.5");
    m.cpu.bDisplayOn = false;
    test::show(m, "07700000000000", "21022222222222");
    EXPECT_EQ(displayText(m), "1.5");
    m.cpu.bPowerOn = false;
    onPowerChanged(m);
    EXPECT_EQ(displayText(m), "???");
}

TEST(Blink, TickInvertsThePhase) {
    Machine m;
    test::setupRig(m, 0);
    // The HP-01 shows data register 0, so A and B need no setup here.
    m.cpu.aRAM[0] = test::hexRegister("00012345678000");
    startBlink(m);
    // The phase starts off, so the first tick paints, the second blanks, and ticks after stopBlink
    // change nothing.
    blinkTick(m);
    EXPECT_FALSE(isBlank(m));
    blinkTick(m);
    EXPECT_TRUE(isBlank(m));
    stopBlink(m);
    blinkTick(m);   // a stopped clock does not tick
    EXPECT_TRUE(isBlank(m));
}

TEST(LowBattery, WoodstockDotsEveryCellButThePoint) {
    Machine m;
    test::setupRig(m, 3);
    toggleLowBattery(m);
    test::show(m, "01500000000000", "21022222222222");   // 1.5, p = 1
    const Rgb pen = displayPen(m);
    for (int k = 0; k < 12; ++k) {
        // Woodstock cells are 15 apart with the dot at x + 8, row 9. Cell 1 holds the point of
        // 1.5, so it gets no dot.
        const bool dot = m.display.dispImage.pixel(k * 15 + 8, 9) == pen;
        EXPECT_EQ(dot, k != 1) << "cell " << k;
    }
}

TEST(LowBattery, Hp29KeepsItsPointAndGetsTheBatteryInput) {
    Machine m;
    test::setupRig(m, 8);
    const LowBatteryResult r = toggleLowBattery(m);
    EXPECT_FALSE(r.turboModeEnabled);
    EXPECT_TRUE(m.cpu.bLowBattery);
    test::show(m, "01500000000000", "29022222222222");
    const Rgb pen = displayPen(m);
    // The only lit pixel at the dot spot is the point in cell 1; cell 0 stays dark, unlike the
    // Woodstock case.
    EXPECT_EQ(m.display.dispImage.pixel(1 * 15 + 8, 9), pen);
    EXPECT_NE(m.display.dispImage.pixel(0 * 15 + 8, 9), pen);
}

TEST(LowBattery, ClassicDotsEveryCellAndHp01DimsItsPen) {
    Machine m;
    test::setupRig(m, 15);
    toggleLowBattery(m);
    test::show(m, "00000000000000", "99999999999999");
    const Rgb pen = displayPen(m);
    // Classic cells are 13 apart with the dot at x + 3. All 15 cells get one, including cells
    // blanked by B.
    for (int k = 0; k < 15; ++k) EXPECT_EQ(m.display.dispImage.pixel(k * 13 + 3, 9), pen) << k;

    Machine w;
    test::setupRig(w, 0);
    toggleLowBattery(w);
    // The HP-01 low-battery state shows as a dimmer red pen.
    EXPECT_EQ(displayPen(w), rgb(176, 0, 0));
}

TEST(LowBattery, Hp67ShowsItsLampOnly) {
    Machine m;
    test::setupRig(m, 22);
    m.bDisplayChange = false;
    const LowBatteryResult r = toggleLowBattery(m);
    EXPECT_TRUE(r.hp67LampVisible);
    EXPECT_FALSE(m.bDisplayChange);
    // The HP-67 sets its lamp flag without asking for a redraw; the second toggle reports turbo
    // mode enabled.
    EXPECT_TRUE(toggleLowBattery(m).turboModeEnabled);
}

TEST(ProgramLetters, Hp25StepFromM1) {
    Machine m;
    test::setupRig(m, 5);
    // The list is indexed by the step's code byte, so code 0x41 draws "1".
    m.display.pgmTexts.assign(256, "");
    m.display.pgmTexts[0x41] = "1";
    togglePgmLetters(m);
    // Switch position 2 is where letters show; 572 uses 3 to stay outside that mode.
    m.cpu.iSwitchPos = 2;
    m.cpu.regM = test::hexRegister("00000000001000");     // step n = 1
    m.cpu.aRAM[9] = test::hexRegister("41000000000000");  // its code at digits 13, 12
    test::show(m, "01500000000000", "21022222222222");
    const Rgb pen = displayPen(m);
    const int x = 13 * 4 + 6 * 13;   // one letter, right-aligned in seven cells
    EXPECT_EQ(m.display.dispImage.pixel(x + 5, 2), pen);   // "1": segment b
    EXPECT_NE(m.display.dispImage.pixel(x, 3), pen);       // not f
    // Drawing uses up the request, so it is not repeated on the next render.
    EXPECT_EQ(m.display.letters.iPgmTextIdx, -1);          // state reset after drawing
    EXPECT_FALSE(m.display.letters.bShowText);
}

TEST(ProgramLetters, NotShownWithoutTheOptionOrOutsideProgramMode) {
    for (bool option : {false, true}) {
        Machine m;
        test::setupRig(m, 5);
        m.display.pgmTexts.assign(256, "8888888");
        if (option) togglePgmLetters(m);
        m.cpu.iSwitchPos = option ? 3 : 2;
        m.cpu.regM = test::hexRegister("00000000001000");
        test::show(m, "00000000000000", "22222222222222");
        EXPECT_TRUE(isBlank(m)) << option;
    }
}

TEST(ProgramLetters, IndexOutsideTheListDrawsNothingAndResets) {
    Machine m;
    test::setupRig(m, 22);
    m.display.pgmTexts = {"A", "B"};
    m.display.letters.iPgmTextIdx = 7;
    m.hooks.bRandom_1 = true;
    // Index 7 is past the two-item list. Nothing is drawn, the index resets, bRandom_1 is cleared
    // and iFileError19C is set to 15.
    drawProgramLetters(m, displayPen(m));
    EXPECT_TRUE(isBlank(m));
    EXPECT_EQ(m.display.letters.iPgmTextIdx, -1);
    EXPECT_FALSE(m.hooks.bRandom_1);
    EXPECT_EQ(m.hooks.iFileError19C, 15);
}

TEST(ProgramLetters, Hp19ExtensionFunctionKeyCodes) {
    Machine m;
    test::setupRig(m, 2);
    m.hooks.aFFnCode = 12;
    // With aFFnCode 12, the hook writes that fixed pattern into A and 2 into C[10].
    programLetterHook(m, ExecHook::BExchangeC19C, 224);
    EXPECT_EQ(m.cpu.regA, test::hexRegister("0000F16F16F53F"));
    EXPECT_EQ(m.cpu.regC[10], 2);
    EXPECT_EQ(m.hooks.aFFnCode, 0);   // "PGM Letters" not checked
}

TEST(ProgramLetters, Hp67DisplayToggleShowsStoredStep) {
    Machine m;
    // The rig gets 64 data registers so that aRAM[61] exists.
    test::setupRig(m, 22, -1, 64);
    m.hooks.bPgmLetters = true;
    m.cpu.aStatus[11] = true;
    m.cpu.aRAM[61][1] = 3;
    // With bPgmLetters and status bit 11 set, the toggle shows letters while digit 1 of aRAM[61]
    // is nonzero and hides them when it is 0.
    programLetterHook(m, ExecHook::DisplayToggle, 115);
    EXPECT_TRUE(m.display.letters.bShowText);
    m.cpu.aRAM[61][1] = 0;
    programLetterHook(m, ExecHook::DisplayToggle, 115);
    EXPECT_FALSE(m.display.letters.bShowText);
}

TEST(ProgramLetters, LetterFilePerModel) {
    test::TempFolder dir;
    ASSERT_TRUE(writeTextList(dir.file("pgtxs25.dat"), {"STO", "RCL"}));
    Machine m;
    test::setupRig(m, 6);   // the HP-25C shares the HP-25's letters
    // Type 6 loads the file named for the HP-25.
    EXPECT_TRUE(loadProgramLetters(m, dir.path()));
    EXPECT_EQ(m.display.pgmTexts, (TextList{"STO", "RCL"}));
    Machine missing;
    test::setupRig(missing, 8);
    missing.display.pgmTexts = {"old"};
    // A missing file returns false and clears the old list rather than keeping it. Type 3 asks for
    // no file, so it succeeds with an empty list.
    EXPECT_FALSE(loadProgramLetters(missing, dir.path()));
    EXPECT_TRUE(missing.display.pgmTexts.empty());
    Machine none;
    test::setupRig(none, 3);
    EXPECT_TRUE(loadProgramLetters(none, dir.path()));
    EXPECT_TRUE(none.display.pgmTexts.empty());
}

TEST(Message, ElevenCellsFromX13) {
    Machine m;
    test::setupRig(m, 22);
    std::array<uint8_t, 11> patterns{};
    patterns[0] = 0x02;   // segment b of the first cell
    drawMessage(m, patterns);
    const Rgb pen = displayPen(m);
    // The first cell starts at x 13. Segment b sits at x + 6 over rows 1..5, so row 6 stays dark.
    EXPECT_EQ(m.display.dispImage.pixel(13 + 6, 1), pen);
    EXPECT_EQ(m.display.dispImage.pixel(13 + 6, 5), pen);
    EXPECT_NE(m.display.dispImage.pixel(13 + 6, 6), pen);
}

TEST(ColourChoice, PreselectsTheCurrentSwatch) {
    EXPECT_EQ(DisplayColourChoice(2588671).selected(), 3);   // orange
    EXPECT_EQ(DisplayColourChoice(65535).selected(), 1);     // yellow
    EXPECT_EQ(DisplayColourChoice(12345).selected(), 0);     // none matches: red
    DisplayColourChoice c(255);
    c.select(2);
    // Index 9 is out of range, so 2 stays selected, and 65280 is green.
    c.select(9);   // ignored
    EXPECT_EQ(c.selectedColour(), 65280);

    Machine m;
    test::setupRig(m, 3);
    // The pen is given as a Windows colour number.
    applyPenColour(m, 65280);
    EXPECT_EQ(displayPen(m), rgb(0, 255, 0));
}

TEST(Hp01Option, OnlyTheWatchKeepsItsDisplayLit) {
    Machine w;
    test::setupRig(w, 0);
    // The option reaches state 2 only on type 0; type 3 stays at 0.
    toggleHp01DisplayOption(w);
    EXPECT_EQ(w.display.iHP1option_ON, 2);
    Machine m;
    test::setupRig(m, 3);
    toggleHp01DisplayOption(m);
    EXPECT_EQ(m.display.iHP1option_ON, 0);
}

}  // namespace
}  // namespace orv

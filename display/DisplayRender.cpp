/*
 * Redraws a machine's display picture. It makes the canvas match the type's blank size, erases it,
 * and decides whether the display is dark. If not, it decodes the registers, paints each code,
 * then adds radix marks, low-power dots, the park dot and program letters. Each option toggle sets
 * bDisplayChange before calling renderDisplay, which returns at once while that mark is clear.
 * Blinking flips bBlink on each tick while the timer flag is set, and the dark test hides the off
 * half.
 */
#include "display/DisplayRender.h"

#include "core/Machine.h"
#include "core/Switches.h"
#include "display/BlankDisplay.h"
#include "display/DisplayDecode.h"
#include "display/DisplayPaint.h"
#include "display/ProgramLetterSources.h"
#include "display/ProgramLetters.h"

namespace orv {

namespace {

// The pen colour, in 0x00BBGGRR form, for type 0 under low power.
constexpr WinColor kLowBatteryHp01Pen = 176;

// Rebuilds the blank picture only when the type's mask size changed. The display picture is reset
// to the blank when its size no longer matches, so later blits line up with it.
void ensureCanvas(Machine& m) {
    auto& d = m.display;
    const MaskSize size = maskSizeFor(m.iCalcType);
    if (d.blankImage.width() != size.width || d.blankImage.height() != size.height)
        d.blankImage = makeBlankDisplay(size);
    if (d.dispImage.width() != size.width || d.dispImage.height() != size.height) d.dispImage = d.blankImage;
}

bool displayIsDark(const Machine& m) {
    const auto& cpu = m.cpu;
    const auto& d = m.display;
    const int type = m.iCalcType;
    // With iConMem set, type 2 is dark at switch position 0 and other types at the power switch's
    // off position. Otherwise every type except 0 uses the power switch test.
    if (m.calc().iConMem != 0) {
        if (type == 2 ? cpu.iSwitchPos == 0 : powerSwitchAtOff(m)) return true;
    } else if (type != 0 && powerSwitchAtOff(m)) {
        return true;
    }
    if (type == 1 && cpu.iPrintMode == 2) return true;
    // With blinking on, the off half is dark. Without it, the display is dark when it, the power
    // or bHP01display is off, unless iHP1option_ON is 2.
    if (d.bBlinkTimer && !d.bBlink) return true;
    if (!d.bBlinkTimer && d.iHP1option_ON < 2 && (!cpu.bDisplayOn || !cpu.bPowerOn || !d.bHP01display))
        return true;
    return false;
}

bool isHp25(int type) { return type == 5 || type == 6; }

// Looks up the step code from the model's own registers and arms the letters.
void evaluateLetterSource(Machine& m) {
    // A negative step code leaves the letters as they were.
    const int code = programStepCode(m);
    if (code >= 0) {
        m.display.letters.iPgmTextIdx = code;
        m.display.letters.bShowText = true;
    }
}

void paintAfterDigits(Machine& m, const DecodedDisplay& dec, Rgb pen) {
    auto& d = m.display;
    auto& canvas = d.dispImage;
    const int type = m.iCalcType;
    const LayoutGeometry& g = geometryOf(dec.layout);
    const bool letters = m.hooks.bPgmLetters;

    // Spice: a low-power dot at the top left, the radix mark p cells from the left, and for types
    // 11, 12, 13, 17 and 18 the program letters.
    if (dec.layout == DisplayLayout::Spice) {
        if (d.bLowPower) canvas.fillRect(3, 3, 5, 5, pen);
        if (dec.p > 0) drawRadixMark(m, dec.p * g.pitch, false);
        if (letters && (type == 11 || type == 12 || type == 13 || type == 17 || type == 18))
            evaluateLetterSource(m);
    }
    // For types 5, 6 and 8, bShowText is cleared first and set again only when a step code is
    // found.
    if (letters && (isHp25(type) || type == 8)) {
        d.letters.bShowText = false;
        evaluateLetterSource(m);
    }
    if (d.letters.bShowText) drawProgramLetters(m, pen);

    // On Woodstock, low power (except on type 8) puts a radix mark on every cell but the point's.
    // The other layouts go on to the cell dots instead.
    if (dec.layout == DisplayLayout::Woodstock) {
        if (d.bLowPower && type != 8) {
            for (int k = 0; k < 12; ++k)
                if (k != dec.p) drawRadixMark(m, k * g.pitch, false);
        } else if (dec.p > 0) {
            drawRadixMark(m, dec.p * g.pitch, false);
        }
        return;
    }
    const int last = m.cpu.iLastDigit;
    // On the remaining layouts, low power lights a dot in each of the first cells: 13 for type 1,
    // otherwise iLastDigit + 2. E.g. iLastDigit 11 gives 13 dots. bParkProgram adds one dot in the
    // cell after the last digit.
    if (d.bLowPower && type != 22 && type != 0 && type != 2 && type != 8 && !isHp25(type)) {
        const int cells = type == 1 ? 13 : last + 2;
        for (int k = 0; k < cells; ++k) paintCellDot(canvas, k * g.pitch, 9, pen);
    }
    if (d.bParkProgram) paintCellDot(canvas, (last + 1) * g.pitch, 9, pen);
}

}  // namespace

void setupDisplayForModel(Machine& m) {
    auto& d = m.display;
    // Always builds a fresh blank and copies it into the display picture, and stops blinking.
    // bHP01display starts false only for type 0, and bDisplayChange makes the next render draw.
    d.blankImage = makeBlankDisplay(maskSizeFor(m.iCalcType));
    d.dispImage = d.blankImage;
    d.bBlinkTimer = false;
    d.bBlink = false;
    d.bHP01display = m.iCalcType != 0;
    d.iHP1option_ON = (m.iCalcType == 0 && d.bHp01DisplayOption) ? 1 : 0;
    m.bDisplayChange = true;
}

Rgb displayPen(const Machine& m) {
    // Under low power, type 0 uses its own low-battery colour instead of penColor.
    if (m.iCalcType == 0 && m.display.bLowPower) return winColorToRgb(kLowBatteryHp01Pen);
    return winColorToRgb(m.display.penColor);
}

void eraseDisplay(Machine& m, int x) {
    ensureCanvas(m);
    eraseFrom(m.display.dispImage, m.display.blankImage, x);
}

void drawRadixMark(Machine& m, int x, bool comma) {
    // On Spice models the European setting swaps period and comma.
    if (m.calc().bSpice && m.display.bEuropean) comma = !comma;
    const LayoutGeometry& g = geometryOf(layoutFor(m.iCalcType, m.model.desc.iKeyLayout));
    paintRadixMark(m.display.dispImage, x, comma, g, displayPen(m));
}

bool renderDisplay(Machine& m) {
    const auto& h = m.hooks;
    // Returns false without drawing while bMsgPause_29C is set, nothing changed, or iH_Key is 39
    // or 40.
    if (h.bMsgPause_29C || !m.bDisplayChange || h.iH_Key == 39 || h.iH_Key == 40) return false;
    eraseDisplay(m, 0);
    // The mark is cleared before the dark test, so a dark display counts as drawn: the picture is
    // erased and true is returned.
    m.bDisplayChange = false;
    if (displayIsDark(m)) return true;

    const Rgb pen = displayPen(m);
    const DecodedDisplay dec = decodeDisplay(m);
    // The text is refreshed only when a lit frame is drawn, so sDisplayText keeps its last value
    // while the display is dark.
    m.display.sDisplayText = decodedText(dec);

    const LayoutGeometry& g = geometryOf(dec.layout);
    // Cell k starts at x = k * pitch, e.g. with pitch 13 the fourth cell starts at x 39.
    for (size_t k = 0; k < dec.codes.size(); ++k)
        paintCode(m.display.dispImage, static_cast<int>(k) * g.pitch, dec.codes[k], g.w, pen);
    paintAfterDigits(m, dec, pen);
    return true;
}

// Eleven patterns at a 13-pixel pitch starting at x 13, with segment length 6 and height 12, and
// bit 7 masked off. This paints straight onto the picture and leaves bDisplayChange alone.
void drawMessage(Machine& m, const std::array<uint8_t, 11>& patterns) {
    eraseDisplay(m, 0);
    const Rgb pen = displayPen(m);
    for (size_t i = 0; i < patterns.size(); ++i)
        paintSegments(m.display.dispImage, 13 + static_cast<int>(i) * 13, patterns[i] & 0x7F, 6, 12, pen);
}

void startBlink(Machine& m) {
    m.display.bBlinkTimer = true;
    m.display.bBlink = false;
}

void stopBlink(Machine& m) { m.display.bBlinkTimer = false; }

// Each tick flips the blink half and forces a redraw, and the dark test blanks the off half.
void blinkTick(Machine& m) {
    if (!m.display.bBlinkTimer) return;
    m.display.bBlink = !m.display.bBlink;
    m.bDisplayChange = true;
    renderDisplay(m);
}

void setEuropeanMode(Machine& m, bool european) {
    m.display.bEuropean = european;
    m.bDisplayChange = true;
    renderDisplay(m);
}

void togglePgmLetters(Machine& m) {
    m.hooks.bPgmLetters = !m.hooks.bPgmLetters;
    resetProgramLetters(m);
    m.bDisplayChange = true;
    renderDisplay(m);
}

void toggleHp01DisplayOption(Machine& m) {
    auto& d = m.display;
    d.bHp01DisplayOption = !d.bHp01DisplayOption;
    // Only the watch has a display of its own to keep lit; on the other models the
    // state would light a display the microcode has switched off.
    d.iHP1option_ON = (d.bHp01DisplayOption && m.iCalcType == 0) ? 2 : 0;
    m.bDisplayChange = true;
    renderDisplay(m);
}

LowBatteryResult toggleLowBattery(Machine& m) {
    auto& d = m.display;
    d.bLowPower = !d.bLowPower;
    const LowBatteryResult result{!d.bLowPower, d.bLowPower};
    // The flag flips for every type, and the result is built from the new state before this early
    // return.
    if (m.iCalcType == 22) return result;   // the HP-67 shows its lamp picture instead
    // Types 2 and 8 also copy the state into the CPU's bLowBattery.
    if (m.iCalcType == 2 || m.iCalcType == 8) m.cpu.bLowBattery = d.bLowPower;
    m.bDisplayChange = true;
    renderDisplay(m);
    return result;
}

}  // namespace orv

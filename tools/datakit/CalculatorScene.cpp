/*
 * Draws a front picture of a calculator model from its type number. faceLayout gives the geometry
 * and familyColours the colours of the face family. drawCalculator paints the body, an optional
 * face plate, the band, the display window, switches, keys and model name in that order, each
 * layer over the earlier ones. SceneOptions choose whether the face shows, where the power knob
 * sits and whether keys look pressed. Key rectangles come from the geometry faceGeometry picks,
 * shifted into picture coordinates where needed, and are paired by index with keyboardLabels.
 */
#include "CalculatorScene.h"

#include <algorithm>
#include <cctype>

#include "KeyLabels.h"
#include "display/BlankDisplay.h"
#include "display/FaceDrawing.h"
#include "display/PixelFont.h"
#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

const Rgb kSilver = rgb(178, 180, 184);
const Rgb kKnob = rgb(205, 205, 210);

// Dark, and any value not listed, falls through to the same dark grey.
Rgb keyBody(KeyColour c) {
    switch (c) {
        case KeyColour::Light: return rgb(214, 212, 204);
        case KeyColour::Blue: return rgb(58, 108, 176);
        case KeyColour::Gold: return rgb(222, 150, 46);
        case KeyColour::ShiftBlue: return rgb(76, 140, 212);
        case KeyColour::Grey: return rgb(92, 88, 84);
        case KeyColour::Brown: return rgb(120, 84, 48);
        case KeyColour::Dark: break;
    }
    return rgb(52, 52, 56);
}

// Only light and gold keys get dark ink; every other colour gets near-white.
Rgb legendColour(KeyColour c) {
    return c == KeyColour::Light || c == KeyColour::Gold ? rgb(8, 8, 10) : rgb(244, 244, 240);
}

// The dark window around the display and the blank display glass inside it.
void drawDisplayWindow(Canvas& c, const FaceLayout& l) {
    const int left = l.displayLeft, top = l.displayTop;
    const int right = left + l.displayWidth, bottom = top + l.displayHeight;
    // The window reaches 6 pixels past the display on each side and 5 above and below; the blank
    // glass fills the display rectangle exactly.
    fillRoundRect(c, left - 6, top - 5, right + 6, bottom + 5, 3, rgb(14, 12, 12));
    frameRoundRect(c, left - 6, top - 5, right + 6, bottom + 5, 3, rgb(70, 70, 74));
    c.blit(makeBlankDisplay({l.displayWidth, l.displayHeight}), left, top);
}

void drawPowerSwitch(Canvas& c, const FaceLayout& l, Knob knob, Rgb text) {
    if (!l.hasPowerSwitch) return;
    const Rect& off = l.offSwitch;
    const Rect& on = l.onSwitch;
    // The words stand apart over the slot's halves, however narrow the halves are.
    drawText(c, off.right - 2 - textWidth("OFF"), off.top - 8, "OFF", text);
    drawText(c, on.left + 2, on.top - 8, "ON", text);
    // One dark slot runs from the off half's left edge to the on half's right edge, with a
    // one-pixel groove at the off half's mid-height.
    fillRoundRect(c, off.left, off.top, on.right, on.bottom, 2, rgb(12, 12, 12));
    c.fillRect(off.left + 3, (off.top + off.bottom) / 2, on.right - 3, (off.top + off.bottom) / 2 + 1, rgb(40, 40, 40));
    if (knob == Knob::None) return;
    const Rect& half = knob == Knob::Off ? off : on;
    // The knob is inset two pixels into the chosen half, with grip ridges every 3 pixels and a
    // darker bottom edge.
    const int kl = half.left + 2, kr = half.right - 2, kt = half.top + 2, kb = half.bottom - 2;
    fillRoundRect(c, kl, kt, kr, kb, 1, kKnob);
    for (int x = kl + 3; x < kr - 2; x += 3) c.fillRect(x, kt + 1, x + 1, kb - 1, shade(kKnob, 0.7));
    c.fillRect(kl, kb - 1, kr, kb, shade(kKnob, 0.6));
}

void drawModeSwitchArea(Canvas& c, const FaceLayout& l) {
    const Rect& a = l.modeSwitchArea;
    // A zero or negative width means the layout has no mode switch.
    if (a.width() <= 0) return;
    fillRoundRect(c, a.left, a.top, a.right, a.bottom, 2, rgb(18, 18, 18));
    frameRoundRect(c, a.left, a.top, a.right, a.bottom, 2, rgb(64, 64, 66));
}

void drawKeys(Canvas& c, int type, const std::vector<KeyRect>& rects, bool pressed) {
    const KeyboardLabels labels = keyboardLabels(type);
    const bool tiny = faceGeometry(type) == KeyGeometry::G28;
    // Single-character legends are drawn large when every such key has room for it,
    // so that a keyboard's digits all come out the same size.
    bool roomForLarge = true;
    // Only keys with labels are checked. One single-character key under 21 wide or 19 tall makes
    // every single-character legend small.
    for (size_t i = 0; i < rects.size() && i < labels.keys.size(); ++i)
        if (characterCount(labels.keys[i].legend) == 1)
            roomForLarge = roomForLarge && rects[i].bottom - rects[i].top >= 19 && rects[i].right - rects[i].left >= 21;
    for (size_t i = 0; i < rects.size(); ++i) {
        const KeyRect& r = rects[i];
        const KeyLabel label = i < labels.keys.size() ? labels.keys[i] : KeyLabel{};
        const CapFace f = drawKeyCap(c, r.left, r.top, r.right + 1, r.bottom + 1, keyBody(label.colour), pressed,
                                     rgb(8, 8, 8));
        // "%" and "#" stay small even when there is room.
        const bool big = roomForLarge && characterCount(label.legend) == 1 && label.legend != "%" && label.legend != "#";
        const int scale = big ? 2 : 1;
        Rgb ink = legendColour(label.colour);
        if (pressed) ink = shade(ink, 0.8);
        // G28 keys put multi-character legends above the key instead of on the cap; single
        // characters still go on the cap, and above or below texts are never drawn.
        if (tiny && characterCount(label.legend) > 1) {
            // The watch's keys are too small for words: they are printed above the key.
            drawTextCentred(c, r.left - 6, r.top - 9, r.right + 7, r.top - 2, label.legend, labels.aboveColour);
            continue;
        }
        drawTextCentred(c, f.left, f.top, f.right, f.bottom, label.legend, ink, scale);
        if (tiny) continue;
        if (!label.above.empty())
            drawTextCentred(c, r.left - 6, r.top - 9, r.right + 7, r.top - 2, label.above, labels.aboveColour);
        if (!label.below.empty())
            drawTextCentred(c, r.left - 6, r.bottom + 2, r.right + 7, r.bottom + 9, label.below, labels.belowColour);
    }
}

void drawBody(Canvas& c, const FaceLayout& l, const FamilyColours& col) {
    const int w = c.width(), h = c.height();
    // The watch family gets a strap with ridges every 12 pixels, a banded case and the maker's
    // name on the case, but no full-picture body.
    if (l.family == "What") {
        // A wrist instrument: the strap, then the gold case around the dial.
        c.fillRect(70, 0, w - 70, h, rgb(40, 34, 28));
        for (int y = 6; y < h; y += 12) c.fillRect(72, y, w - 72, y + 1, rgb(54, 46, 38));
        fillRoundRect(c, 24, 60, w - 24, h - 24, 28, col.band);
        frameRoundRect(c, 24, 60, w - 24, h - 24, 28, shade(col.band, 0.6));
        fillRoundRect(c, 36, 74, w - 36, h - 36, 18, col.body);
        drawTextCentred(c, 36, 84, w - 36, 91, "HEWLETT·PACKARD", shade(col.band, 1.1));
        return;
    }
    fillRoundRect(c, 3, 3, w - 3, h - 3, 12, col.body);
    frameRoundRect(c, 3, 3, w - 3, h - 3, 12, shade(col.body, 1.6));
}

// The band around the display with the maker's name under the display; on the
// printing models also the printer recess above it.
void drawBand(Canvas& c, const FaceLayout& l, const FamilyColours& col) {
    if (l.family == "What") return;
    const int w = c.width();
    // The printing families get a fixed recess from y 6 to 174, a band just around the display,
    // and the maker's name 20 pixels above the foot.
    if (l.family == "PWst" || l.family == "PMtn") {
        // The printer's recess with the paper slot; the maker's name goes to the foot,
        // the switch row lying right under the display.
        fillRoundRect(c, 34, 6, w - 34, 174, 4, rgb(22, 22, 24));
        c.fillRect(38, 0, w - 38, 4, rgb(10, 10, 10));
        frameRoundRect(c, 34, 6, w - 34, 174, 4, rgb(90, 90, 92));
        const int top = l.displayTop - 8, bottom = l.displayTop + l.displayHeight + 6;
        fillRoundRect(c, 10, top, w - 10, bottom, 5, col.band);
        c.fillRect(14, top + 1, w - 14, top + 2, shade(col.band, 1.25));
        drawText(c, 22, c.height() - 20, "HEWLETT·PACKARD", rgb(190, 192, 196));
        return;
    }
    // Other families' band runs from y 10 to 17 pixels below the display, with the maker's name 8
    // pixels below it.
    const int bandBottom = l.displayTop + l.displayHeight + 17;
    fillRoundRect(c, 10, 10, w - 10, bandBottom, 6, col.band);
    c.fillRect(14, 11, w - 14, 12, shade(col.band, 1.25));
    drawText(c, l.displayLeft - 4, l.displayTop + l.displayHeight + 8, "HEWLETT·PACKARD", col.text);
}

void drawFacePlate(Canvas& c, const FaceLayout& l, const FamilyColours& col) {
    const Rect& f = l.face;
    fillRoundRect(c, f.left, f.top, f.right, f.bottom, 6, col.plate);
    frameRoundRect(c, f.left, f.top, f.right, f.bottom, 6, shade(col.plate, 1.7));
}

void drawModelName(Canvas& c, int type, const FaceLayout& l, const FamilyColours& col) {
    const std::string name = modelName(type);
    // Only the Spic family prints the name in its band colour.
    const Rgb ink = l.family == "Spic" ? col.band : rgb(190, 192, 196);
    if (l.family == "What") {
        drawTextCentred(c, 36, 97, c.width() - 36, 104, name, shade(col.band, 1.1));
    } else if (l.hasFace) {
        drawText(c, l.face.right - 10 - textWidth(name, 2), l.face.bottom - 18, name, ink, 2);
    } else {
        drawText(c, c.width() - 20 - textWidth(name, 2), c.height() - 24, name, ink, 2);
    }
}

}  // namespace

std::string modelName(int type) {
    // The menu caption without its variant ("HP35 Red Dot", "HP80 Patent"); the
    // types without a menu entry by their code.
    std::string name = calcModel(type).sMenuCaption;
    // A caption "HP12x Test" gives "12x" and then "HP-12X"; a caption with no space keeps
    // everything after "HP". Captions not starting with "HP" use sCalcCode instead.
    if (name.rfind("HP", 0) == 0) name = name.substr(2, name.find(' ') == std::string::npos ? std::string::npos : name.find(' ') - 2);
    else name = calcModel(type).sCalcCode;
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return "HP-" + name;
}

FamilyColours familyColours(const std::string& family) {
    // Any family not listed, including an empty name, gets the last set, with silver as its fourth
    // colour.
    if (family == "What") return {rgb(226, 226, 228), rgb(34, 28, 24), rgb(30, 26, 22), rgb(204, 168, 86), rgb(240, 220, 170)};
    if (family == "Spic") return {rgb(226, 226, 228), rgb(34, 32, 30), rgb(22, 22, 22), rgb(186, 158, 104), rgb(36, 30, 20)};
    if (family == "Wstk") return {rgb(226, 226, 228), rgb(30, 30, 32), rgb(24, 24, 26), rgb(150, 152, 156), rgb(30, 30, 30)};
    if (family == "PWst" || family == "PMtn")
        return {rgb(226, 226, 228), rgb(66, 58, 52), rgb(40, 36, 34), rgb(160, 150, 138), rgb(34, 30, 26)};
    return {rgb(226, 226, 228), rgb(24, 24, 26), rgb(34, 34, 37), kSilver, rgb(30, 30, 32)};
}

KeyGeometry faceGeometry(int type) {
    // Type 14 is checked before its family, so it always gets RedDot.
    if (type == 14) return KeyGeometry::RedDot;
    const std::string family = calcModel(type).sFaceFamily;
    if (family == "What") return KeyGeometry::G28;
    if (family == "PMtn") return KeyGeometry::G10;
    if (family == "PWst") return KeyGeometry::G19;
    if (family == "Wstk") return KeyGeometry::G30;
    if (family == "Spic") return KeyGeometry::G31;
    return KeyGeometry::Default;
}

std::vector<KeyRect> keyRectsOnPicture(int type) {
    const KeyGeometry g = faceGeometry(type);
    std::vector<KeyRect> rects = keyRects(g);
    // The default geometry and the printing models' are already in picture coordinates.
    if (g == KeyGeometry::Default || g == KeyGeometry::G10 || g == KeyGeometry::G19) return rects;
    const FaceLayout l = faceLayout(type);
    for (KeyRect& r : rects) {
        r.left += l.face.left;
        r.right += l.face.left;
        r.top += l.face.top;
        r.bottom += l.face.top;
    }
    return rects;
}

Canvas drawCalculator(int type, const SceneOptions& o) {
    const FaceLayout l = faceLayout(type);
    const FamilyColours col = familyColours(l.family);
    Canvas c(l.pictureWidth, l.pictureHeight, col.window);
    drawBody(c, l, col);
    // The face shows only when both the option asks for it and the layout has one.
    const bool faceShown = o.withFace && l.hasFace;
    if (faceShown) drawFacePlate(c, l, col);
    drawBand(c, l, col);
    drawDisplayWindow(c, l);
    const Rgb switchText = rgb(200, 200, 204);
    // The switch row lies on the family picture where the face does not reach it.
    const bool switchOnFace = l.hasFace && l.offSwitch.top - 9 >= l.face.top;
    if (faceShown || !switchOnFace) drawPowerSwitch(c, l, o.knob, switchText);
    // Keys and the mode switch belong to the face: they are drawn when the face shows, or when the
    // layout has no face at all.
    if (faceShown || !l.hasFace) {
        drawModeSwitchArea(c, l);
        drawKeys(c, type, keyRectsOnPicture(type), o.keysPressed);
    }
    // The watch carries its name on the case, outside its face.
    if (faceShown || !l.hasFace || l.family == "What") drawModelName(c, type, l, col);
    return c;
}

}  // namespace orv::datakit

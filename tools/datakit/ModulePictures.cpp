#include "ModulePictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

// Placeholder sizes: the face fills most of the 268 x 514 picture area.
constexpr int kFaceWidth = 240, kFaceHeight = 470;
constexpr int kMiniWidth = kFaceWidth / 2, kMiniHeight = kFaceHeight / 2;
constexpr int kSwitchWidth = 30, kSwitchHeight = 12;

struct Palette {
    Rgb body, band, key, text;
};

Palette familyPalette(int type) {
    const std::string family = calcModel(type).sFaceFamily;
    if (family == "What") return {rgb(196, 160, 72), rgb(60, 50, 30), rgb(120, 96, 40), rgb(250, 240, 210)};
    if (family == "Spic") return {rgb(28, 28, 30), rgb(176, 140, 64), rgb(70, 70, 74), rgb(240, 220, 160)};
    if (family == "Wstk") return {rgb(38, 38, 40), rgb(168, 168, 172), rgb(80, 80, 84), rgb(240, 240, 240)};
    if (family == "PWst") return {rgb(70, 56, 44), rgb(150, 130, 110), rgb(100, 84, 70), rgb(240, 230, 220)};
    if (family == "PMtn") return {rgb(72, 72, 78), rgb(190, 190, 196), rgb(110, 110, 118), rgb(250, 250, 250)};
    return {rgb(32, 32, 36), rgb(150, 150, 158), rgb(60, 60, 66), rgb(235, 235, 240)};   // Clas
}

// A 3 x 5 font for the captions; unknown characters are left blank.
const char* glyph(char c) {
    static const std::array<std::pair<char, const char*>, 28> font{{
        {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"}, {'3', "111001111001111"},
        {'4', "101101111001001"}, {'5', "111100111001111"}, {'6', "111100111101111"}, {'7', "111001010010010"},
        {'8', "111101111101111"}, {'9', "111101111001111"}, {'A', "010101111101101"}, {'B', "110101110101110"},
        {'C', "111100100100111"}, {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
        {'H', "101101111101101"}, {'I', "111010010010111"}, {'K', "101101110101101"}, {'M', "101111111101101"},
        {'N', "110101101101101"}, {'O', "111101101101111"}, {'P', "111101111100100"}, {'R', "110101110101101"},
        {'S', "111100111001111"}, {'T', "111010010010010"}, {'-', "000000111000000"}, {'U', "101101101101111"},
    }};
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [ch, bits] : font)
        if (ch == u) return bits;
    return nullptr;
}

void drawText(Canvas& c, int x, int y, int scale, const std::string& text, Rgb colour) {
    for (char ch : text) {
        if (const char* bits = glyph(ch))
            for (int i = 0; i < 15; ++i)
                if (bits[i] == '1') {
                    const int px = x + (i % 3) * scale, py = y + (i / 3) * scale;
                    c.fillRect(px, py, px + scale, py + scale, colour);
                }
        x += 4 * scale;
    }
}

int textWidth(const std::string& text, int scale) { return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale; }

void drawCentred(Canvas& c, int y, int scale, const std::string& text, Rgb colour) {
    drawText(c, (c.width() - textWidth(text, scale)) / 2, y, scale, text, colour);
}

void frame(Canvas& c, int left, int top, int right, int bottom, Rgb colour) {
    c.line(left, top, right - 1, top, colour);
    c.line(left, bottom - 1, right - 1, bottom - 1, colour);
    c.line(left, top, left, bottom - 1, colour);
    c.line(right - 1, top, right - 1, bottom - 1, colour);
}

// Face and miniature: body, caption band with the model code, display window and a
// field of keys. The miniature shows the keys pressed (darker) at half size.
Canvas drawFace(int type, bool pressed, int width, int height) {
    const Palette p = familyPalette(type);
    Canvas c(width, height, p.body);
    frame(c, 0, 0, width, height, p.band);
    const int band = height / 10;
    c.fillRect(2, 2, width - 2, band, p.band);
    const int scale = std::max(1, band / 10);
    drawCentred(c, (band - 5 * scale) / 2, scale, std::string("HP") + calcModel(type).sCalcCode, p.body);
    const int displayTop = band + height / 40;
    const int displayBottom = displayTop + height / 12;
    c.fillRect(width / 12, displayTop, width - width / 12, displayBottom, rgb(40, 8, 8));
    const int rows = 8, cols = 5;
    const int fieldTop = displayBottom + height / 20, fieldBottom = height - height / 30;
    const int cellW = (width - width / 6) / cols, cellH = (fieldBottom - fieldTop) / rows;
    const Rgb key = pressed ? p.body : p.key;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const int left = width / 12 + k * cellW, top = fieldTop + r * cellH;
            c.fillRect(left + 2, top + 2, left + cellW - 2, top + cellH - 2, key);
            frame(c, left + 2, top + 2, left + cellW - 2, top + cellH - 2, p.band);
        }
    return c;
}

Canvas drawBackPanel(int type) {
    const Palette p = familyPalette(type);
    Canvas c(kFaceWidth, kFaceHeight, p.body);
    frame(c, 0, 0, kFaceWidth, kFaceHeight, p.band);
    c.fillRect(30, 150, kFaceWidth - 30, 300, p.band);
    drawCentred(c, 180, 6, std::string("HP") + calcModel(type).sCalcCode, p.body);
    drawCentred(c, 240, 4, "BACK", p.body);
    return c;
}

Canvas drawInside(int type) {
    const Palette p = familyPalette(type);
    Canvas c(kFaceWidth, kFaceHeight, rgb(24, 96, 48));
    frame(c, 0, 0, kFaceWidth, kFaceHeight, p.band);
    for (int chip = 0; chip < 6; ++chip) {
        const int left = 30 + (chip % 2) * 100, top = 60 + (chip / 2) * 110;
        c.fillRect(left, top, left + 80, top + 60, rgb(20, 20, 20));
        for (int pin = 0; pin < 8; ++pin) c.fillRect(left + 5 + pin * 9, top - 4, left + 9 + pin * 9, top, rgb(200, 200, 200));
    }
    drawCentred(c, 410, 4, std::string("HP") + calcModel(type).sCalcCode, p.text);
    return c;
}

}  // namespace

Canvas drawModulePicture(int type, const std::string& name) {
    if (name == "HPM") return drawFace(type, true, kMiniWidth, kMiniHeight);
    if (name == "HPF" || name == "HPF2") {
        Canvas face = drawFace(type, false, kFaceWidth, kFaceHeight);
        if (name == "HPF2") face.fillRect(kFaceWidth - 24, 8, kFaceWidth - 14, 18, rgb(220, 30, 30));
        return face;
    }
    if (name == "HPB") return drawBackPanel(type);
    return drawInside(type);
}

Canvas drawSwitchPicture(int type, const std::string& kind) {
    const Palette p = familyPalette(type);
    Canvas c(kSwitchWidth, kSwitchHeight, rgb(10, 10, 10));
    frame(c, 0, 0, kSwitchWidth, kSwitchHeight, p.band);
    const bool on = kind.rfind("HPN", 0) == 0 || kind.rfind("HPP", 0) == 0;
    const int knobLeft = on ? kSwitchWidth / 2 : 2;
    const Rgb knob = kind.rfind("HPP", 0) == 0 ? rgb(60, 170, 220) : p.band;
    c.fillRect(knobLeft, 2, knobLeft + kSwitchWidth / 2 - 2, kSwitchHeight - 2, knob);
    if (kind.size() > 3 && kind.back() == '2') c.fillRect(kSwitchWidth / 2 - 2, 4, kSwitchWidth / 2 + 1, 7, rgb(220, 30, 30));
    return c;
}

}  // namespace orv::datakit

#include "display/SwitchKnobs.h"

#include <algorithm>

#include "display/FaceDrawing.h"
#include "display/PixelFont.h"

namespace orv {

namespace {

struct Place {
    int value, left, top;
    const char* label;
};

// The power switch of the switch library is drawn in the same colours, so that the
// two switches of a face look alike.
const Rgb kSlot = rgb(12, 12, 12);
const Rgb kGroove = rgb(40, 40, 40);
const Rgb kKnob = rgb(205, 205, 210);

// `row` is the top of the slot; -1 takes the row of the end positions. A middle position
// whose picture lies above or below that row still shows its knob in the slot.
SwitchBar bar(SwitchKind kind, std::initializer_list<Place> places, int row = -1) {
    SwitchBar b{kind, {}, {}};
    const int top = row >= 0 ? row : places.begin()->top;
    for (const Place& p : places) {
        const KnobRect knob{p.left, top, p.left + kKnobWidth, top + kKnobHeight};
        const KnobRect click{p.left, std::min(p.top, top), p.left + kKnobWidth, std::max(p.top, top) + kKnobHeight};
        b.places.push_back({p.value, p.left, p.top, p.label, knob, click});
    }
    b.slot = {b.places.front().knob.left, top, b.places.back().knob.right, top + kKnobHeight};
    return b;
}

}  // namespace

std::vector<SwitchBar> switchBars(int type) {
    using K = SwitchKind;
    switch (type) {
        case 1: return {bar(K::Print, {{4, 157, 211, "DSP"}, {1, 186, 223, "ALL"}, {2, 208, 211, "PRT"}})};
        case 2:
            return {bar(K::Mode, {{0, 40, 214, "OFF"}, {2, 63, 224, "PRGM"}, {3, 94, 214, "RUN"}}),
                    bar(K::Print, {{4, 155, 214, "MAN"}, {1, 180, 224, "TRACE"}, {2, 211, 214, "NORM"}})};
        case 3: return {bar(K::Mode, {{3, 126, 75, "DEG"}, {2, 183, 75, "RAD"}})};
        case 4: return {bar(K::Mode, {{2, 120, 75, "BEGIN"}, {3, 184, 75, "END"}})};
        case 5: case 6: case 8: return {bar(K::Mode, {{2, 119, 75, "PRGM"}, {3, 183, 75, "RUN"}})};
        case 11: case 12: case 13: return {bar(K::Mode, {{2, 133, 138, "PRGM"}, {3, 191, 138, "RUN"}})};
        // Two pixels up, so that the slot clears the legends over the top key row.
        case 16: return {bar(K::Mode, {{3, 130, 139, "BEGIN"}, {2, 191, 139, "END"}}, 137)};
        case 17: case 18: return {bar(K::Mode, {{2, 134, 137, "BEGIN"}, {3, 190, 137, "END"}})};
        case 20: return {bar(K::Mode, {{1, 129, 107, "TIMER"}, {2, 164, 98, "PRGM"}, {3, 200, 107, "RUN"}})};
        case 21: case 22: return {bar(K::Mode, {{2, 133, 77, "W/PRGM"}, {3, 208, 77, "RUN"}})};
        default: return {};
    }
}

void drawSwitchBar(Canvas& c, const SwitchBar& b, int current, Rgb labelColour) {
    const KnobRect& s = b.slot;
    fillRoundRect(c, s.left, s.top + 1, s.right, s.bottom - 1, 2, kSlot);
    const int mid = (s.top + s.bottom) / 2;
    c.fillRect(s.left + 4, mid, s.right - 4, mid + 1, kGroove);
    const size_t last = b.places.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const SwitchPlace& p = b.places[i];
        // The end words stand flush with the slot's ends, as over the power switch, so
        // that the words of a three-position switch keep apart.
        const int width = textWidth(p.label);
        const int x = i == 0 ? s.left : i == last ? s.right - width : (p.knob.left + p.knob.right - width) / 2;
        drawText(c, x, s.top - 8, p.label, labelColour);
        if (p.value != current) continue;
        // A ridged knob, lit from above with its shadow below.
        const int kl = p.knob.left + 2, kr = p.knob.right - 2, kt = p.knob.top + 3, kb = p.knob.bottom - 3;
        fillRoundRect(c, kl, kt, kr, kb, 1, kKnob);
        c.fillRect(kl + 1, kt, kr - 1, kt + 1, shade(kKnob, 1.2));
        for (int x = kl + 3; x < kr - 2; x += 3) c.fillRect(x, kt + 1, x + 1, kb - 1, shade(kKnob, 0.7));
        c.fillRect(kl, kb - 1, kr, kb, shade(kKnob, 0.6));
    }
}

}  // namespace orv

#pragma once
// The mode and print slide switches of the calculators that have them (DEG/RAD,
// BEGIN/END, PRGM/RUN, TIMER/PRGM/RUN, W/PRGM-RUN, the printers' mode switches): where
// each switch and its positions lie on the calculator picture, and the picture of the
// switch itself, a dark slot with the position words above it and a ridged knob.
// The power switch is part of the switch-picture library and not drawn here.
#include <vector>

#include "core/Switches.h"
#include "display/Canvas.h"

namespace orv {

// The size of a position picture; the knob is drawn inside it.
inline constexpr int kKnobWidth = 22;
inline constexpr int kKnobHeight = 14;

struct KnobRect {
    int left, top, right, bottom;   // right/bottom exclusive
};

struct SwitchPlace {
    int value;            // iSwitchPos or iPrintMode
    int left, top;        // the position picture, calculator-picture coordinates
    const char* label;    // the word printed over the position
    KnobRect knob;        // where the knob stands at this position
    KnobRect clickArea;   // the position picture joined with its knob
};

struct SwitchBar {
    SwitchKind kind;                  // Mode or Print
    KnobRect slot;                    // the slot the knob slides in
    std::vector<SwitchPlace> places;  // in face order, left to right
};

// The mode and print switches of a type, in calculator-picture coordinates (the
// positions given on the face of the models with one, and on the calculator picture
// of the HP-10 and HP-19C, which are both the same plane). Empty for the others.
std::vector<SwitchBar> switchBars(int type);

// Draws the slot, the position words (in `labelColour`) and the knob at the place whose
// value is `current`; no knob when no place has that value.
void drawSwitchBar(Canvas& c, const SwitchBar& bar, int current, Rgb labelColour);

}  // namespace orv

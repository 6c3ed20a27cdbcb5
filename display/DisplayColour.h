#pragma once
// The "Display LED Color" choice: four swatches with radio buttons; confirming makes the
// chosen colour the pen colour and redraws.
#include "display/DisplayState.h"

namespace orv {

struct Machine;

inline constexpr int kSwatchCount = 4;
inline constexpr WinColor kSwatchColours[kSwatchCount] = {255, 65535, 65280, 2588671};   // red, yellow, green, orange

class DisplayColourChoice {
public:
    // Opening pre-selects the swatch of the current colour, red when none matches.
    explicit DisplayColourChoice(WinColor current);
    int selected() const { return selected_; }
    void select(int swatch);               // a radio button; out-of-range swatches are ignored
    WinColor selectedColour() const { return kSwatchColours[selected_]; }

private:
    int selected_ = 0;
};

int swatchOf(WinColor colour);   // -1 when no swatch has it

// Confirm: the colour becomes penColor and the display is redrawn.
void applyPenColour(Machine& m, WinColor colour);

}  // namespace orv

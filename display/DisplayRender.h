#pragma once
// The renderer: decodes the display registers and paints them over the family's blank
// display picture, and the display options that change what it paints.
#include <array>
#include <cstdint>

#include "display/Canvas.h"

namespace orv {

struct Machine;

// Sizes the canvas to the type's blank picture and resets the per-model display state
// (blink clock stopped, the HP-01's watch display dark, its display option armed).
void setupDisplayForModel(Machine& m);

// Redraws the display when a redraw is due (bDisplayChange) and the gate allows it.
// Returns true when the canvas was repainted (possibly blank).
bool renderDisplay(Machine& m);

// The segment colour of the current model.
Rgb displayPen(const Machine& m);

// Copies the blank picture from column x onward onto the canvas (0 clears it all).
void eraseDisplay(Machine& m, int x);

// A period (or comma) right of the cell at x; the European Spice mode swaps the two.
void drawRadixMark(Machine& m, int x, bool comma);

// An 11-character program-note message: one 7-segment pattern per cell (bit 0 = a ...
// bit 6 = g), cells from x = 13 with a pitch of 13. No decimal points.
void drawMessage(Machine& m, const std::array<uint8_t, 11>& patterns);

// Blink clock: started by the HP-01's display operations with the phase off, stopped
// by display-off, the end of the watch display time, a click on the face and every
// model switch. A tick inverts the phase and redraws.
void startBlink(Machine& m);
void stopBlink(Machine& m);
void blinkTick(Machine& m);

// Option commands.
void setEuropeanMode(Machine& m, bool european);   // "European" / "Standard"
void togglePgmLetters(Machine& m);
void toggleHp01DisplayOption(Machine& m);

struct LowBatteryResult {
    bool turboModeEnabled;    // "Turbo Mode" may be used only while the mark is clear
    bool hp67LampVisible;     // the HP-67's separate low-power lamp picture
};
LowBatteryResult toggleLowBattery(Machine& m);

}  // namespace orv

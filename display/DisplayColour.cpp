/*
 * Finds a colour among the four swatches and keeps the dialog's selection in range. On confirm it
 * stores the pen colour, sets bDisplayChange and redraws. The change mark must be set before
 * renderDisplay, which otherwise returns without drawing.
 */
#include "display/DisplayColour.h"

#include "core/Machine.h"
#include "display/DisplayRender.h"

namespace orv {

int swatchOf(WinColor colour) {
    for (int i = 0; i < kSwatchCount; ++i)
        if (kSwatchColours[i] == colour) return i;
    return -1;
}

DisplayColourChoice::DisplayColourChoice(WinColor current) {
    const int s = swatchOf(current);
    selected_ = s < 0 ? 0 : s;
}

void DisplayColourChoice::select(int swatch) {
    if (swatch >= 0 && swatch < kSwatchCount) selected_ = swatch;
}

void applyPenColour(Machine& m, WinColor colour) {
    m.display.penColor = colour;
    m.bDisplayChange = true;
    renderDisplay(m);
}

}  // namespace orv

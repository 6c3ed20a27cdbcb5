#pragma once
// The pixel primitives of the display: seven-segment glyphs, dots, radix and comma
// marks, and erasing back to the blank picture.
#include <cstdint>

#include "display/Canvas.h"
#include "display/DisplayLayout.h"
#include "display/DisplayState.h"

namespace orv {

// Windows colour number (0x00BBGGRR) to a canvas colour.
Rgb winColorToRgb(WinColor c);

// A line from (x0, y0) up to but not including (x1, y1).
void lineTo(Canvas& c, int x0, int y0, int x1, int y1, Rgb pen);

// Lit segments (bit 0 = a ... bit 6 = g) of a cell starting at x, segment length w,
// height h.
void paintSegments(Canvas& c, int x, uint8_t segments, int w, int h, Rgb pen);

// The 2 x 2 dot of a stand-alone point: rows top and top + 1, columns x+3 and x+4.
void paintCellDot(Canvas& c, int x, int top, Rgb pen);

// One display character code in the cell at x (H = 2w); codes above 128 first get
// their comma mark.
void paintCode(Canvas& c, int x, int code, int w, Rgb pen);

// The comma mark of a comma-marked digit, right of the cell at x, at row 11.
void paintDigitComma(Canvas& c, int x, Rgb pen);

// A period (or a comma) just right of the cell at x, at the layout's radix row.
void paintRadixMark(Canvas& c, int x, bool comma, const LayoutGeometry& g, Rgb pen);

// Copies the blank picture from column x to its right edge onto the canvas.
void eraseFrom(Canvas& c, const Canvas& blank, int x);

}  // namespace orv

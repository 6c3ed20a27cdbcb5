/*
 * Draws display glyphs onto a canvas with lines that exclude their end point: segments,
 * stand-alone dots, comma and radix marks. It also restores regions from the blank picture.
 * paintCode is the entry for one character code: it draws the comma first, then dots for 'P' and
 * 'C' or segments for the rest.
 */
#include "display/DisplayPaint.h"

#include <cstdlib>

#include "display/DisplayCodes.h"

namespace orv {

// The low byte is red, e.g. 255 is pure red and 65280 pure green.
Rgb winColorToRgb(WinColor c) { return rgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

void lineTo(Canvas& c, int x0, int y0, int x1, int y1, Rgb pen) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Unlike Canvas::line, the loop stops before plotting the end point, so a zero-length line
    // draws nothing and a run from x + 1 to x + w covers x + 1..x + w - 1.
    while (x0 != x1 || y0 != y1) {
        c.setPixel(x0, y0, pen);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// With w the segment length: a is at row 0, g at row w and d at row h; b and c run on column x +
// w, and e and f on column x. a and d also plot one pixel at column x. E.g. with w 5 and h 10, b
// covers rows 1..4 and c rows 6..9.
void paintSegments(Canvas& c, int x, uint8_t s, int w, int h, Rgb pen) {
    if (s & kSegA) { lineTo(c, x + 1, 0, x + w, 0, pen); c.setPixel(x, 1, pen); }
    if (s & kSegB) lineTo(c, x + w, 1, x + w, w, pen);
    if (s & kSegC) lineTo(c, x + w, w + 1, x + w, h, pen);
    if (s & kSegD) { lineTo(c, x + 1, h, x + w, h, pen); c.setPixel(x, h - 1, pen); }
    if (s & kSegE) lineTo(c, x, w + 1, x, h, pen);
    if (s & kSegF) lineTo(c, x, 2, x, w, pen);
    if (s & kSegG) lineTo(c, x + 1, w, x + w, w, pen);
}

void paintCellDot(Canvas& c, int x, int top, Rgb pen) { c.fillRect(x + 3, top, x + 5, top + 2, pen); }

void paintDigitComma(Canvas& c, int x, Rgb pen) {
    lineTo(c, x + 9, 11, x + 11, 11, pen);
    lineTo(c, x + 9, 12, x + 11, 12, pen);
    lineTo(c, x + 10, 12, x + 8, 17, pen);
}

void paintCode(Canvas& c, int x, int code, int w, Rgb pen) {
    if (code > kCommaMark) {
        paintDigitComma(c, x, pen);
        code -= kCommaMark;
    }
    // 'P' is a single low dot at row 9, and 'C' is a colon of dots at rows 3 and 9.
    if (code == 'P') {
        paintCellDot(c, x, 9, pen);
    } else if (code == 'C') {
        paintCellDot(c, x, 3, pen);
        paintCellDot(c, x, 9, pen);
    } else {
        paintSegments(c, x, codeSegments(code), w, 2 * w, pen);
    }
}

void paintRadixMark(Canvas& c, int x, bool comma, const LayoutGeometry& g, Rgb pen) {
    // Three pixels right of the digit's right-hand segments; on the Spice layout this
    // is where the digit comma mark sits.
    const int left = x + g.w + 3, row = g.radixRow;
    // A 2 x 2 square at the radix row; the comma adds a tail running down and to the left from its
    // lower-right pixel.
    c.fillRect(left, row, left + 2, row + 2, pen);
    if (comma) lineTo(c, left + 1, row + 1, left - 1, row + 6, pen);
}

void eraseFrom(Canvas& c, const Canvas& blank, int x) {
    // Negative x is clamped to 0. For x at or past the right edge, the width blank.width() - x
    // drops to 0 or below and nothing is copied.
    if (x < 0) x = 0;
    c.blit(blank, x, 0, blank.width() - x, blank.height(), x, 0);
}

}  // namespace orv

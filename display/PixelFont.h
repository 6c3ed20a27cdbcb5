#pragma once
// A small proportional bitmap font for the captions and key legends painted on the
// calculator pictures: printable ASCII plus the few symbols calculator keyboards use.
// Text is UTF-8; a character the font lacks is drawn as an open box so that a missing
// glyph shows instead of vanishing. Glyphs are 7 pixels high, scaled by whole factors.
#include <string>
#include <string_view>

#include "display/Canvas.h"

namespace orv {

inline constexpr int kFontHeight = 7;

// Width in pixels of `text` at `scale`, one pixel (times scale) between characters.
int textWidth(std::string_view text, int scale = 1);

// Number of characters drawn (combining marks not counted).
int characterCount(std::string_view text);

// Draws `text` with its top-left corner at (x, y); returns the x after the last glyph.
int drawText(Canvas& c, int x, int y, std::string_view text, Rgb colour, int scale = 1);

// Centres `text` in the rectangle [left, right) x [top, bottom).
void drawTextCentred(Canvas& c, int left, int top, int right, int bottom, std::string_view text, Rgb colour,
                     int scale = 1);

}  // namespace orv

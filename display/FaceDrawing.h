#pragma once
// Drawing helpers for the calculator pictures: colour shading, rounded panels and
// keys with a bevel.
#include "display/Canvas.h"

namespace orv {

// `c` scaled towards black (factor < 1) or white (factor > 1), channel by channel.
Rgb shade(Rgb c, double factor);
// The mix of two colours, `t` = 0 gives `a`, 1 gives `b`.
Rgb mix(Rgb a, Rgb b, double t);

// A filled rectangle [left, right) x [top, bottom) with its corners cut by `radius`.
void fillRoundRect(Canvas& c, int left, int top, int right, int bottom, int radius, Rgb colour);
// One-pixel outline of the same shape.
void frameRoundRect(Canvas& c, int left, int top, int right, int bottom, int radius, Rgb colour);

// A key cap over [left, right) x [top, bottom): a dark well, a rounded cap lit from
// above, darker below. Pressed, the cap sinks by two pixels into its well and darkens.
// Returns the rectangle of the cap's top face, where the legend goes.
struct CapFace {
    int left, top, right, bottom;
};
CapFace drawKeyCap(Canvas& c, int left, int top, int right, int bottom, Rgb body, bool pressed, Rgb well);

}  // namespace orv

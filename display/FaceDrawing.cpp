/*
 * Implements colour shading and mixing and rounded shapes, all painted with Canvas::fillRect one
 * row at a time. fillRoundRect and frameRoundRect share inset to cut the corners diagonally.
 * drawKeyCap layers a well, a skirt, the cap and one-pixel edge strips to give a bevel.
 */
#include "display/FaceDrawing.h"

#include <algorithm>

namespace orv {

namespace {
// Extracts one 8-bit channel; shifts 16, 8 and 0 give the channels in the order rgb() takes them.
int channel(Rgb c, int shift) { return static_cast<int>((c >> shift) & 255); }
// Rounds to nearest and clamps, so shaded or mixed values never wrap past 0 or 255.
int clamp255(double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); }

// How far row y of a rounded shape is cut in from each side.
int inset(int y, int top, int bottom, int radius) {
    // Distance from the nearer end row decides the cut: top 0, bottom 10, radius 3 cuts row 0 by
    // 3, row 1 by 2, row 2 by 1 and rows 3 to 6 by 0.
    const int fromEdge = std::min(y - top, bottom - 1 - y);
    return fromEdge >= radius ? 0 : radius - fromEdge;
}
}  // namespace

Rgb shade(Rgb c, double factor) {
    // Below 1 each channel is scaled down; above 1 it moves that fraction of its remaining
    // distance to 255, so factor 1.5 takes 100 to 178.
    auto f = [&](int v) { return factor <= 1.0 ? clamp255(v * factor) : clamp255(v + (255 - v) * (factor - 1.0)); };
    return rgb(f(channel(c, 16)), f(channel(c, 8)), f(channel(c, 0)));
}

Rgb mix(Rgb a, Rgb b, double t) {
    // Linear per channel; a t outside 0..1 extrapolates and is then clamped.
    auto m = [&](int shift) { return clamp255(channel(a, shift) * (1 - t) + channel(b, shift) * t); };
    return rgb(m(16), m(8), m(0));
}

void fillRoundRect(Canvas& c, int left, int top, int right, int bottom, int radius, Rgb colour) {
    for (int y = top; y < bottom; ++y) {
        const int in = inset(y, top, bottom, radius);
        c.fillRect(left + in, y, right - in, y + 1, colour);
    }
}

void frameRoundRect(Canvas& c, int left, int top, int right, int bottom, int radius, Rgb colour) {
    // An empty or inverted rectangle draws nothing.
    if (right - left < 1 || bottom - top < 1) return;
    for (int y = top; y < bottom; ++y) {
        const int in = inset(y, top, bottom, radius);
        if (y == top || y == bottom - 1) {
            c.fillRect(left + in, y, right - in, y + 1, colour);
        } else {
            // Each side run reaches the largest inset of this row and its neighbours, so the
            // diagonal corner edge stays joined between rows instead of breaking into separate
            // dots.
            const int prev = inset(y - 1 < top ? top : y - 1, top, bottom, radius);
            const int next = inset(y + 1 >= bottom ? bottom - 1 : y + 1, top, bottom, radius);
            const int reach = std::max({in, prev, next});
            c.fillRect(left + in, y, left + std::max(in + 1, reach), y + 1, colour);
            c.fillRect(right - std::max(in + 1, reach), y, right - in, y + 1, colour);
        }
    }
}

CapFace drawKeyCap(Canvas& c, int left, int top, int right, int bottom, Rgb body, bool pressed, Rgb well) {
    fillRoundRect(c, left, top, right, bottom, 3, well);
    const int sink = pressed ? 2 : 0;
    const Rgb cap = pressed ? shade(body, 0.72) : body;
    // Unpressed, the cap ends two pixels above the well's inner bottom to leave the skirt visible;
    // pressed, it starts two lower and covers the skirt.
    const int l = left + 1, r = right - 1, t = top + 1 + sink, b = bottom - 1 - (pressed ? 0 : 2);
    // The skirt below the cap, then the cap itself with a lit upper edge.
    fillRoundRect(c, l, t, r, std::max(t + 1, b + (pressed ? 0 : 2)), 2, shade(cap, 0.55));
    fillRoundRect(c, l, t, r, b, 2, cap);
    // Lit top row, lighter left and darker right edge make the bevel; a pressed cap gets a weaker
    // highlight.
    c.fillRect(l + 2, t, r - 2, t + 1, shade(cap, pressed ? 1.1 : 1.35));
    c.fillRect(l, t + 2, l + 1, b - 2, shade(cap, 1.15));
    c.fillRect(r - 1, t + 2, r, b - 2, shade(cap, 0.8));
    // The cap shrunk by one pixel on each side, inside the edge strips.
    return {l + 1, t + 1, r - 1, b - 1};
}

}  // namespace orv

/*
 * Drawing on a row-major pixel vector, where pixel (x, y) sits at y * width + x. Each drawing
 * operation clips to the canvas, so callers may pass coordinates outside it.
 */
#include "display/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace orv {

// Negative sizes become 0, and assign sets every pixel to fill, so resizing discards the old
// picture.
void Canvas::resize(int width, int height, Rgb fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Canvas::fillRect(int left, int top, int right, int bottom, Rgb c) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right) return;   // wholly left or right of the canvas once clipped
    // A rectangle wholly above or below the canvas needs no separate test, since top >= bottom
    // skips this loop.
    for (int y = top; y < bottom; ++y)
        std::fill(pixels_.begin() + static_cast<long>(y) * width_ + left,
                  pixels_.begin() + static_cast<long>(y) * width_ + right, c);
}

// err holds the combined step error, with dy kept negative. Each pass moves x, y or both. E.g.
// (0,0) to (3,1) sets (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        setPixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// Source and destination are checked pixel by pixel, so a block lying partly off either canvas
// copies only the overlap.
void Canvas::blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y) {
        const int ys = sy + y, yd = dy + y;
        if (ys < 0 || ys >= src.height_ || yd < 0 || yd >= height_) continue;
        for (int x = 0; x < w; ++x) {
            const int xs = sx + x, xd = dx + x;
            if (xs < 0 || xs >= src.width_ || xd < 0 || xd >= width_) continue;
            pixels_[static_cast<size_t>(yd) * width_ + xd] = src.pixels_[static_cast<size_t>(ys) * src.width_ + xs];
        }
    }
}

void Canvas::stretchBlit(const Canvas& src, int dx, int dy, int dw, int dh) {
    if (src.empty() || dw <= 0 || dh <= 0) return;
    for (int y = 0; y < dh; ++y) {
        // The source row is y * source height / dh, rounded down and computed in 64 bits; e.g. a
        // 10-row source stretched into 4 rows reads rows 0, 2, 5, 7.
        const int ys = static_cast<int>(static_cast<long long>(y) * src.height_ / dh);
        for (int x = 0; x < dw; ++x) {
            const int xs = static_cast<int>(static_cast<long long>(x) * src.width_ / dw);
            setPixel(dx + x, dy + y, src.pixels_[static_cast<size_t>(ys) * src.width_ + xs]);
        }
    }
}

}  // namespace orv

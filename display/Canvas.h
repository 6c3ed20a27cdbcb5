#pragma once
// The core's picture type: a plain 32-bit pixel buffer that the display, printer and
// face drawing paint on. Qt only shows it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

// 0xAARRGGBB
using Rgb = uint32_t;
inline constexpr Rgb rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
           static_cast<uint32_t>(b & 255);
}

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill = rgb(0, 0, 0)) { resize(width, height, fill); }

    void resize(int width, int height, Rgb fill = rgb(0, 0, 0));
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Pixel access; points outside the canvas are ignored (set) or read as 0 (get).
    void setPixel(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<size_t>(y) * width_ + x] = c;
    }
    Rgb pixel(int x, int y) const {
        return (x >= 0 && y >= 0 && x < width_ && y < height_) ? pixels_[static_cast<size_t>(y) * width_ + x] : 0;
    }

    // Filled rectangle [left, right) x [top, bottom), clipped.
    void fillRect(int left, int top, int right, int bottom, Rgb c);
    // Line from (x0, y0) to (x1, y1), both ends included (Bresenham).
    void line(int x0, int y0, int x1, int y1, Rgb c);
    // Copies a block of `src` to (dx, dy), clipped at both ends.
    void blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    void blit(const Canvas& src, int dx, int dy) { blit(src, 0, 0, src.width_, src.height_, dx, dy); }
    // Nearest-neighbour stretched copy of `src` into the rectangle at (dx, dy) of size dw x dh.
    void stretchBlit(const Canvas& src, int dx, int dy, int dw, int dh);

    const std::vector<Rgb>& pixels() const { return pixels_; }
    std::vector<Rgb>& pixels() { return pixels_; }

    bool operator==(const Canvas& o) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace orv

#pragma once
// Device-independent bitmaps: the pixel format of the bitmap resources in the model
// modules (a DIB without its 14-byte file header) and of .bmp files.
#include <string>
#include <string_view>

#include "display/Canvas.h"

namespace orv {

// Largest picture accepted, per side and in total; anything bigger is refused as
// damaged rather than allocated.
inline constexpr int kDibMaxSide = 16384;
inline constexpr long long kDibMaxPixels = 64LL * 1024 * 1024;

// Decodes a DIB (BITMAPCOREHEADER, BITMAPINFOHEADER or its V4/V5 extensions) or a
// whole .bmp file (starting with "BM") into `out`. Handles 1, 4 and 8 bits per pixel
// with a palette, 16 and 32 bits as BI_RGB or BI_BITFIELDS, 24 bits, bottom-up and
// top-down rows. Compressed, truncated or absurd input gives false with the reason
// in `error` (when given); `out` is then left untouched. Pixels come out opaque.
bool decodeDib(std::string_view bytes, Canvas& out, std::string* error = nullptr);

// A whole 24-bit bottom-up .bmp file (with its file header) of the canvas.
std::string encodeBmp24(const Canvas& picture);

}  // namespace orv

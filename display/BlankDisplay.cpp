#include "display/BlankDisplay.h"

#include <cstdint>

namespace orv {

namespace {
// A fixed integer hash gives the glass its grain; the picture is the same every time.
uint32_t grain(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
}  // namespace

Canvas makeBlankDisplay(MaskSize size) {
    Canvas c(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        // Slightly lighter towards the top edge, like light caught in the filter glass.
        const int shade = y < 2 ? 6 - 2 * y : 0;
        for (int x = 0; x < size.width; ++x) {
            const int n = static_cast<int>(grain(x, y) % 5);   // 0..4
            c.setPixel(x, y, rgb(24 + shade + n, 9 + n / 2, 12 + n / 2));
        }
    }
    return c;
}

}  // namespace orv

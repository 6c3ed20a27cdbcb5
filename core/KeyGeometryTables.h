#pragma once
// The key rectangles of each geometry, built once from their row tables.
#include <vector>

#include "core/KeyGeometry.h"

namespace orv {

const std::vector<KeyRect>& defaultKeyRects();
const std::vector<KeyRect>& defaultPressedPieces();   // in the miniature picture
const std::vector<KeyRect>& geometry10Rects();
const std::vector<KeyRect>& geometry19Rects();
const std::vector<KeyRect>& geometry28Rects();
const std::vector<KeyRect>& geometry31Rects();
const std::vector<KeyRect>& redDotRects();

// Geometry 30 is held as three lists of seven texts, one text per keyboard row.
struct WoodstockLayout {
    std::vector<KeyRect> face;     // hit rectangles on the face picture
    std::vector<KeyRect> pieces;   // pressed-key pieces of the miniature picture
    std::vector<int> dx, dy;       // where each pressed-key picture is laid, relative to its key
};
const WoodstockLayout& woodstockLayout();

// Parses one row text "count top bottom left right ..." and appends its keys;
// false when the text is malformed.
bool appendRowText(const char* text, std::vector<KeyRect>& out);

}  // namespace orv

#pragma once
// The display families: how many cells, their size and pitch, and the blank picture.
namespace orv {

enum class DisplayLayout { Hp10, Hp19, Hp01, Woodstock, Spice, Classic };

struct LayoutGeometry {
    int positions;   // display string length; position 1 is the leftmost cell
    int w;           // segment length in pixels
    int pitch;       // cell width in pixels
    int radixRow;    // top row of the radix mark
};

// The HP-01 by its type, the others by their key-geometry code.
DisplayLayout layoutFor(int type, int keyLayout);
const LayoutGeometry& geometryOf(DisplayLayout layout);

// The key-geometry code a type gets when its description cannot be read.
int defaultKeyLayout(int type);

struct MaskSize {
    int width, height;
};
// The blank picture a type's display is painted over: HP-01 136 x 11, HP-10 and
// HP-19C 186 x 12, types 3..8 178 x 15, every type above 8 191 x 15.
MaskSize maskSizeFor(int type);

}  // namespace orv

/*
 * Chooses a display family from a calculator type and key-geometry code. For each family it gives
 * the cell count, segment length, pitch and radix row, along with the fallback key layout and the
 * blank picture size.
 */
#include "display/DisplayLayout.h"

#include "models/Catalogue.h"

namespace orv {

DisplayLayout layoutFor(int type, int keyLayout) {
    if (type == 0) return DisplayLayout::Hp01;
    switch (keyLayout) {
        case 10: return DisplayLayout::Hp10;
        case 19: return DisplayLayout::Hp19;
        case 30: return DisplayLayout::Woodstock;
        case 31: return DisplayLayout::Spice;
        default: return DisplayLayout::Classic;
    }
}

const LayoutGeometry& geometryOf(DisplayLayout layout) {
    // Static locals keep the returned references valid. Fields are positions, segment length,
    // pitch and radix row; e.g. Spice has 11 cells 15 pixels apart.
    static const LayoutGeometry kHp10{12, 5, 15, 9}, kHp19{13, 5, 15, 9}, kHp01{9, 5, 16, 9},
        kWoodstock{12, 5, 15, 9}, kSpice{11, 6, 15, 11}, kClassic{15, 6, 13, 9};
    switch (layout) {
        case DisplayLayout::Hp10: return kHp10;
        case DisplayLayout::Hp19: return kHp19;
        case DisplayLayout::Hp01: return kHp01;
        case DisplayLayout::Woodstock: return kWoodstock;
        case DisplayLayout::Spice: return kSpice;
        // Classic falls through to the shared return, so any other value also gets the Classic
        // geometry.
        case DisplayLayout::Classic: break;
    }
    return kClassic;
}

int defaultKeyLayout(int type) {
    // The returned codes are the ones layoutFor switches on, so a type whose description cannot be
    // read still lands in its face family's display layout.
    switch (faceFamilyIndex(type)) {
        case 2: return 31;   // Spice
        case 3: return 30;   // Woodstock
        case 4: return 19;   // HP-19C
        case 5: return 10;   // HP-10
        default: return 0;   // Classic face and HP-01
    }
}

MaskSize maskSizeFor(int type) {
    if (type == 0) return {136, 11};
    if (type == 1 || type == 2) return {186, 12};
    if (type >= 3 && type <= 8) return {178, 15};
    return {191, 15};
}

}  // namespace orv

/*
 * Chooses a key geometry for a calculator, finds the key under a click, and works out which
 * picture piece to show while that key is held. All three work from the same rectangle lists in
 * the table accessors. A key index returned by hitTestKey is therefore the index pressedKeyPiece
 * expects for the same geometry.
 */
#include "core/KeyGeometry.h"

#include "core/KeyGeometryTables.h"

namespace orv {

KeyGeometry keyGeometryFor(int type, int keyLayout) {
    // Type 14 takes precedence over any layout code, and unknown layout codes fall back to the
    // default geometry.
    if (type == 14) return KeyGeometry::RedDot;
    switch (keyLayout) {
        case 10: return KeyGeometry::G10;
        case 19: return KeyGeometry::G19;
        case 28: return KeyGeometry::G28;
        case 30: return KeyGeometry::G30;
        case 31: return KeyGeometry::G31;
        default: return KeyGeometry::Default;
    }
}

const std::vector<KeyRect>& keyRects(KeyGeometry g) {
    switch (g) {
        case KeyGeometry::Default: return defaultKeyRects();
        case KeyGeometry::G10: return geometry10Rects();
        case KeyGeometry::G19: return geometry19Rects();
        case KeyGeometry::G28: return geometry28Rects();
        // Geometry 30 has no separate list; its hit rectangles are the face list of the Woodstock
        // layout.
        case KeyGeometry::G30: return woodstockLayout().face;
        case KeyGeometry::G31: return geometry31Rects();
        case KeyGeometry::RedDot: break;
    }
    // RedDot and any value outside the enum both end here.
    return redDotRects();
}

int hitTestKey(KeyGeometry g, int x, int y, int faceLeft, int faceTop) {
    // Default rectangles are in whole-picture coordinates, so the face offset is added first;
    // other geometries are tested in the coordinates received.
    if (g == KeyGeometry::Default) {
        x += faceLeft;
        y += faceTop;
    }
    const bool onBorderHits = g == KeyGeometry::G10;
    const auto& rects = keyRects(g);
    for (size_t i = 0; i < rects.size(); ++i) {
        const KeyRect& r = rects[i];
        // Example: for a key spanning 26..55, x = 26 hits only in geometry 10; the other
        // geometries need x in 27..54.
        const bool inside = onBorderHits ? (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
                                         : (x > r.left && x < r.right && y > r.top && y < r.bottom);
        if (inside) return static_cast<int>(i);
    }
    return -1;
}

PressedKeyPicture pressedKeyPiece(KeyGeometry g, int keyIndex, int faceLeft, int faceTop) {
    PressedKeyPicture p;
    const auto& rects = keyRects(g);
    if (keyIndex < 0 || keyIndex >= static_cast<int>(rects.size())) return p;
    const KeyRect& k = rects[static_cast<size_t>(keyIndex)];
    auto source = [&p](const KeyRect& r, int dx, int dy) {
        p.srcLeft = r.left + dx;
        p.srcTop = r.top + dy;
        p.srcRight = r.right + dx;
        p.srcBottom = r.bottom + dy;
    };
    switch (g) {
        case KeyGeometry::Default:
            source(defaultPressedPieces()[static_cast<size_t>(keyIndex)], 0, 0);
            p.left = k.left - 3;
            p.top = k.top;
            break;
        case KeyGeometry::G10:
            // Geometries 10 and 19 take the piece from the key's own rectangle shifted into
            // miniature coordinates. Example: a geometry-10 key at 26,246 takes its piece from
            // 2,2.
            source(k, -24, -244);
            p.left = k.left;
            p.top = k.top + 1;
            break;
        case KeyGeometry::G19:
            source(k, -19, -243);
            p.left = k.left + 1;
            p.top = k.top + 3;
            break;
        case KeyGeometry::G28:
        case KeyGeometry::G31:
            source(k, 0, 0);
            p.left = faceLeft + k.left;
            p.top = faceTop + k.top;
            break;
        case KeyGeometry::G30: {
            const WoodstockLayout& w = woodstockLayout();
            // The piece and the laying offset are indexed by key, which relies on pieces, dx and
            // dy each having one entry per face rectangle.
            source(w.pieces[static_cast<size_t>(keyIndex)], 0, 0);
            p.left = faceLeft + k.left + w.dx[static_cast<size_t>(keyIndex)];
            p.top = faceTop + k.top + w.dy[static_cast<size_t>(keyIndex)];
            break;
        }
        case KeyGeometry::RedDot:
            source(k, 0, 0);
            // Only the Red Dot takes its pressed piece from the face picture instead of the
            // miniature.
            p.fromFace = true;
            p.left = faceLeft + k.left;
            p.top = faceTop + k.top + 1;
            break;
    }
    return p;
}

}  // namespace orv

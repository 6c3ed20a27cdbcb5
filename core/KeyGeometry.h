#pragma once
// The compiled-in key geometries: the rectangle of every key on the face (for hit
// testing) and the piece of a picture the pressed-key picture shows.
#include <vector>

#include "core/KeyboardState.h"

namespace orv {

enum class KeyGeometry { Default, G10, G19, G28, G30, G31, RedDot };

// Type 14 (HP-35 Red Dot) has its own; the others follow their key-geometry code.
KeyGeometry keyGeometryFor(int type, int keyLayout);

struct KeyRect {
    int left, top, right, bottom;
};

// Key rectangles in key-index order, in the coordinates of the picture the geometry
// is tested against (the default geometry: the whole calculator picture).
const std::vector<KeyRect>& keyRects(KeyGeometry g);

// The key index under a point of the picture that received the click, -1 for none.
// The point must lie strictly inside a rectangle (geometry 10: inside or on its
// border); the first key in index order wins. The default geometry first adds the
// face offset, its rectangles being in whole-picture coordinates.
int hitTestKey(KeyGeometry g, int x, int y, int faceLeft = 0, int faceTop = 0);

// The piece of the miniature picture (the face picture for the HP-35 Red Dot) shown
// while the key is down, and where the pressed-key picture is laid. Index out of
// range: a picture off the face.
PressedKeyPicture pressedKeyPiece(KeyGeometry g, int keyIndex, int faceLeft, int faceTop);

}  // namespace orv

/*
 * Draws every bitmap of a model module and of the switch library for one type. Each picture is a
 * region cut out of that type's full calculator scene, and the regions come from the face layout.
 * Faces are cut from a scene with no options set. Miniatures are put together from a scene with
 * every key pressed. Switch pictures come from a scene with the knob set to On or Off. The back
 * and inside pictures are drawn in BackAndInside.
 */
#include "ModulePictures.h"

#include <algorithm>

#include "BackAndInside.h"
#include "CalculatorScene.h"
#include "core/KeyGeometry.h"

namespace orv::datakit {

namespace {

// Right and bottom are exclusive, so left 10 and right 30 give a width of 20. The size is clamped
// at zero, so an inverted rectangle gives an empty canvas rather than a negative size.
Canvas crop(const Canvas& from, int left, int top, int right, int bottom) {
    Canvas c(std::max(0, right - left), std::max(0, bottom - top), rgb(0, 0, 0));
    c.blit(from, left, top, c.width(), c.height(), 0, 0);
    return c;
}

Canvas drawFace(int type) {
    const FaceLayout l = faceLayout(type);
    const Canvas scene = drawCalculator(type, {});
    return crop(scene, l.face.left, l.face.top, l.face.right, l.face.bottom);
}

}  // namespace

Canvas drawMiniature(int type) {
    const FaceLayout l = faceLayout(type);
    SceneOptions pressed;
    pressed.keysPressed = true;
    const Canvas scene = drawCalculator(type, pressed);
    const KeyGeometry g = faceGeometry(type);
    const int keys = static_cast<int>(keyRects(g).size());
    std::vector<PressedKeyPicture> pieces;
    // Starting at 1 keeps the canvas at least 1×1 even when the geometry has no keys.
    int width = 1, height = 1;
    for (int k = 0; k < keys; ++k) {
        const PressedKeyPicture p = pressedKeyPiece(g, k, l.face.left, l.face.top);
        pieces.push_back(p);
        // The src fields here are where a piece is laid in the miniature, and its edges count as
        // included. A piece whose srcRight is 40 therefore needs a width of 41.
        width = std::max(width, p.srcRight + 1);
        height = std::max(height, p.srcBottom + 1);
    }
    // The pieces of geometries 28 and 31 are the face's own rectangles: the miniature
    // is then the whole face with its keys pressed.
    if (g == KeyGeometry::G28 || g == KeyGeometry::G31) {
        width = std::max(width, l.face.width());
        height = std::max(height, l.face.height());
    }
    // The family's plate colour fills the gaps between pieces.
    Canvas mini(width, height, familyColours(l.family).plate);
    // The whole face is copied first so that the key pieces copied after it land on top.
    if (g == KeyGeometry::G28 || g == KeyGeometry::G31) mini.blit(scene, l.face.left, l.face.top, width, height, 0, 0);
    for (const PressedKeyPicture& p : pieces) {
        // Both edges included: the piece is shown whichever way its right and bottom
        // are counted.
        mini.blit(scene, p.left, p.top, p.srcRight - p.srcLeft + 1, p.srcBottom - p.srcTop + 1, p.srcLeft, p.srcTop);
    }
    return mini;
}

Canvas drawModulePicture(int type, const std::string& name) {
    if (name == "HPM") return drawMiniature(type);
    if (name == "HPF" || name == "HPF2") return drawFace(type);
    if (name == "HPB") return drawBackPanel(type);
    // Every name other than the three above, "HPI" included, gives the inside picture.
    return drawInside(type);
}

Canvas drawSwitchPicture(int type, const std::string& kind) {
    const FaceLayout l = faceLayout(type);
    SceneOptions o;
    // This is a prefix test, so "HPP2" matches as well. The trailing "2" changes nothing here
    // beyond the type passed in.
    const bool power = kind.rfind("HPP", 0) == 0;
    o.knob = power ? Knob::On : Knob::Off;
    const Canvas scene = drawCalculator(type, o);
    if (power) return crop(scene, l.powerLeft, l.powerTop, l.onSwitch.right, l.onSwitch.bottom);
    // Any kind that is neither "HPN" nor "HPP", such as "HPO" or "HPO2", takes the off half.
    const Rect& r = kind.rfind("HPN", 0) == 0 ? l.onSwitch : l.offSwitch;
    return crop(scene, r.left, r.top, r.right, r.bottom);
}

}  // namespace orv::datakit

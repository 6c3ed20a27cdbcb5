#pragma once
// The whole calculator picture of a model, drawn in the coordinates of the calculator
// (family) picture: the family background, the face with its keys and legends, the
// display window and the power switch. Every picture of the data kit is this scene
// or a piece of it, so that faces, pressed keys and switch pictures agree pixel for
// pixel where they overlap.
#include <vector>

#include "FaceLayout.h"
#include "core/KeyGeometry.h"
#include "display/Canvas.h"

namespace orv::datakit {

enum class Knob { Off, On, None };

struct SceneOptions {
    bool withFace = true;      // false: the family picture alone
    bool keysPressed = false;  // every key drawn pressed (the miniature's source)
    Knob knob = Knob::Off;     // where the power-switch knob stands
};

// The key geometry a type's face is drawn for.
KeyGeometry faceGeometry(int type);

// The key rectangles of a type in calculator-picture coordinates.
std::vector<KeyRect> keyRectsOnPicture(int type);

Canvas drawCalculator(int type, const SceneOptions& options);

// "HP-35", "HP-19C", ... as printed on the face.
std::string modelName(int type);

// The colours of a family: the window around the body, the body and the face plate.
struct FamilyColours {
    Rgb window, body, plate, band, text;
};
FamilyColours familyColours(const std::string& family);

}  // namespace orv::datakit

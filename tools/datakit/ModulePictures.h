#pragma once
// The pictures packed into the model modules and the switch-picture library, one
// function per kind of library. Faces, miniatures and switch pictures are pieces of
// the model's calculator scene (CalculatorScene.h), so that they fit the key geometry
// tables and the positions of the model records.
#include <string>

#include "display/Canvas.h"

namespace orv::datakit {

// A bitmap of a model module: "HPM" (miniature: every key pressed, each at the piece
// its geometry's pressed-key table names), "HPF" / "HPF2" (face), "HPB" (back panel)
// or "HPI" (inside). `type` is the calculator type the picture is drawn for.
Canvas drawModulePicture(int type, const std::string& name);

// A picture of the switch library, by kind: "HPO" (the off half of the power switch,
// its knob standing at OFF), "HPN" (the on half, empty), "HPP" (the switch with its
// knob at ON, from the power-switch position to the right end of the on half), or
// the same with a trailing "2" (the HP-35 Red Dot).
Canvas drawSwitchPicture(int type, const std::string& kind);

// The miniature of a type: for every key the piece named by its pressed-key table,
// taken from the scene with every key pressed at the place the piece is laid.
Canvas drawMiniature(int type);

}  // namespace orv::datakit

#pragma once
// The pictures packed into the model modules and the switch-picture library. One
// function per kind of library, so that the face generator can take over the drawing
// without touching the DLL builder. For now they are clear placeholders: the face
// family's colours, the model code and a rough key field.
#include <string>

#include "display/Canvas.h"

namespace orv::datakit {

// A bitmap of a model module: "HPM" (miniature), "HPF" / "HPF2" (face), "HPB" (back
// panel) or "HPI" (inside). `type` is the calculator type the picture is drawn for.
Canvas drawModulePicture(int type, const std::string& name);

// A picture of the switch library, by kind: "HPO" (slide switch off), "HPN" (on),
// "HPP" (power switch), or the same with a trailing "2" (the HP-35 Red Dot).
Canvas drawSwitchPicture(int type, const std::string& kind);

}  // namespace orv::datakit

#pragma once
// The pictures of the current model: the family background, and from the model module
// and the switch library the miniature, face and power-switch pictures.
#include <string>

#include "display/Canvas.h"

namespace orv {

struct ModelPictures {
    Canvas family;             // the calculator picture (background)
    int iOldImageIdx = -1;     // face family of `family`; -1 none
    Canvas mini;               // "HPM": the pressed-key pieces
    Canvas face;               // "HPF" ("HPF2" for the HP-35 Red Dot); empty for types 1, 2
    Canvas offSwitch, onSwitch, powerSwitch;   // empty for types 0, 2
};

// Module and switch-library pictures of `type` from `folder`. Empty text on success,
// else the model switch's message. On failure `pictures` keeps what it had.
std::string loadModulePictures(const std::string& folder, int type, ModelPictures& pictures);

// The family picture, unless the family is already loaded. Empty text on success,
// else "PNG: " + family code.
std::string loadFamilyPicture(const std::string& folder, int type, ModelPictures& pictures);

}  // namespace orv

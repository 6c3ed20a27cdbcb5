#pragma once
// Where the switch position pictures lie on the calculator picture, for clicks, hints
// and drawing the knobs.
#include <vector>

#include "core/Switches.h"

namespace orv {

struct Machine;
struct ModelPictures;

struct SwitchArea {
    SwitchKind kind;
    int value;
    const char* hint;
    int left, top, right, bottom;   // calculator-picture coordinates, right/bottom exclusive
};

// Every clickable switch position of the current model.
std::vector<SwitchArea> switchAreas(const Machine& m, const ModelPictures& pictures);

// The area under a point, nullptr when none.
const SwitchArea* switchAreaAt(const std::vector<SwitchArea>& areas, int x, int y);

}  // namespace orv

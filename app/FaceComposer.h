#pragma once
// The calculator picture as the window shows it: family background, face, display,
// switch knobs and the pressed key, composed on one canvas.
#include "display/Canvas.h"

namespace orv {

struct Machine;
struct ModelPictures;

void composeCalculator(const Machine& m, const ModelPictures& pictures, Canvas& out);

}  // namespace orv

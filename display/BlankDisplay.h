#pragma once
// The blank display pictures: a dark, slightly textured window of the family's size.
#include "display/Canvas.h"
#include "display/DisplayLayout.h"

namespace orv {

Canvas makeBlankDisplay(MaskSize size);

}  // namespace orv

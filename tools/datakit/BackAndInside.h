#pragma once
// The back panel ("HPB") and inside view ("HPI") of a model module.
#include "display/Canvas.h"

namespace orv::datakit {

Canvas drawBackPanel(int type);
Canvas drawInside(int type);

}  // namespace orv::datakit

#pragma once
// The model started when the requested one is not available, and recorded as current
// after a failed model switch.
#include <array>

#include "models/Catalogue.h"

namespace orv {

// Which types have a module file (types 0..30).
using ModuleSet = std::array<bool, kCalcTypeCount>;

// The first visible menu model in the fixed preference order, the HP-01 when none is.
int fallbackModel(const ModuleSet& modules);

// The type to start: `requested` when it is a menu type with a module, else the
// fallback; when that has no module either, the first type 0..30 that has one
// (-1 when none has).
int startModel(int requested, const ModuleSet& modules);

}  // namespace orv

#pragma once
// Assembling into the machine that owns the ROM image, its listing and the
// "assembled" mark.
#include <string>
#include <vector>

#include "core/Machine.h"
#include "devtools/Assembler.h"

namespace orv {

// Assembles `source` for the machine's current type and ROM size (from its model
// description) and sets machine.bAssembled from the outcome.
AsmOutcome assembleIntoMachine(Machine& machine, const std::vector<std::string>& source);

}  // namespace orv

#pragma once
// The owner of the long-lived emulation state: what the calculator window keeps for
// the whole run. There is exactly one per running calculator; nothing here is global.
// Each area keeps its own state in its own struct, declared in its own header and
// held here as one member.
#include <string>
#include <vector>

#include "core/CpuState.h"
#include "core/KeyboardState.h"
#include "core/ExecHooks.h"
#include "core/Rng.h"
#include "core/RunState.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"
#include "models/OpCodes.h"
#include "models/RomImage.h"
#include "display/DisplayState.h"

namespace orv {

struct Machine {
    Rng rng;                       // the one generator behind every random choice
    TCpuState cpu;
    RunState run;                  // run mode, requests, pacing, trace (run control)

    // Current model.
    int iCalcType = 15;
    int iNewCalcType = 15;
    TModelDescription model;       // description read at the last model switch

    // Instruction table and ROM image.
    OpCodeTable opCodes;
    RomImage aBreaks;
    std::vector<std::string> asmCodeList;
    bool bAssembled = false;

    // Address of the word being executed (set by the step loop before execution).
    int iPreExecPgmCnt = 0;
    // A redraw of the display is due.
    bool bDisplayChange = false;

    DisplayState display;          // display options, canvas, text and program letters
    KeyboardState keys;            // keys, sticky mode and slide switches

    // Model-hook state of the executor and the main-window fields its hooks use.
    ExecHookState hooks;

    const TcalcModel& calc() const { return calcModel(iCalcType); }
};

}  // namespace orv

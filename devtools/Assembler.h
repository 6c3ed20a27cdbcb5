#pragma once
// The microcode assembler: turns source lines into the ROM image (aBreaks) and its
// listing (asmCodeList). Table-driven: every instruction text comes from the opcode
// table; only labels, org, the jump forms and "delayed select rom " are parsed here.
#include <string>
#include <vector>

#include "models/OpCodes.h"
#include "models/RomImage.h"

namespace orv {

struct AsmTarget {
    int iCalcType = 15;   // catalogue type: gives the opcode column, CPU family and model code
    int iRomSize = 0;     // ROM size in words; the image gets exactly this many entries
};

struct AsmOutcome {
    bool bAssembled = false;
    std::string sMessage;        // what the message box shows; empty on success
    bool bInformation = false;   // an information box rather than an error box
    int iCaretLine = -1;         // source line (from 0) to put the caret on; -1 leaves it
};

// Assembles `source` for `target`. aBreaks is sized to iRomSize and filled (after a
// failure it holds the words encoded so far); asmCodeList gets one listing line per
// ROM address on success and is left empty on failure. bAddrWordNext is the
// executor's "next word is an address word" flag, cleared because the ROM changes.
AsmOutcome AssembleTheFile(const std::vector<std::string>& source, const OpCodeTable& opCodes,
                           const AsmTarget& target, RomImage& aBreaks,
                           std::vector<std::string>& asmCodeList, bool& bAddrWordNext);

}  // namespace orv

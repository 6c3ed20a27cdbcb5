#pragma once
// The instruction table read from the instruction file "OCM.dat".
#include <string>
#include <vector>

namespace orv {

struct TopCodes {
    std::string sHexCode;   // four "~"-terminated opcode columns: HP-01, Classic, Woodstock/Spice, HP-10
    std::string sOpText1;   // source text, matched exactly by the assembler; empty for non-instructions
    std::string sModels;    // "AM" or a run of two-digit model numbers
    std::string sDebugReg;  // debugger hint copied into Tbreaks::tbDebug
    int iOpCode = -1;       // group in bits 8..11, operand in bits 0..7; -1 when not valid hex
};

using OpCodeTable = std::vector<TopCodes>;

}  // namespace orv

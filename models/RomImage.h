#pragma once
// The ROM image: one entry per ROM address, filled by the assembler.
#include <string>
#include <vector>

namespace orv {

struct Tbreaks {
    bool tbIsBreak = false;   // break point on this word
    bool tbAbsGoto = false;   // the 10-bit address word after a two-word conditional
    int tbIndex = -1;         // source line index (from 0); -1 for trailing fillers
    int tbCode = 0;           // operation number (or the target address of an address word)
    int tbHex = 0;            // the 10-bit machine word
    std::string tbDebug;      // register-letter hint for trace lines
};

using RomImage = std::vector<Tbreaks>;

}  // namespace orv

#pragma once
// Decoding of the display registers into one character code per display position,
// as each family's display driver reads them.
#include <string>
#include <vector>

#include "display/DisplayLayout.h"

namespace orv {

struct Machine;

struct DecodedDisplay {
    DisplayLayout layout = DisplayLayout::Classic;
    std::vector<int> codes;   // codes[0] is position 1 (leftmost); 'S' is a blank
    int p = 0;                // 0-based position after which the decimal point stands; 0 none
};

DecodedDisplay decodeDisplay(const Machine& m);

// The plain text of a decoded display: clipboard texts, blanks trimmed at both ends,
// and the decimal point inserted after the digit of p.
std::string decodedText(const DecodedDisplay& d);

}  // namespace orv

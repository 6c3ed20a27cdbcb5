#pragma once
// Keys a model's firmware through orvenbeck-cli run and reads back what it shows.
#include <string>

namespace orv::test {

struct Outcome {
    int code = -1;
    std::string display;   // first line of the output
    std::string state;     // the JSON line
};

// Powers type on, presses the keys (legends or kN tokens) and returns the display.
Outcome pressKeys(int type, const std::string& keys);

// The error display blinks: status bit 5 (aStatus lists S11 first).
bool blinking(const Outcome& r);

}  // namespace orv::test

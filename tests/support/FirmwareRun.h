#pragma once
// Keys a model's firmware through orvenbeck-cli run and reads back what it shows.
#include <gtest/gtest.h>

#include <initializer_list>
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

// A key sequence and the display it must leave (the correctly rounded result).
struct DisplayCase {
    const char* keys;
    const char* display;
};

// Every case runs without an error exit and shows its display, not blinking.
void expectDisplays(int type, std::initializer_list<DisplayCase> cases);

// Tests of the HP-35 firmware; skipped when the program folder has no cal35.pfl.
class Hp35Firmware : public ::testing::Test {
protected:
    void SetUp() override;
    static void expectDisplays(std::initializer_list<DisplayCase> cases) { orv::test::expectDisplays(15, cases); }
};

}  // namespace orv::test

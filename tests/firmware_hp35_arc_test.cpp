// The HP-35 arc functions end to end, one case for every way through them: the
// small angles in fixed point (arc sin and arc tan below 2 10^-3, arc cos whose
// sqrt(1 - v^2) is below it), the vector turned directly or its complement taken,
// the last level of turns left to the division, and the ends of the domain.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"

namespace {

using orv::test::blinking;

class Hp35Arc : public orv::test::Hp35Firmware {};

TEST_F(Hp35Arc, SmallAnglesKeepEveryDigit) {
    expectDisplays({
        {"1 . 5 EEX 3 CHS ARC SIN", "8.59437015 -02"},
        {"1 . 9 9 9 9 9 9 9 CHS EEX 3 CHS ARC SIN", "-1.145916297-01"},
        {"1 . 3 1 5 8 8 6 7 EEX 3 CHS ARC TAN", "7.539471071-02"},
        {"2 CHS EEX 3 CHS ARC TAN", "-1.145914062-01"},
        {"1 EEX 9 9 CHS ARC TAN", "5.729577951-98"},
        // sqrt(1 - v^2) near 1.15 10^-4, 1.4 10^-5: rounded to ten digits first it
        // would be up to three units off here
        {"9 . 9 9 9 9 9 9 9 3 4 EEX 1 CHS ARC COS", "6.5827839  -03"},
        {"9 . 9 9 9 9 9 9 9 9 9 EEX 1 CHS ARC COS", "8.102846845-04"},
    });
}

TEST_F(Hp35Arc, TheThresholdOfTheSmallAnglesJoinsUp) {
    expectDisplays({
        {"2 EEX 3 CHS ARC SIN", "1.145916354-01"},
        {"2 . 0 0 0 0 0 0 1 EEX 3 CHS ARC TAN", "0.114591412"},
        {". 9 9 9 9 9 8 ARC COS", "1.145915781-01"},
    });
}

TEST_F(Hp35Arc, TurnedAnglesAndTheirComplements) {
    expectDisplays({
        {". 0 9 9 5 ARC SIN", "5.710378991"},   // below 5.7 degrees: every level turned
        {". 1 ARC SIN", "5.739170477"},
        {". 0 9 9 5 ARC COS", "84.28962101"},
        {"5 . 1 2 6 4 2 4 0 0 8 EEX 1 CHS ARC COS", "59.16000043"},
        {"9 . 9 9 9 9 9 9 9 9 9 EEX 1 CHS ARC SIN", "89.99918972"},
        {"7 . 0 7 1 0 6 7 8 1 2 CHS EEX 1 CHS ARC SIN", "-45."},
        {"7 . 0 7 1 0 6 7 8 1 2 CHS EEX 1 CHS ARC COS", "135."},
        {"9 . 9 9 9 9 9 9 9 3 4 CHS EEX 1 CHS ARC COS", "179.9934172"},
        {"1 EEX 2 0 CHS ARC COS", "90."},
        {"5 ARC TAN", "78.69006753"},
        {"1 EEX 1 2 ARC TAN", "90."},
        {"1 CHS EEX 9 9 ARC TAN", "-90."},
    });
}

TEST_F(Hp35Arc, EndsOfTheDomain) {
    expectDisplays({
        {"1 ARC SIN", "90."},
        {"1 CHS ARC SIN", "-90."},
        {"1 ARC COS", "0."},
        {"1 CHS ARC COS", "180."},
        {"0 ARC SIN", "0."},
        {"0 ARC COS", "90."},
        {"0 ARC TAN", "0."},
        {"1 ARC TAN", "45."},
        {"7 ENTER . 5 ARC SIN +", "37."},   // the stack above X is kept
    });
    for (const char* keys : {"1 . 0 0 0 0 0 0 0 0 1 ARC COS", "1 . 5 CHS ARC SIN", "1 EEX 5 0 CHS CHS ARC SIN"})
        EXPECT_TRUE(blinking(orv::test::pressKeys(15, keys))) << keys;
}

}  // namespace

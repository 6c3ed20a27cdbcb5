// The HP-35's e^x at the corners of its method: the largest counts of factors, the
// rests whose digit counts carry, the ends of the range (also from x^y, whose
// product can reach 10^102), tiny arguments, and x^y entering with an exponent that
// is a whole multiple of ln 10.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"

namespace {

class Hp35Exp : public orv::test::Hp35Firmware {};

TEST_F(Hp35Exp, LargestCountsAndTheCarriedRest) {
    expectDisplays({
        {"2 . 0 4 6 7 5 3 5 8 9 E^X", "7.742724196"},               // every count near its largest
        {"2 . 2 5 9 0 8 2 7 0 7 CHS EEX 0 2 E^X", "7.749695145-99"},  // and n = -99
        {"8 . 9 9 9 5 EEX 0 3 CHS E^X", "1.009040117"},             // the rest carries to 10^-3
        {"8 . 9 9 9 6 1 EEX 0 4 CHS E^X", "1.000900366"},           // ... to 10^-4
        {"9 . 9 9 9 5 5 EEX 0 4 CHS E^X", "1.001000455"},           // ... to 10^-4 past a 9
        {"2 . 3 0 3 5 8 5 0 4 8 E^X", "10.01000455"},
        {"6 . 9 3 1 4 7 1 8 0 6 EEX 0 1 CHS E^X", "2."},
        {"1 CHS E^X", "3.678794412-01"},
    });
}

TEST_F(Hp35Exp, EndsOfTheRange) {
    expectDisplays({
        {"2 . 3 0 2 5 8 5 0 9 2 EEX 0 2 E^X", "9.999999006 99"},
        {"2 . 3 0 2 5 8 5 0 9 3 EEX 0 2 E^X", "9.999999999 99"},   // beyond: the largest number
        {"2 . 2 7 9 5 5 9 2 4 2 CHS EEX 0 2 E^X", "1.000000006-99"},
        {"2 . 2 7 9 5 5 9 2 4 3 CHS EEX 0 2 E^X", "0."},
        {"1 EEX 5 0 ENTER 9 EEX 9 9 X^Y", "9.999999999 99"},   // x^y's exponent of 10^102
        {"1 EEX 5 0 CHS ENTER 9 EEX 9 9 X^Y", "0."},
    });
}

TEST_F(Hp35Exp, TinyArguments) {
    expectDisplays({
        {"1 . 2 3 4 5 6 7 EEX 0 6 CHS E^X", "1.000001235"},
        {"1 . 2 3 4 5 6 7 CHS EEX 0 6 CHS E^X", "9.999987654-01"},
        {"1 . EEX 9 9 CHS E^X", "1."},
        {"1 . CHS EEX 9 9 CHS E^X", "1."},
    });
}

TEST_F(Hp35Exp, WholeMultiplesOfLn10) {
    expectDisplays({
        {"2 . 3 0 2 5 8 5 0 9 3 CHS E^X", "0.1"},
        {"1 0 ENTER 1 CHS X^Y", "0.1"},   // the rest is 0 to all thirteen digits
        {"1 0 ENTER 2 CHS X^Y", "0.01"},
    });
}

}  // namespace

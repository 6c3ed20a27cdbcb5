// The HP-35 firmware end to end: keys in, display text out, through orvenbeck-cli run
// on the built program folder. Number entry, the display format, the stack keys,
// the arithmetic and the error display.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"

#include <string>

namespace {

using orv::test::blinking;
using orv::test::Outcome;

Outcome press(const std::string& keys, int type = 15) { return orv::test::pressKeys(type, keys); }

class Hp35 : public orv::test::Hp35Firmware {};

TEST_F(Hp35, PowerOnShowsZero) { expectDisplays({{"", "0."}}); }

TEST_F(Hp35, RedDotRunsTheSameFirmware) {
    EXPECT_EQ(press("2 ENTER 3 +", 14).display, "5.");
    EXPECT_EQ(press("2 SQRT", 14).display, "1.414213562");
}

TEST_F(Hp35, NumberEntryShowsTheKeysAsTyped) {
    expectDisplays({
        {"1 2 3 . 4 5", "123.45"},
        {"1 . 5 0", "1.50"},
        {". 0 5", "0.05"},
        {"0 0 7", "7."},
        {"1 2 3 4 5 6 7 8 9 0 1 2", "1234567890."},   // the eleventh digit has no room
        {"1 . 5 EEX", "1.5         00"},
        {"1 . 5 EEX 3", "1.5         03"},
        {"1 2 CHS EEX 3 CHS", "-12.        -03"},
        {"EEX 4", "1.          04"},
        {"2 EEX 1 2 3", "2.          23"},   // the last two exponent digits count,
        {"5 CHS CHS", "5."},
    });
}

TEST_F(Hp35, ResultsInFixedOrScientificForm) {
    expectDisplays({
        {"1 . 5 ENTER", "1.5"},
        {"1 EEX 9 ENTER", "1000000000."},
        {"1 EEX 1 0 ENTER", "1.          10"},
        {"2 EEX 3 CHS ENTER", "0.002"},
        {"1 . 2 3 4 5 6 7 8 9 1 EEX 1 CHS ENTER", "1.234567891-01"},
        {"1 EEX 9 9 CHS ENTER", "1.         -99"},
        {"0 . 0 0 0 ENTER", "0."},
        {"5 CHS ENTER", "-5."},
        {"9 9 EEX 9 9 ENTER", "9.999999999 99"},   // the exponent overflows
        {"0 . 0 1 EEX 9 9 CHS ENTER", "0."},         // and underflows
    });
}

TEST_F(Hp35, StackKeys) {
    expectDisplays({
        {"2 ENTER 3 +", "5."},
        {"2 ENTER 3 -", "-1."},
        {"1 ENTER 2 ENTER 3 ENTER 4 RDN", "3."},
        {"1 ENTER 2 ENTER 3 ENTER 4 RDN RDN RDN RDN", "4."},
        {"1 ENTER 2 X<>Y", "1."},
        {"1 ENTER 2 X<>Y -", "1."},
        {"7 ENTER 5 CLX 3 +", "10."},       // CLX then a number replaces x
        {"7 ENTER 5 CLR", "0."},
        {"7 ENTER 5 CLR +", "0."},
        {"4 STO CLX 2 RCL *", "8."},
        {"PI", "3.141592654"},
        {"2 PI *", "6.283185308"},
        {"3 ENTER *", "9."},               // ENTER copies x into y
        {"2 ENTER 3 * 4 +", "10."},        // a result lifts the stack for the next number
        {"2 ENTER ENTER * *", "8."},
    });
}

TEST_F(Hp35, Arithmetic) {
    expectDisplays({
        {"7 ENTER 3 /", "2.333333333"},
        {"1 ENTER 3 / 3 *", "9.999999999-01"},
        {"2 SQRT", "1.414213562"},
        {"1 EEX 5 0 ENTER *", "9.999999999 99"},
        {"1 EEX 5 0 CHS ENTER *", "0."},
        {"8 1/X", "0.125"},
        {"1 EEX 9 9 CHS 1/X", "1.          99"},
        {"1 ENTER 1 EEX 1 2 CHS +", "1."},
        {"1 ENTER 1 EEX 1 2 CHS -", "1."},
        {"1 ENTER 1 EEX 1 0 CHS -", "9.999999999-01"},
        {"1 2 3 4 5 ENTER 1 2 3 4 4 -", "1."},
        {"9 . 9 9 9 9 9 9 9 9 9 ENTER 1 EEX 9 CHS +", "10."},
        {"1 6 SQRT", "4."},
        {"1 EEX 3 SQRT", "31.6227766"},
        {"1 EEX 5 CHS SQRT", "3.16227766 -03"},
    });
}

TEST_F(Hp35, TranscendentalFunctions) {
    expectDisplays({
        {"1 E^X", "2.718281828"},
        {"1 LN", "0."},
        {"1 0 LN", "2.302585093"},
        {"1 0 0 0 LOG", "3."},
        {"2 ENTER 1 0 X^Y", "1024."},
        {"2 3 1 E^X", "9.999999999 99"},
        {"2 3 1 CHS E^X", "0."},
        {"3 0 SIN", "0.5"},
        {"6 0 COS", "0.5"},
        {"4 5 TAN", "1."},
        {"1 ARC TAN", "45."},
        {"0 . 5 ARC SIN", "30."},
        {"0 . 5 CHS ARC COS", "120."},
        {"7 2 0 SIN", "0."},
        {"1 EEX 5 CHS SIN", "1.745329252-07"},
        {"8 9 . 9 9 9 TAN", "57295.77951"},
    });
}

TEST_F(Hp35, InvalidOperationsBlinkAndKeepTheStack) {
    struct Err {
        const char* keys;
        const char* after;   // the same keys and more: the stack was kept
        const char* display;
    };
    for (const Err e : {Err{"5 ENTER 0 /", "5 ENTER 0 / RDN", "5."}, Err{"0 1/X", "0 1/X 1 +", "1."},
                        Err{"4 CHS SQRT", "4 CHS SQRT CHS SQRT", "2."}, Err{"0 LN", "0 LN 1 +", "1."},
                        Err{"2 CHS LOG", "2 CHS LOG CHS LOG", "3.010299957-01"},
                        Err{"2 CHS ENTER 3 X^Y", "2 CHS ENTER 3 X^Y RDN", "-2."},
                        Err{"9 0 TAN", "9 0 TAN 1 +", "91."}, Err{"2 ARC SIN", "2 ARC SIN SQRT", "1.414213562"},
                        Err{"1 EEX 1 0 SIN", "1 EEX 1 0 SIN LOG", "10."}}) {
        EXPECT_TRUE(blinking(press(e.keys))) << e.keys;
        const Outcome next = press(e.after);   // the next key stops the blinking and acts
        EXPECT_FALSE(blinking(next)) << e.after;
        EXPECT_EQ(next.display, e.display) << e.after;
    }
}

}  // namespace

// The HP-35 logarithms where they are hardest: arguments just above and just below 1,
// whose small results must keep all ten digits, powers of ten, the ends of the range,
// and x^y with y near 1, which goes through ln y.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"

namespace {

class Hp35Log : public orv::test::Hp35Firmware {};

TEST_F(Hp35Log, LnNearOneKeepsAllDigits) {
    expectDisplays({
        {"1 . 0 0 0 0 0 0 3 0 9 LN", "3.089999523-07"},
        {"1 . 0 0 0 0 0 0 0 0 1 LN", "9.999999995-10"},
        {"1 . 0 0 0 0 1 LN", "9.99995    -06"},
        {"1 . 0 0 0 1 2 3 4 LN", "1.233923868-04"},
        {"1 . 0 0 1 LN", "9.995003331-04"},
        {"1 . 1 LN", "9.53101798 -02"},
        {"9 . 9 9 9 9 2 9 2 7 1 EEX 1 CHS LN", "-7.072925013-06"},   // no cancellation with ln 10
        {"9 . 9 9 9 9 9 9 9 9 9 EEX 1 CHS LN", "-1.         -10"},
        {". 9 9 9 9 LN", "-1.000050003-04"},
        {". 9 9 9 LN", "-1.000500334-03"},
        {". 9 LN", "-1.053605157-01"},
        {". 5 LN", "-6.931471806-01"},
    });
}

TEST_F(Hp35Log, LnEitherSideOfWhereItsWaysMeet) {
    // 1.2 and 0.9 divide the ways ln is formed; 1.2 the product from the quotient.
    expectDisplays({
        {"1 . 1 9 9 9 9 9 9 9 9 LN", "0.182321556"},
        {"1 . 2 LN", "1.823215568-01"},
        {"1 . 0 5 LN", "4.879016417-02"},
        {". 9 LN", "-1.053605157-01"},
        {"8 . 9 9 9 9 9 9 9 9 9 EEX 1 CHS LN", "-1.053605158-01"},
        {"2 LN", "6.931471806-01"},
        {"9 . 9 9 9 9 9 9 9 9 9 LN", "2.302585093"},
        {"1 0 . 0 0 0 0 0 0 0 1 LN", "2.302585094"},
    });
}

TEST_F(Hp35Log, LnOverTheWholeRange) {
    expectDisplays({
        {"1 LN", "0."},
        {"1 0 LN", "2.302585093"},
        {"1 EEX 9 9 CHS LN", "-227.9559242"},
        {"9 . 9 9 9 9 9 9 9 9 9 EEX 9 9 LN", "230.2585093"},
        {"2 . 7 1 8 2 8 1 8 2 8 LN", "9.999999998-01"},
    });
}

TEST_F(Hp35Log, LogNearOneAndPowersOfTen) {
    expectDisplays({
        {"1 . 0 0 0 0 3 0 6 7 7 LOG", "1.332264747-05"},
        {". 9 9 9 9 9 LOG", "-4.342966534-06"},
        {"1 . 0 1 LOG", "4.321373783-03"},
        {"2 LOG", "3.010299957-01"},
        {"1 EEX 5 0 CHS LOG", "-50."},
        {"1 EEX 9 9 LOG", "99."},
    });
}

TEST_F(Hp35Log, PowerOfANumberNearOne) {
    expectDisplays({
        {"1 . 0 0 0 0 0 0 1 ENTER 1 EEX 6 X^Y", "1.105170913"},
        {". 9 9 9 9 9 9 ENTER 2 CHS EEX 5 X^Y", "1.22140288"},
        {"1 . 5 ENTER 2 X^Y", "2.25"},
    });
}

TEST_F(Hp35Log, TheStackAndTheMemoryStay) {
    // ln works in its own registers: Y, Z, T and M are as they were.
    expectDisplays({
        {"7 STO 3 ENTER 4 ENTER 5 ENTER 1 . 0 0 1 LN RDN", "5."},
        {"7 STO 3 ENTER 4 ENTER 5 ENTER . 9 9 9 LN RDN RDN", "4."},
        {"7 STO 3 ENTER 4 ENTER 5 ENTER 2 LOG RDN RDN RDN", "3."},
        {"7 STO 2 LN RCL", "7."},
    });
}

}  // namespace

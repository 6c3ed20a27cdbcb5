// The HP-35's sine, cosine and tangent through orvenbeck-cli run, on arguments that
// take each path of the firmware: the vector turns with counts of either sign and the
// half turn of 90 degrees, the tangent next to 90 degrees from the complement, the
// series below 0.1 degree (and the cotangent by the series), and large angles.
// Every display is the correctly rounded value.
#include <gtest/gtest.h>

#include "support/FirmwareRun.h"


namespace {

class Hp35Trig : public orv::test::Hp35Firmware {};

TEST_F(Hp35Trig, VectorTurnsOnBothSidesOfTheHalfTurn) {
    expectDisplays({
        {"4 5 SIN", "7.071067812-01"},
        {"4 4 . 9 9 9 9 9 9 8 SIN", "7.071067787-01"},
        {"4 5 . 0 0 0 0 0 0 0 1 SIN", "7.071067813-01"},
        {"8 4 . 2 SIN", "9.948807088-01"},
        {"3 7 . 1 2 3 4 5 6 7 9 SIN", "6.035344666-01"},
        {"8 9 . 9 9 9 9 9 9 9 9 SIN", "1."},
        {"4 4 . 9 9 9 9 9 9 9 TAN", "9.999999965-01"},
        {"4 5 . 0 0 0 0 0 0 1 TAN", "1.000000003"},
    });
}

TEST_F(Hp35Trig, QuadrantsSignsAndLargeAngles) {
    expectDisplays({
        {"2 1 0 CHS SIN", "0.5"},
        {"2 4 0 COS", "-0.5"},
        {"1 3 5 TAN", "-1."},
        {"0 . 3 CHS TAN", "-5.236035606-03"},
        {"9 9 9 9 9 9 9 9 9 9 SIN", "-9.876883406-01"},
    });
}

// Next to 90 degrees the tangent is the reciprocal of the complement's, which must
// keep all its digits however small it is.
TEST_F(Hp35Trig, TangentNextToNinetyDegrees) {
    expectDisplays({
        {"8 9 . 9 TAN", "572.9572134"},
        {"8 9 . 8 7 5 1 4 4 7 5 TAN", "458.8969132"},
        {"8 9 . 9 9 9 9 3 7 2 3 TAN", "912789.2228"},
        {"2 6 9 . 9 9 4 2 2 1 4 CHS TAN", "-9915.166185"},
    });
}

// Below 0.1 degree the series, whose a = x pi / 180 must not be rounded before the
// last step.
TEST_F(Hp35Trig, SmallAnglesBySeries) {
    expectDisplays({
        {"0 . 1 SIN", "1.745328366-03"},
        {"9 . 9 9 9 9 9 9 9 9 9 EEX 2 CHS SIN", "1.745328366-03"},
        {"0 . 1 TAN", "1.745331024-03"},
        {"5 . 1 6 0 2 1 3 8 2 9 EEX 2 CHS TAN", "9.006274577-04"},
        {"0 . 0 5 COS", "9.999996192-01"},
        {"8 9 . 9 9 9 9 9 9 9 9 COS", "1.745329252-10"},
        {"1 EEX 5 CHS COS", "1."},
    });
}

}  // namespace

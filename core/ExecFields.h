#pragma once
// Field selection and digit arithmetic of the register operations. Kept inline: the
// executor runs these for nearly every word.
#include <cstdint>

#include "core/RegData.h"

namespace orv {

struct DigitField {
    int first;
    int last;   // empty when last < first
};

// Field code 0..7 on 14-digit registers, or the HP-01's 12 digits.
inline DigitField selectField(int code, int p, bool twelveDigits) {
    const int top = twelveDigits ? 11 : 13;
    switch (code & 7) {
    case 0: return p > top ? DigitField{1, 0} : DigitField{p, p};
    case 1: return {3, top - 1};
    case 2: return {0, 2};
    case 3: return {0, top};
    case 4: return {0, p > top ? top : p};
    case 5: return {3, top};
    case 6: return {2, 2};
    default: return {top, top};
    }
}

// One digit of an adder of base `radix`. The result is kept to 4 bits, as the
// hardware's corrected sum is, so a digit never leaves 0..15 even from hex operands.
inline uint8_t addDigit(int x, int y, int& carry, int radix) {
    int s = x + y + carry;
    if (s < radix) {
        carry = 0;
    } else {
        carry = 1;
        s -= radix;
    }
    return static_cast<uint8_t>(s & 15);
}

inline uint8_t subDigit(int x, int y, int& carry, int radix) {
    int d = x - y - carry;
    if (d >= 0) {
        carry = 0;
    } else {
        carry = 1;
        d += radix;
    }
    return static_cast<uint8_t>(d & 15);
}

}  // namespace orv

/*
 * Maps display character codes to seven-segment patterns and clipboard texts, turns register digit
 * values into codes according to the model, and looks up program-letter font bytes. Digits come
 * from a table and letters from a switch. A comma-marked code, which is a base code plus
 * kCommaMark, is handled by recursing on the base code.
 */
#include "display/DisplayCodes.h"

#include <cstring>

namespace orv {

namespace {
constexpr uint8_t A = kSegA, B = kSegB, C = kSegC, D = kSegD, E = kSegE, F = kSegF, G = kSegG;
// Indexed by digit value, e.g. 1 lights b and c, and 7 lights a, b and c.
constexpr uint8_t kDigitSegments[10] = {
    A | B | C | D | E | F, B | C,         A | B | D | E | G, A | B | C | D | G, B | C | F | G,
    A | C | D | F | G,     A | C | D | E | F | G, A | B | C, A | B | C | D | E | F | G, A | B | C | D | F | G,
};
// One byte per character of kLetterChars, in the same order, so a character's offset in that
// string is its index here.
constexpr uint8_t kLetterFont[48] = {
    0xb6, 0xc0, 0xf9, 0xa4, 0xb0, 0x99, 0x92, 0x82, 0xf8, 0x80, 0x90, 0xaf, 0xc6, 0xa3, 0xa1, 0x86,
    0xff, 0x88, 0x8e, 0xc2, 0x89, 0xf9, 0xf1, 0xc7, 0xc8, 0xc0, 0x8c, 0x92, 0xc1, 0x83, 0xa7, 0x8e,
    0x90, 0x8b, 0xfb, 0xe1, 0xf9, 0xab, 0x8c, 0x98, 0x92, 0x8f, 0xe3, 0x91, 0xac, 0xf7, 0xbf, 0x7f,
};
}  // namespace

uint8_t codeSegments(int code) {
    if (code >= '0' && code <= '9') return kDigitSegments[code - '0'];
    switch (code) {
        case 'A': return A | B | C | E | F | G;
        case 'b': return C | D | E | F | G;
        case 'c': return A | D | E | F;
        case 'd': return B | C | D | E | G;
        case 'E': return A | D | E | F | G;
        case 'F': return A | E | F | G;
        case 'o': return C | D | E | G;
        case 'p': return A | B | E | F | G;
        case 'r': return E | G;
        case 'M': return G;
        default: return 0;
    }
}

std::string codeText(int code) {
    // The comma mark is stripped, the base code is rendered, and a comma is appended, e.g. '5' +
    // 128 gives "5,".
    if (code > kCommaMark) {
        std::string text = codeText(code - kCommaMark);
        text.push_back(',');
        return text;
    }
    switch (code) {
        case 'c': return "C";
        case 'p': return "P";
        case 'M': return "-";
        case 'P': return ".";
        case 'C': return ":";
        case 'S': return " ";
        default: return std::string(1, static_cast<char>(code));
    }
}

int digitCode(int value, const DigitContext& ctx) {
    if (value >= 0 && value <= 9) return '0' + value;
    // Values 0..9 always become their digit. Above 9, only Woodstock CPUs or key layout 31 get
    // letters; everything else shows a blank.
    if (!ctx.woodstock && ctx.keyLayout != 31) return 'S';
    switch (value) {
        case 10: return 'r';
        case 11:
            // For 11: type 1 gets a point, type 22 and non-Woodstock models get 'c', and the rest
            // get 'F'.
            if (ctx.type == 1) return 'P';
            if (ctx.type == 22 || !ctx.woodstock) return 'c';
            return 'F';
        case 12: return 'o';
        case 13:
            // For 13: type 1 gets a minus, types 11, 12, 13, 17 and 18 get 'p', and the rest get
            // 'd'.
            if (ctx.type == 1) return 'M';
            if (ctx.type == 11 || ctx.type == 12 || ctx.type == 13 || ctx.type == 17 || ctx.type == 18) return 'p';
            return 'd';
        case 14: return 'E';
        default: return 'S';
    }
}

int letterPattern(char c) {
    // strchr would match the terminating null of kLetterChars and point past its 48 characters, so
    // '\0' is rejected first.
    if (c == '\0') return -1;
    const char* at = std::strchr(kLetterChars, c);
    if (!at) return -1;
    return kLetterFont[at - kLetterChars];
}

}  // namespace orv

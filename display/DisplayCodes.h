#pragma once
// Display character codes, their segment patterns and clipboard texts, and the letter
// font of the program letters. Shared with the display decoder demonstration.
#include <cstdint>
#include <string>

namespace orv {

// Segment bits: bit 0 = a (top) ... bit 6 = g (middle); set means lit.
enum Segment : uint8_t { kSegA = 1, kSegB = 2, kSegC = 4, kSegD = 8, kSegE = 16, kSegF = 32, kSegG = 64 };

// A code above 128 is the code below it with a comma mark after it.
inline constexpr int kCommaMark = 128;

// Lit segments of a display character code ("0".."9", "A", "b", "c", "d", "E", "F",
// "o", "p", "r", "M"); 0 for the dot codes "P", "C", the blank "S" and unknown codes.
uint8_t codeSegments(int code);

// Clipboard text of one code: "c" -> "C", "p" -> "P", "M" -> "-", "P" -> ".",
// "C" -> ":", "S" -> " ", other codes themselves; a comma-marked code gets ",".
std::string codeText(int code);

// What decides how a register digit value becomes a character code.
struct DigitContext {
    int type = 15;
    int keyLayout = 0;
    bool woodstock = false;
};
int digitCode(int value, const DigitContext& ctx);

// The program-letter font: 48 characters. The pattern byte has bit i clear when
// segment i is lit, bit 7 clear when the dot is lit; -1 for a character not in the set.
inline constexpr const char* kLetterChars = "#0123456789rCodE AFGHIJLNOPSUbcfghijlnpqstuy?_-.";
int letterPattern(char c);

}  // namespace orv

#pragma once
// Text rules shared by the assembler passes: cutting comments, normalising a line,
// taking words apart and reading numeric jump operands.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// The code part of a source line: everything before the first "//"; when there is
// none, everything before the first "/b" (or, without one, the first "/B").
std::string_view cutComment(std::string_view line);

// Tabs become spaces, other control characters and bytes from 127 up are dropped,
// the ends are trimmed, runs of spaces collapse to one and the text is lower-cased.
std::string normaliseLine(std::string_view line);

// ASCII lower case, byte by byte (other bytes are kept as they are).
std::string lowerAscii(std::string_view text);

// Characters up to (not including) the first space; the whole text when none.
std::string_view firstWord(std::string_view text);

// Drops leading characters up to and including space (blanks and control bytes).
std::string_view trimLeftBlanks(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);

// Result of reading a prefixed number such as "$1F", "@17", ".31" or "b101".
enum class NumberRead { NotANumber, BadDigit, Ok };

// "$" hexadecimal (either case), "@" octal, "." decimal and, when allowBinary is set,
// "b" binary whose digits are "0" and "1" with "." read as a 0 bit. A prefix with
// no digits reads as 0. Any other first character (or empty text) is not a number.
// Values saturate at the largest 64-bit value rather than wrapping.
NumberRead readPrefixedNumber(std::string_view text, bool allowBinary, std::uint64_t& value);

// Plain decimal digits only (at least one); saturates like readPrefixedNumber.
bool readDecimal(std::string_view text, std::uint64_t& value);

// Upper-case hexadecimal, zero-padded to `digits` characters.
std::string hexText(std::uint64_t value, int digits);

}  // namespace orv

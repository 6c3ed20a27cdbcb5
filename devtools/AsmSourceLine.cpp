/*
 * Cuts and cleans assembler source text, and reads jump operands as unsigned 64-bit numbers. The
 * cutting helpers return views into the caller's text, so that text must outlive them. Every
 * number form goes through one digit test and one saturating accumulator, so all prefixes and
 * plain decimals follow the same digit and overflow rules.
 */
#include "devtools/AsmSourceLine.h"

#include <limits>

namespace orv {

std::string_view cutComment(std::string_view line) {
    // One walk finds the first "//", "/b" and "/B"; "//" wins wherever it is.
    size_t slashB = std::string_view::npos, slashUpperB = std::string_view::npos;
    // The walk stops when a slash is the last character, since no pair can start there. "//"
    // returns at once, while "/b" and "/B" only record their first position; e.g. "x /b y // z"
    // gives "x /b y ".
    for (size_t i = line.find('/'); i != std::string_view::npos && i + 1 < line.size(); i = line.find('/', i + 1)) {
        char next = line[i + 1];
        if (next == '/') return line.substr(0, i);
        if (next == 'b' && slashB == std::string_view::npos) slashB = i;
        if (next == 'B' && slashUpperB == std::string_view::npos) slashUpperB = i;
    }
    if (slashB != std::string_view::npos) return line.substr(0, slashB);
    if (slashUpperB != std::string_view::npos) return line.substr(0, slashUpperB);
    return line;
}

std::string normaliseLine(std::string_view line) {
    // The output is never longer than the input, so the buffer is sized once and trimmed at the
    // end.
    std::string out(line.size(), '\0');
    size_t n = 0;
    bool pendingSpace = false;
    for (char ch : line) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\t') c = ' ';
        if (c < 32 || c >= 127) continue;
        if (c == ' ') {
            // A space is only remembered and is written before the next kept character, which
            // drops leading and trailing spaces; e.g. "  Go\tTO  $1F " becomes "go to $1f".
            pendingSpace = n != 0;
            continue;
        }
        if (pendingSpace) out[n++] = ' ';
        pendingSpace = false;
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        out[n++] = static_cast<char>(c);
    }
    out.resize(n);
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view firstWord(std::string_view text) {
    size_t space = text.find(' ');
    return space == std::string_view::npos ? text : text.substr(0, space);
}

std::string_view trimLeftBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    return text.substr(i);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Value of one digit in `base`, or -1.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    // A dot counts as a 0 bit only in binary.
    if (base == 2 && c == '.') v = 0;
    // This rejects digits too large for the base, such as 8 in octal or a in decimal.
    return v >= 0 && v < base ? v : -1;
}

bool accumulate(std::string_view digits, int base, std::uint64_t& value) {
    value = 0;
    for (char c : digits) {
        int d = digitValue(c, base);
        if (d < 0) return false;
        // The value saturates when value * base + d would pass the maximum; once there it stays
        // there, because every later check fails again.
        if (value > (kMax - static_cast<std::uint64_t>(d)) / static_cast<std::uint64_t>(base)) value = kMax;
        else value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    return true;
}

}  // namespace

NumberRead readPrefixedNumber(std::string_view text, bool allowBinary, std::uint64_t& value) {
    value = 0;
    if (text.empty()) return NumberRead::NotANumber;
    int base = 0;
    switch (text[0]) {
        case '$': base = 16; break;
        case '@': base = 8; break;
        case '.': base = 10; break;
        // Upper-case B is never a prefix.
        case 'b': base = allowBinary ? 2 : 0; break;
        default: break;
    }
    if (base == 0) return NumberRead::NotANumber;
    return accumulate(text.substr(1), base, value) ? NumberRead::Ok : NumberRead::BadDigit;
}

bool readDecimal(std::string_view text, std::uint64_t& value) {
    value = 0;
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return accumulate(text, 10, value);
}

std::string hexText(std::uint64_t value, int digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    char buffer[20];
    int start = 20;
    // Sixteen digits cover any 64-bit value, so the 20-byte buffer always fits; zero still gives
    // one digit.
    do {
        buffer[--start] = kDigits[value & 15];
        value >>= 4;
    } while (value != 0);
    while (20 - start < digits && start > 0) buffer[--start] = '0';
    std::string out(buffer + start, buffer + 20);
    if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
    return out;
}

}  // namespace orv

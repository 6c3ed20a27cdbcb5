/*
 * Builds the read-only texts about the instruction table. These are one answer for a typed entry
 * number, a code map that shows every index in decimal, hexadecimal, octal and binary, and a
 * listing filtered by model that takes each machine word from the entry's hex-code record.
 * opcodeListingLines builds the listing once, and opcodeListingText only joins those lines with CR
 * LF. The octal and binary columns both come from one base-conversion helper that pads with zeros.
 */
#include "devtools/Disassembler.h"

#include <cstdint>

#include "devtools/AsmSourceLine.h"
#include "files/TextList.h"
#include "models/Catalogue.h"
#include "models/OpCodeFile.h"

namespace orv {

namespace {

// Only ever widens: a text already at or beyond width comes back unchanged, so a value too large
// for its column makes the row wider rather than being cut.
std::string padLeft(std::string text, size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

std::string digitsInBase(unsigned long long value, unsigned base, int digits) {
    std::string out;
    // The do-while gives a value of 0 one digit before padding. Digits come out least significant
    // first and are inserted at the front, e.g. 5 in base 2 builds "1", "01", "101". The '0' +
    // remainder mapping only suits bases up to 10; here only 8 and 2 are used.
    do {
        out.insert(out.begin(), static_cast<char>('0' + value % base));
        value /= base;
    } while (value != 0);
    return padLeft(std::move(out), static_cast<size_t>(digits), '0');
}

}  // namespace

std::string octalText(unsigned long long value, int digits) { return digitsInBase(value, 8, digits); }
std::string binaryText(unsigned long long value, int digits) { return digitsInBase(value, 2, digits); }

DisassembleAnswer disassembleOpcode(const std::string& input, const OpCodeTable& opCodes) {
    DisassembleAnswer answer;
    std::uint64_t entry = 0;
    // A failed read or an index at or past the table end gives "Invalid data" with bValid false.
    // The entry number is used as the index directly.
    if (readPrefixedNumber(input, true, entry) != NumberRead::Ok || entry >= opCodes.size()) {
        answer.sText = "Invalid data";
        return answer;
    }
    answer.bValid = true;
    const std::string& text = opCodes[entry].sOpText1;
    // An entry with an empty text is still a valid answer and is reported as "Unused".
    answer.sText = text.empty() ? "Unused" : text;
    return answer;
}

std::vector<std::string> codeMapLines(const OpCodeTable& opCodes) {
    // Two header lines, then one row per entry with fixed-space gaps between columns; e.g. entry
    // 10 gets octal 0012 and binary 0000001010.
    std::vector<std::string> lines{"Decimal   HEX       OCTAL     Binary       Code", ""};
    lines.reserve(opCodes.size() + 2);
    for (size_t n = 0; n < opCodes.size(); ++n) {
        lines.push_back(padLeft(std::to_string(n), 4, ' ') + "      " + hexText(n, 3) + "       " + octalText(n, 4) +
                        "      " + binaryText(n, 10) + "   " + opCodes[n].sOpText1);
    }
    return lines;
}

std::vector<std::string> opcodeListingLines(const OpCodeTable& opCodes, int calcType) {
    const std::string number = modelNumber(calcType);
    // iHexField picks which field of each entry's sHexCode record holds this model's machine word.
    // A negative field yields an empty word, so every entry is skipped.
    const int field = calcModel(calcType).iHexField;
    std::vector<std::string> lines{"Code Listing For Calculator Model: HP-" + number, "", "HEX OCT  Binary      Code"};
    for (const TopCodes& entry : opCodes) {
        // Entries not available for this model number are skipped, and so are available entries
        // whose chosen field is empty.
        if (!opCodeAvailable(entry, number)) continue;
        const std::string word = field >= 0 ? recordField(entry.sHexCode, field) : std::string();
        if (word.empty()) continue;
        // The word is printed as it stands, while its parsed value feeds the octal and binary
        // columns.
        const auto value = static_cast<unsigned long long>(hexToInt(word, 0));
        lines.push_back(word + " " + octalText(value, 4) + " " + binaryText(value, 10) + "  " + entry.sOpText1);
    }
    return lines;
}

std::string opcodeListingText(const OpCodeTable& opCodes, int calcType) {
    std::string text;
    for (const std::string& line : opcodeListingLines(opCodes, calcType)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace orv

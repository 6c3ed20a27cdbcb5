#pragma once
// Read-only texts about the instruction table: the "Opcode Disassemble" answer, the
// "Code Mapping" listing and the "Calculator OpCodes to Clipboard" listing.
#include <string>
#include <vector>

#include "models/OpCodes.h"

namespace orv {

struct DisassembleAnswer {
    bool bValid = false;   // false: the dialog shows the error box "Invalid data"
    std::string sText;     // the entry's text, "Unused", or "Invalid data"
};

// Reads `input` as an entry number: "$" hexadecimal, "@" octal, "." decimal or "b"
// binary ("." among binary digits is a 0 bit), with no range reduction.
DisassembleAnswer disassembleOpcode(const std::string& input, const OpCodeTable& opCodes);

// The "Code Mapping" text: header, empty line, one row per entry.
std::vector<std::string> codeMapLines(const OpCodeTable& opCodes);

// The instruction set of a calculator type with its machine words, one line each.
std::vector<std::string> opcodeListingLines(const OpCodeTable& opCodes, int calcType);

// The same lines, each ended by carriage return and line feed, as the clipboard gets them.
std::string opcodeListingText(const OpCodeTable& opCodes, int calcType);

// Number texts of the listings: octal zero-padded to 4 digits, binary to 10.
std::string octalText(unsigned long long value, int digits);
std::string binaryText(unsigned long long value, int digits);

}  // namespace orv

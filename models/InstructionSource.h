#pragma once
// Builds the instruction file "OCM.dat" and the instruction summary "tov33is.dat"
// from the readable instruction sources (data/instructions/*.txt).
//
// Source format, one instruction (or a numbered run of them) per line, columns
// separated by "|" and trimmed:
//   range | text | op code | HP-01 | Classic | Woodstock | HP-10 | models | hint | description
// - range: "-" for a single entry, or "LO..HI" (hexadecimal) for one entry per n.
// - text: "{n}" becomes n in decimal, "{X}" two upper-case hex digits, "{f}" the
//   name of field code n (p m x w wp ms xs s).
// - op code and word columns: sums of products of hexadecimal numbers and n
//   ("1A2+4*n"). A word column may also be "-" (the family lacks the instruction),
//   "auto" (the lowest unused word of the family's miscellaneous type, low bits 00),
//   "=c" (the Classic word) or "=w" (the Woodstock word).
// - models: "*" for every model of the families that have a word, else two-digit
//   model numbers separated by blanks.
// Lines beginning "#" are comments; a line beginning "@" starts a summary heading.
#include <array>
#include <string>
#include <vector>

#include "files/TextList.h"

namespace orv {

// Opcode columns in file order.
enum InstructionColumn { kColHp01 = 0, kColClassic = 1, kColWoodstock = 2, kColHp10 = 3 };
inline constexpr int kInstructionColumns = 4;

struct InstructionDef {
    std::string text;
    int opCode = 0;
    std::array<int, kInstructionColumns> words{-1, -1, -1, -1};   // -1: none
    std::string models;        // "AM" or concatenated two-digit numbers
    std::string hint;
    std::string description;
    std::string origin;        // "file:line" of the source line
};

// One source line as the summary shows it (a heading, or a possibly ranged entry).
struct InstructionSummaryItem {
    std::string heading;       // non-empty for a heading
    std::string pattern;       // text with "{n}" shown as "n", "{X}" as "XX", "{f}" as "f"
    int firstOp = 0;
    int lastOp = 0;
    std::string rangeNote;     // e.g. "n = 0..15", empty for single entries
    std::array<bool, kInstructionColumns> inFamily{};
    std::string models;
    std::string description;
};

struct InstructionSet {
    std::vector<InstructionDef> entries;
    std::vector<InstructionSummaryItem> summary;
};

struct InstructionSourceFile {
    std::string name;
    std::string text;
};

// Parses and expands the sources (in the order given), resolves the words and checks
// the result: texts unique and normalised, words unique within each column, words
// within 10 bits, model lists consistent with the columns. False with `error` set.
bool buildInstructionSet(const std::vector<InstructionSourceFile>& files, InstructionSet& out,
                         std::string& error);

// "HP-01 word~Classic~Woodstock~HP-10~hint~text~op code~models~" per entry.
TextList instructionFileLines(const InstructionSet& set);
// The readable summary shown in the instruction summary window.
TextList instructionSummaryLines(const InstructionSet& set);

// The family column of a two-digit model number from the catalogue; -1 when unknown.
int instructionColumnOfModel(const std::string& modelNumber);

}  // namespace orv

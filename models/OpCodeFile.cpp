/*
 * Parses the instruction file's text-list lines into an OpCodeTable, and answers two questions
 * about an entry: whether a model may use it, and which machine word it has in a given column.
 * Parsing builds a fresh table and moves it into the caller's table only when every line passes,
 * so any failure leaves the caller's table unchanged.
 */
#include "models/OpCodeFile.h"

namespace orv {

namespace {

// Operation numbers hold the group in bits 8..11; anything wider cannot be dispatched.
constexpr long long kMaxOpCode = 0xFFF;

}  // namespace

bool parseOpCodeLines(TextList lines, OpCodeTable& table, std::string* why) {
    cleanList(lines);
    if (lines.empty()) {
        if (why) *why = "no entries";
        return false;
    }
    OpCodeTable read(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        TopCodes& e = read[i];
        // Fields 0 to 3 each get a '~' terminator, so that opCodeWordText can take a column back
        // out of sHexCode with recordField.
        for (int k = 0; k < 4; ++k) e.sHexCode += recordField(line, k) + "~";
        e.sDebugReg = recordField(line, 4);
        e.sOpText1 = recordField(line, 5);
        const long long op = hexToInt(recordField(line, 6), -1);
        // Values above 0xFFF become -1, and so does text that hexToInt reads as its default of -1.
        e.iOpCode = (op >= 0 && op <= kMaxOpCode) ? static_cast<int>(op) : -1;
        e.sModels = recordField(line, 7);
        // Lines without source text are kept as non-instruction entries and are not checked
        // further.
        if (e.sOpText1.empty()) continue;
        // For example, sModels "0129" passes, while "012" has odd length and stops the whole
        // parse.
        if (e.iOpCode < 0 || e.sModels.empty() || e.sModels.size() % 2 != 0) {
            if (why) *why = "bad entry " + std::to_string(i + 1) + ": " + line;
            return false;
        }
    }
    table = std::move(read);
    return true;
}

bool readOpCodeFile(const std::string& path, OpCodeTable& table, std::string* why) {
    TextList lines;
    if (!readTextList(path, lines)) {
        if (why) *why = "cannot read " + path;
        return false;
    }
    return parseOpCodeLines(std::move(lines), table, why);
}

bool opCodeAvailable(const TopCodes& entry, const std::string& modelNumber) {
    // The loop steps two characters at a time, so a model number matches only at an even offset:
    // "1901" does not match "90".
    if (entry.sModels == "AM") return true;
    for (size_t i = 0; i + 1 < entry.sModels.size(); i += 2)
        if (entry.sModels.compare(i, 2, modelNumber) == 0) return true;
    return false;
}

std::string opCodeWordText(const TopCodes& entry, int hexField) {
    const std::string word = recordField(entry.sHexCode, hexField);
    return word.empty() ? std::string("3FF") : word;
}

}  // namespace orv

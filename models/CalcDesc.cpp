/*
 * Loads one model's section of its calculator data file into a TModelDescription.
 * loadModelDescription reads the text list. loadModelDescriptionFromList cleans it and walks the
 * lines between two identical "<NN>" tags, handing each to parseSectionLine, which dispatches on
 * the three-digit line kind into labels, key codes, PC key mappings and legends. The "000" record
 * is only stored raw at this stage. parseModelRecord later turns its "~"-terminated fields into
 * integers with per-type rules, and descriptionSizesUsable then checks the sizes against the
 * processor's limits. Counts and sizes are capped while parsing, so an oversized file fails
 * instead of allocating.
 */
#include "models/CalcDesc.h"

#include <climits>
#include <string_view>

#include "files/TextList.h"
#include "models/Catalogue.h"

namespace orv {

// Backspace, Enter, Shift, "A".."Z", "0".."9", numeric pad 0..9, pad * + - . /,
// then "=", "-", ".", "/" of the main keyboard.
const int aPcKeys[kMaxPcKeys] = {
    8,   13,  16,                                                                    //
    65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,                  //
    78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,                  //
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,                                 //
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105,                                //
    106, 107, 109, 110, 111,                                                         //
    187, 189, 190, 191,
};

namespace {

// Sizes that allocate memory; a record beyond them is refused rather than trusted.
constexpr int kMaxRegCount = 1024;
constexpr int kMaxStatusBits = 64;
constexpr int kMaxStackDepth = 64;
constexpr int kMaxMemWords = 4096;
// Upper bound for the hexadecimal ROM size in record field 5.
constexpr long long kMaxRomSize = 0x10000;

// A decimal integer with optional blanks around it and an optional sign.
bool parseInt(std::string_view text, int& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only ' ' counts as a blank here, not tabs; cleanList has already turned tabs into blanks.
    if (text.empty()) return false;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Checked after every digit, so a magnitude above INT_MAX fails for either sign and v
        // cannot overflow.
        if (v > INT_MAX) return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}

std::string_view column(std::string_view payload, size_t first, size_t count) {
    // A column past the end of the payload gives an empty view, which parseInt rejects. substr
    // clamps count, so a short final column is returned as far as it goes.
    if (first >= payload.size()) return {};
    return payload.substr(first, count);
}

// "001" payload: columns 1-2 register index, 4-5 digit count, 7 label type, 9 "Y"
// when editable, name from column 11.
bool parseLabel(std::string_view payload, TLabelsData& label) {
    // Cleared first, so a separator or a failed parse leaves no fields from an earlier label.
    label = TLabelsData{};
    if (!parseInt(column(payload, 0, 2), label.ildRegIdx)) return false;
    if (label.ildRegIdx < 0) return true;   // a separator keeps only its index
    if (!parseInt(column(payload, 3, 2), label.ildDigits)) return false;
    if (!parseInt(column(payload, 6, 1), label.ildType)) return false;
    label.bldCanEdit = column(payload, 8, 1) == "Y";
    // For example, payload "05 12 1 Y Name" gives index 5, 12 digits, type 1, editable, and the
    // name "Name".
    label.sldName = std::string(column(payload, 10, std::string_view::npos));
    return true;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

bool parseSectionLine(const std::string& line, TModelDescription& out) {
    std::string payload;
    const int kind = lineKey(line, &payload);
    switch (kind) {
        case 0:
            // Each "000" line resets the whole record, so only the last one in the section counts.
            out.desc = TcalcDesc{};
            out.desc.sRecord = payload;
            return true;
        case 1: {
            TLabelsData label;
            if (!parseLabel(payload, label)) return false;
            // Takes the index this label is about to occupy. With several index-20 labels the last
            // one wins.
            if (label.ildRegIdx == 20) out.iLabel20Pos = static_cast<int>(out.labels.size());
            out.labels.push_back(std::move(label));
            return true;
        }
        case 2: {
            int code = 0;
            // The 43rd key-code line fails the whole section rather than being dropped.
            if (out.aKeyCodes.size() >= static_cast<size_t>(kMaxKeyCodes)) return false;
            if (!parseInt(payload, code) || code < 0) return false;
            out.aKeyCodes.push_back(code);
            return true;
        }
        case 3: {
            int key = 0;
            if (out.aPcKeyMap.size() >= static_cast<size_t>(kMaxPcKeys)) return false;
            // -1 is allowed and marks a PC key with no calculator key.
            if (!parseInt(payload, key) || key < -1) return false;
            out.aPcKeyMap.push_back(key);
            return true;
        }
        case 4:
            if (out.aKeyLegends.size() >= static_cast<size_t>(kMaxKeyLegends)) return false;
            // Blanks around a legend are removed; an empty legend is still stored, keeping later
            // legends at their index.
            out.aKeyLegends.push_back(trimmed(payload));
            return true;
        default:
            return true;   // other kinds are left for later readers
    }
}

// A missing or unterminated field gives empty text, which parseInt rejects.
bool field(const std::string& record, int k, int& value) { return parseInt(recordField(record, k), value); }

}  // namespace

bool loadModelDescriptionFromList(const std::vector<std::string>& list, int type, TModelDescription& out) {
    // Reset first. On a false return, out may still hold the lines parsed before the failure.
    out = TModelDescription{};
    if (!isValidCalcType(type)) return false;
    TextList lines = list;
    cleanList(lines);
    // Built by appending: GCC 12 warns falsely on "<" + string at -O2.
    std::string tag = "<";
    tag += modelNumber(type);
    tag += '>';
    size_t i = 0;
    while (i < lines.size() && lines[i] != tag) ++i;
    if (i == lines.size()) return false;
    for (++i; i < lines.size(); ++i) {
        // The section closes at the next copy of its own opening tag.
        if (lines[i] == tag) return true;
        if (!parseSectionLine(lines[i], out)) return false;
    }
    return false;   // the section was never closed
}

bool loadModelDescription(const std::string& folder, int type, TModelDescription& out) {
    out = TModelDescription{};
    if (!isValidCalcType(type)) return false;
    // An empty folder means the current directory. Most types give "./dsplab.dat".
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + calcDataFileName(type);
    TextList list;
    if (!readTextList(path, list)) return false;
    return loadModelDescriptionFromList(list, type, out);
}

bool parseModelRecord(int type, TcalcDesc& d) {
    const std::string& r = d.sRecord;
    // Types 1 and 2 have no face-position fields, and types 0 and 2 have no mode-switch fields.
    // For those types the skipped fields keep the values d already had.
    const bool noFace = type == 1 || type == 2;
    const bool noModeSwitch = type == 0 || type == 2;

    if (!noFace && !(field(r, 0, d.iFaceLeft) && field(r, 1, d.iFaceTop))) return false;
    if (!field(r, 2, d.iRegCount) || !field(r, 3, d.iFirstPrgReg) || !field(r, 4, d.iLastPrgReg)) return false;
    const long long rom = hexToInt(recordField(r, 5), -1);
    if (rom < 0 || rom > kMaxRomSize) return false;
    d.iRomSize = static_cast<int>(rom);
    // Whole 256-word pages, rounded down: "800" hex is 2048 words and 8 pages.
    d.iRomPages = d.iRomSize / 256;
    if (!noModeSwitch && !(field(r, 6, d.iOffSwLeft) && field(r, 7, d.iOffSwTop) && field(r, 8, d.iOnSwLeft) &&
                           field(r, 9, d.iOnSwTop)))
        return false;
    if (!field(r, 10, d.iPwrSwLeft) || !field(r, 11, d.iPwrSwTop)) return false;
    if (noModeSwitch) d.iPwrSwLeft = 300;   // off the face: these models have no such switch picture
    if (!field(r, 12, d.iMemWords) || !field(r, 13, d.iStatusBits) || !field(r, 14, d.iStackDepth) ||
        !field(r, 15, d.iKeyLayout) || !field(r, 16, d.iField16) || !field(r, 17, d.iDisplayLeft) ||
        !field(r, 18, d.iDisplayTop) || !field(r, 19, d.iMaxRegP))
        return false;

    // These caps are checked after parsing; the stricter limits the processor needs are checked
    // separately by descriptionSizesUsable.
    if (d.iRegCount < 0 || d.iRegCount > kMaxRegCount || d.iStatusBits < 0 || d.iStatusBits > kMaxStatusBits ||
        d.iStackDepth < 0 || d.iStackDepth > kMaxStackDepth || d.iMemWords < 0 || d.iMemWords > kMaxMemWords)
        return false;

    // Type 14 shares its record values with another face, so its picture positions are shifted
    // here after parsing.
    if (type == 14) {
        d.iFaceLeft -= 2;
        d.iFaceTop -= 5;
        d.iOffSwLeft += 10;
        d.iOffSwTop += 2;
        d.iOnSwLeft += 5;
        d.iOnSwTop += 2;
        d.iPwrSwLeft += 4;
        d.iPwrSwTop += 3;
        // Measured from the on switch after its own shift: an on switch read at (100, 50) moves to
        // (105, 52), putting the red dot at (118, 54).
        d.iRedDotLeft = d.iOnSwLeft + 13;
        d.iRedDotTop = d.iOnSwTop + 2;
    }
    return true;
}

bool descriptionSizesUsable(const TcalcDesc& d) {
    // A ROM size of 0 passes parseModelRecord but fails here, as do a zero status-bit count or a
    // zero stack depth.
    return d.iRegCount >= 0 && d.iRegCount <= 1024 && d.iStatusBits >= 1 && d.iStatusBits <= 64 &&
           d.iStackDepth >= 1 && d.iStackDepth <= 64 && d.iMemWords >= 0 && d.iMemWords <= 65536 &&
           d.iRomSize >= 1 && d.iRomSize <= 0x4000 && d.iMaxRegP >= 0 && d.iMaxRegP <= 15;
}

}  // namespace orv

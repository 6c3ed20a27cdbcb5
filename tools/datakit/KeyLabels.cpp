/*
 * Builds the printed labels of each calculator type's keys from built-in tables of short texts,
 * one per key in key-index order, each parsed into a colour, a legend and two shifted functions.
 * By default a type's labels come from its table. Once setDataFileLegends has stored the data
 * file's plain legends for a type, keyboardLabels takes the key list, colours and lettering from
 * those legends and borrows only the shifted functions from the table, matching keys by legend
 * through faceLegend and plainLegend. The stored legends are process-wide state, so they must be
 * set before keyboardLabels is called for the type.
 */
#include "KeyLabels.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

// One text per key: a colour letter, a blank, then "legend|above|below".
// k dark, w light, b blue, o gold (shift), B blue (shift), g grey, n brown.
using Table = std::initializer_list<const char*>;

// The lower four rows common to the 35-key Classic keyboards.
#define CLASSIC_DIGITS(minus, plus, times, divide, last)                                                        \
    "k -|" minus, "w 7", "w 8", "w 9", "k +|" plus, "w 4", "w 5", "w 6", "k ×|" times, "w 1", "w 2", "w 3", \
        "k ÷|" divide, "w 0", "w .", last

// Nineteen upper keys plus the sixteen from CLASSIC_DIGITS make 35 keys. The empty macro arguments
// leave the operator keys with an empty above text, since "k -|" "" joins to "k -|".
const Table kHp35 = {"k x^y", "k log", "k ln",  "k e^x", "b CLR",  "k √x",  "k arc", "k sin", "k cos",
                     "k tan", "k 1/x", "k x↔y", "k R↓",  "k STO",  "k RCL", "b ENTER↑", "b CHS", "b EEX",
                     "b CLX", CLASSIC_DIGITS("", "", "", "", "w π")};

// A text such as "o " holds only the colour letter and a blank, so the key gets an empty legend.
// The last macro argument is a whole key text, here "k π|ENG".
const Table kHp45 = {"k 1/x|y^x", "k ln|e^x",  "k log|10^x", "k √x|x²",   "o ",        "k STO|→R",  "k RCL|→P",
                     "k sin|sin⁻¹", "k cos|cos⁻¹", "k tan|tan⁻¹", "k x↔y|n!", "k R↓|x̄", "k FIX|s", "k SCI|%",
                     "k Σ+|Σ-",   "b ENTER↑|DEG", "b CHS|RAD", "b EEX|GRD", "b CLX|CLEAR",
                     CLASSIC_DIGITS("→D.MS", "D.MS+", "LASTx", "Δ%", "k π|ENG")};

// Spelled out in full: its operator keys carry both an above and a below function, so "k
// -|→in|→mm" gives legend "-", above "→in" and below "→mm".
const Table kHp55 = {"o ",          "B ",          "k SST|BST",   "k GTO|x≤y|x=y", "k R/S|x>y|x≠y",
                     "k x↔y|→P|→R", "k R↓|ln|e^x", "k √x|log|10^x", "k y^x|sin|sin⁻¹", "k 1/x|cos|cos⁻¹",
                     "k STO|tan|tan⁻¹", "k RCL|FIX|SCI", "k Σ+|Σ-|x̄", "k %|Δ%|s", "k L.R.|ŷ|r",
                     "b ENTER↑|DEG|RAD", "b CHS|GRD|n!", "b EEX|→H.MS|→H", "b CLX|CLR|LASTx",
                     "k -|→in|→mm", "w 7", "w 8", "w 9", "k +|→°F|→°C", "w 4", "w 5", "w 6",
                     "k ×|→lbm|→kg", "w 1", "w 2", "w 3", "k ÷|→gal|→ltr", "w 0", "w .", "k π|x²|H.MS+"};

const Table kHp65 = {"k A|1/x", "k B|√x",   "k C|y^x",  "k D|R↓",   "k E|x↔y",  "o f",   "o f⁻¹", "B g",
                     "k STO|LN", "k RCL|LOG", "k GTO|SIN", "k LBL|COS", "k DSP|TAN", "k RTN|→R", "k SST|→P",
                     "b ENTER↑|DEG", "b CHS|RAD", "b EEX|GRD", "b CLX|NOP",
                     CLASSIC_DIGITS("x=y", "x≠y", "x≤y", "x>y", "k R/S|π")};

const Table kHp67 = {"k A|a",     "k B|b",     "k C|c",      "k D|d",     "k E|e",     "o f",     "B g",
                     "k h",       "k GSB|RTN", "k GTO|LBL",  "k DSP|FIX", "k x↔y|SCI", "k R↓|ENG", "k STO|ISZ",
                     "k RCL|DSZ", "b ENTER↑|W/DATA", "b CHS|MERGE", "b EEX|DEG", "b CLX|RAD",
                     CLASSIC_DIGITS("x=y", "x≤y", "x>y", "x≠y", "k R/S|PAUSE")};

const Table kHp70 = {"k n|%",   "k i|Δ%",  "k PMT|ACC", "k PV|BAL", "k FV|INT", "k x↔y", "k R↓",  "k STO",
                     "k RCL",   "k √x",    "k y^x",     "k ln",     "k e^x",    "k 1/x", "b CLR", "b ENTER↑",
                     "b CHS",   "b EEX",   "b CLX",     CLASSIC_DIGITS("", "", "", "", "k Σ+")};

const Table kHp80 = {"k n|12÷", "k i|12×", "k PMT|ACC", "k PV|BAL", "k FV|SOYD", "k DATE|Δ%", "k ▲|%",  "k √x",
                     "k y^x",   "k e^x",   "k x↔y",     "k R↓",     "k STO",     "k RCL",     "k Σ+|x̄", "b ENTER↑",
                     "b CHS",   "b CLX|CLEAR", "o ",    CLASSIC_DIGITS("", "", "", "", "k ln")};

// Woodstock and Spice: rows of 5, 5, 4 (ENTER double), 4, 4, 4, 4.
#define WOOD_DIGITS(minus, plus, times, divide)                                                                 \
    "k -|" minus, "w 7", "w 8", "w 9", "k +|" plus, "w 4", "w 5", "w 6", "k ×|" times, "w 1", "w 2", "w 3", \
        "k ÷|" divide, "w 0", "w ."

// Fourteen upper keys, the fifteen keys of WOOD_DIGITS and one final key give 30 keys for the rows
// of 5, 5, 4, 4, 4, 4, 4. ENTER↑ is key index 10, the first key of the third row.
const Table kHp21 = {"k x↔y|→R", "k R↓|→P", "k STO|SIN", "k RCL|COS", "k E↑|TAN", "B ", "k 1/x|√x", "k y^x|LOG",
                     "k e^x|LN", "k DSP|DEG", "b ENTER↑|x²", "k CHS|π", "k EEX|RAD", "k CLX|M+",
                     WOOD_DIGITS("", "", "", ""), "k R/S"};

const Table kHp22 = {"k n|12×", "k i|12÷", "k PMT|ACC", "k PV|INT", "k FV|BAL", "k x↔y|%", "k R↓|Δ%", "k STO|√x",
                     "k RCL|y^x", "o ", "b ENTER↑|CLEAR", "k CHS|CL FIN", "k EEX|x̄", "k CLX|s",
                     WOOD_DIGITS("ln", "e^x", "LASTx", "ΣDAT"), "k Σ+|Σ-"};

const Table kHp25 = {"k SST|FIX|x≥y", "k BST|SCI|x<y", "k GTO|ENG|x≠y", "o ", "B ", "k x↔y|x<y|x=0",
                     "k R↓|x≥y|x≠0", "k STO|x≠y|x<0", "k RCL|x=y|x≥0", "k E+|Σ-|x̄", "b ENTER↑|PREFIX|DEL",
                     "k CHS|PRGM|REG", "k EEX|STK|DEG", "k CLX|RAD|GRD",
                     WOOD_DIGITS("→H.MS|→H", "INT|FRAC", "√x|x²", "y^x|ABS"), "k R/S|PAUSE|NOP"};

const Table kHp27 = {"k x↔y|→P|→R", "k R↓|Σ-|x̄", "k STO|%|Δ%", "o ", "B ", "k sin|sin⁻¹", "k cos|cos⁻¹",
                     "k tan|tan⁻¹", "k RCL|CL", "k Σ+|s", "b ENTER↑|DSP", "k CHS|FIX", "k EEX|SCI",
                     "k CLX|ENG", WOOD_DIGITS("ln|e^x", "log|10^x", "√x|x²", "1/x|y^x"), "k π|n!"};

const Table kHp29 = {"k SST|BST", "k GSB|RTN", "k GTO|LBL", "o ", "B ", "k x↔y|x≤y|x<0", "k R↓|x>y|x>0",
                     "k STO|x≠y|x≠0", "k RCL|x=y|x=0", "k Σ+|Σ-|x̄", "b ENTER↑|DSP|CLEAR", "k CHS|FIX|PRGM",
                     "k EEX|SCI|REG", "k CLX|ENG|PREFIX", WOOD_DIGITS("DSZ", "ISZ", "√x|x²", "y^x|1/x"),
                     "k R/S|PAUSE"};

const Table kHp31 = {"k √x|x²",    "k y^x|→in",  "k 1/x|→cm",  "k %|→°F",   "k STO|→°C",  "k x↔y|SIN",
                     "k R↓|COS",   "k LOG|TAN",  "k LN|→R",    "k RCL|→P",  "b ENTER↑|DEG", "k CHS|RAD",
                     "k EEX|GRD", "o ", WOOD_DIGITS("ln", "e^x", "10^x", "π"), "k CLX|CLEAR"};

const Table kHp32 = {"k x↔y|→P|→R", "k R↓|→H.MS|→H", "k STO|sinh", "k RCL|cosh", "k Σ+|Σ-",
                     "k √x|x²|log", "k y^x|LASTx|10^x", "k 1/x|n!|ln", "k %|Δ%|e^x", "k CLX|CLEAR|x̄",
                     "b ENTER↑|FIX", "k CHS|SCI", "k EEX|ENG", "o ",
                     WOOD_DIGITS("ŷ,r", "L.R.", "s", "π"), "B "};

const Table kHp33 = {"k SST|FIX|x≤y", "k BST|SCI|x>y", "k GTO|ENG|x≠y", "o ", "B ", "k x↔y|x<0|x=y",
                     "k R↓|x>0|x≥0", "k STO|x≠0|%", "k RCL|x=0|Δ%", "k Σ+|Σ-|x̄", "b ENTER↑|PREFIX|DEL",
                     "k CHS|PRGM|REG", "k EEX|STK|DEG", "k CLX|RAD|GRD",
                     WOOD_DIGITS("ln|e^x", "log|10^x", "√x|x²", "y^x|1/x"), "k R/S|PAUSE|NOP"};

const Table kHp34 = {"k A|SOLVE|x≤y", "k B|∫y|x>y", "k GSB|RTN|x≠y", "k GTO|LBL|x=y", "o ", "B ", "k x↔y|x≠0",
                     "k R↓|x=0", "k STO|DSZ", "k RCL|ISZ", "b ENTER↑|CLEAR", "k CHS|MEM", "k EEX|FIX",
                     "k CLX|SCI", WOOD_DIGITS("√x|x²", "ln|e^x", "log|10^x", "y^x|1/x"), "k R/S|PSE"};

const Table kHp37 = {"k n|12×", "k i|12÷", "k PV|AMORT", "k PMT|INT", "k FV|BAL", "k x↔y|%", "k R↓|Δ%",
                     "k STO|%T", "k RCL|y^x", "k Σ+|Σ-", "b ENTER↑|CLEAR", "k CHS|CL FIN", "k EEX|x̄",
                     "k CLX|s", WOOD_DIGITS("ln", "e^x", "√x", "LASTx"), "o "};

const Table kHp38 = {"k n|12×|AMORT", "k i|12÷|INT", "k PV|NPV|Δ%", "k PMT|RND", "k FV|IRR|%T", "k x↔y|Σ-",
                     "k R↓|ΔDYS", "k STO|DATE", "k RCL|y^x", "k Σ+|x̄", "b ENTER↑|CLEAR", "k CHS|CL FIN",
                     "k EEX|s", "k CLX|CL PRGM", WOOD_DIGITS("ln", "e^x", "√x", "LASTx"), "o "};

// The printing models.
const Table kHp10 = {"o ",    "k %|Δ%",  "k x↔y|x²", "k √x|1/x", "k CLX|CLEAR", "k Σ+|Σ-",   "k STO|FIX",
                     "k RCL|x̄", "k PRT|s", "k #|n!",  "w 7",         "w 8",       "w 9",        "k ÷",
                     "w 4",   "w 5",      "w 6",      "k ×",         "w 1",       "w 2",        "w 3",
                     "b +",   "w 0",      "w ."};

// Thirty-one keys. After the first eleven, each group of five runs an operator key, three digits
// (or 0, . and Σ+) and a program key.
const Table kHp19 = {"o ", "B ", "k PRTx|PRST", "k x↔y|x≤y", "k R↓|x>y", "k SST|BST", "b ENTER↑|DSP",
                     "k CHS|FIX", "k EEX|SCI", "k CLX|ENG", "k R/S|PSE", "k -|x≠y", "w 7", "w 8", "w 9",
                     "k GTO|LBL", "k +|x=y", "w 4", "w 5", "w 6", "k GSB|RTN", "k ×|x<0", "w 1", "w 2", "w 3",
                     "k STO|DSZ", "k ÷|x≥0", "w 0", "w .", "k Σ+|Σ-", "k RCL|ISZ"};

// The HP-01: four rows of seven small keys.
const Table kHp01 = {"g A/P", "g 7", "g 8", "g 9", "g -", "g M", "n S/R", "g ·",  "g 4", "g 5",
                     "g 6",   "g +", "g D", "n D",   "g :", "g 1", "g 2", "g 3", "g ×", "g ÷",  "g T",
                     "g CLR", "g 0", "g .", "g =", "g %", "n A", "n ◀"};

// The first character picks the colour, and an unknown letter or an empty text means Dark. The
// text from the third character on is split at '|' into legend, above and below, so "k x↔y|→P|→R"
// gives Dark, "x↔y", "→P", "→R". The second character is skipped without being checked.
std::vector<KeyLabel> parse(const Table& table) {
    std::vector<KeyLabel> keys;
    for (const char* text : table) {
        KeyLabel k;
        const std::string s(text);
        switch (s.empty() ? 'k' : s[0]) {
            case 'w': k.colour = KeyColour::Light; break;
            case 'b': k.colour = KeyColour::Blue; break;
            case 'o': k.colour = KeyColour::Gold; break;
            case 'B': k.colour = KeyColour::ShiftBlue; break;
            case 'g': k.colour = KeyColour::Grey; break;
            case 'n': k.colour = KeyColour::Brown; break;
            default: k.colour = KeyColour::Dark; break;
        }
        // Texts of two characters or fewer, such as "o ", leave all three strings empty.
        std::string rest = s.size() > 2 ? s.substr(2) : std::string();
        std::string* fields[3] = {&k.legend, &k.above, &k.below};
        size_t field = 0;
        // Bytes are copied one at a time. Multi-byte UTF-8 legends stay intact because the byte
        // '|' never occurs inside a UTF-8 sequence.
        for (char ch : rest) {
            if (ch == '|') {
                // After the second '|' the field no longer advances, so further text is appended
                // to below: "k a|b|c|d" gives below "cd".
                if (field < 2) ++field;
                continue;
            }
            *fields[field] += ch;
        }
        keys.push_back(std::move(k));
    }
    return keys;
}

// Several types share one table. Every type not listed, 14 and 15 included, falls to the HP-35
// table.
const Table& tableFor(int type) {
    switch (type) {
        case 0: return kHp01;
        case 1: return kHp10;
        case 2: return kHp19;
        case 3: return kHp21;
        case 4: return kHp22;
        case 5: case 6: return kHp25;
        case 7: return kHp27;
        case 8: return kHp29;
        case 9: return kHp31;
        case 10: return kHp32;
        case 11: case 12: return kHp33;
        case 13: return kHp34;
        case 16: return kHp37;
        case 17: case 18: return kHp38;
        case 19: case 26: case 27: return kHp45;   // the HP-46 and HP-91 share the HP-45's keys
        case 20: return kHp55;
        case 21: return kHp65;
        case 22: case 28: case 30: return kHp67;   // HP-97 and HP-95C: the HP-67's keys
        case 23: return kHp70;
        case 24: case 25: case 29: return kHp80;   // HP-92: the HP-80's
        default: return kHp35;
    }
}

// Holds one legend list per type, each empty until setDataFileLegends fills it. The array is a
// function-local static, created on first use and shared by all callers for the life of the
// process.
std::array<std::vector<std::string>, kCalcTypeCount>& dataFileLegends() {
    static std::array<std::vector<std::string>, kCalcTypeCount> legends;
    return legends;
}

// Plain legends and their lettering on the face.
const std::pair<const char*, const char*> kLettering[] = {
    {"SQRT", "√x"}, {"X<>Y", "x↔y"}, {"RDN", "R↓"}, {"ENTER", "ENTER↑"}, {"*", "×"}, {"/", "÷"},
    {"PI", "π"},    {"E^X", "e^x"},  {"Y^X", "y^x"}, {"X^Y", "x^y"},       {"1/X", "1/x"}, {"S+", "Σ+"},
    {"S-", "Σ-"},   {"PRX", "PRTx"}, {"F-1", "f⁻¹"}, {"F", "f"},           {"G", "g"},     {"H", "h"},
    {"N", "n"},     {"I", "i"},      {"SHIFT", ""},  {"E+", "E+"},
};

// Works byte by byte. The unsigned char cast keeps bytes above 127, such as UTF-8 bytes, out of
// the negative values that toupper does not accept.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Picks the colour of a data-file key from its plain legend. The checks run in order: the What
// family greys every key, and the SHIFT key of type 3 turns blue before the general SHIFT rule can
// make it gold.
KeyColour colourOf(const std::string& plain, const std::string& family, int type) {
    if (family == "What") return KeyColour::Grey;
    if (plain == "SHIFT" && type == 3) return KeyColour::ShiftBlue;   // the HP-21's shift key is blue
    if (plain == "F" || plain == "F-1" || plain == "SHIFT") return KeyColour::Gold;
    if (plain == "G") return KeyColour::ShiftBlue;
    // A single digit or "." is Light: "7" gives Light, while "10" falls through to the later
    // checks.
    if (plain.size() == 1 && (std::isdigit(static_cast<unsigned char>(plain[0])) || plain == ".")) return KeyColour::Light;
    if (plain == "ENTER") return KeyColour::Blue;
    const bool classic = family == "Clas";
    // Only Classic faces have blue CHS, EEX and CLX keys. CLR is blue only on types 14 and 15 and
    // stays Dark on any other Classic type.
    if (classic && (plain == "CHS" || plain == "EEX" || plain == "CLX" || ((type == 14 || type == 15) && plain == "CLR")))
        return KeyColour::Blue;
    return KeyColour::Dark;
}

}  // namespace

// Looks in kLettering first, so "SQRT" becomes "√x" on any face. Only unlisted legends reach the
// Classic lower-casing of the six function names: "SIN" gives "sin" on a Classic face and "SIN"
// elsewhere. Any other legend is returned unchanged.
std::string faceLegend(const std::string& plain, bool classic) {
    for (const auto& [from, to] : kLettering)
        if (plain == from) return to;
    // The Classic keyboards letter their functions in lower case.
    if (classic)
        for (const char* fn : {"LOG", "LN", "SIN", "COS", "TAN", "ARC"})
            if (plain == fn) {
                std::string s = plain;
                for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return s;
            }
    return plain;
}

// Reverses faceLegend: the first kLettering entry whose face text matches gives its plain name, so
// "√x" gives "SQRT". The empty face text of SHIFT is never matched back. Unlisted text is
// upper-cased, which also undoes the Classic lower case: "sin" gives "SIN".
std::string plainLegend(const std::string& face) {
    for (const auto& [from, to] : kLettering)
        if (face == to && *to) return from;
    return upper(face);
}

// Out-of-range types are ignored without notice. Storing an empty list makes keyboardLabels fall
// back to the plain table labels for that type.
void setDataFileLegends(int type, const std::vector<std::string>& legends) {
    if (type >= 0 && type < kCalcTypeCount) dataFileLegends()[static_cast<size_t>(type)] = legends;
}

// Starts from the type's table. When data-file legends are set, the key list is rebuilt so that
// key count, order, colours and lettering follow the data file, and only the shifted functions
// come from the table.
KeyboardLabels keyboardLabels(int type) {
    KeyboardLabels k;
    const std::string family = calcModel(type).sFaceFamily;
    k.aboveColour = rgb(222, 166, 60);   // the gold of the first shift key
    k.belowColour = rgb(110, 170, 230);  // the blue of the second
    if (type == 3) k.aboveColour = k.belowColour;   // the HP-21 has only its blue shift
    // Set after the others, this gives the What family a gold of its own.
    if (family == "What") k.aboveColour = rgb(214, 180, 100);
    k.keys = parse(tableFor(type));
    const auto& legends = dataFileLegends()[static_cast<size_t>(type)];
    // Without data-file legends, the parsed table is returned as it stands.
    if (legends.empty()) return k;
    // The data file's keys, each with the shifted functions of the table's key of the
    // same legend (every table key used once).
    std::vector<KeyLabel> table = std::move(k.keys);
    // Marks table keys already matched, so a repeated data legend takes the next unused table key
    // with that legend, or none if there is no such key.
    std::vector<bool> used(table.size(), false);
    k.keys.clear();
    for (const std::string& plain : legends) {
        KeyLabel key;
        key.colour = colourOf(plain, family, type);
        key.legend = faceLegend(plain, family == "Clas");
        for (size_t i = 0; i < table.size(); ++i)
            if (!used[i] && plainLegend(table[i].legend) == upper(plain) && !plain.empty()) {
                used[i] = true;
                key.above = table[i].above;
                key.below = table[i].below;
                break;
            }
        // Keys without a match are still added, with empty above and below, so the result has one
        // label per data-file legend.
        k.keys.push_back(std::move(key));
    }
    return k;
}

}  // namespace orv::datakit

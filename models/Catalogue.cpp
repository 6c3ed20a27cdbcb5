/*
 * Holds a fixed table of 31 calculator models whose row index equals the type number in its first
 * column, and derives names and families from it. calcModel is the single table lookup. The other
 * functions combine a row's code or flags with explicit type-number tests to give the model number
 * used in data-file tags, the face family and its picture file, and the module, microcode,
 * program-letter and data file names. The manual code and the notes and constants-menu checks come
 * from type numbers alone.
 */
#include "models/Catalogue.h"

#include <cassert>
#include <cctype>

namespace orv {

namespace {
// One-letter spellings so the flag columns of the table line up as Y and N.
constexpr bool Y = true, N = false;
// clang-format off
const TcalcModel kCatalogue[kCalcTypeCount] = {
//  type code   caption          col  Wood Spice face   prog con print 2525 midi CS  scroll
    { 0, "01",  "HP01",           0,  N,   N,   "What", 0,   0,  N,    N,   N,   Y,  0},
    { 1, "10",  "HP10",           3,  Y,   N,   "PMtn", 0,   0,  Y,    N,   N,   Y,  0},
    { 2, "19c", "HP19C",          2,  Y,   N,   "PWst", 2,   1,  Y,    N,   Y,   Y,  47},
    { 3, "21",  "HP21",           2,  Y,   N,   "Wstk", 0,   0,  N,    N,   N,   Y,  0},
    { 4, "22",  "HP22",           2,  Y,   N,   "Wstk", 0,   0,  N,    N,   N,   N,  0},
    { 5, "25",  "HP25",           2,  Y,   N,   "Wstk", 2,   0,  N,    Y,   Y,   Y,  0},
    { 6, "25c", "HP25C",          2,  Y,   N,   "Wstk", 2,   2,  N,    Y,   Y,   Y,  0},
    { 7, "27",  "HP27",           2,  Y,   N,   "Wstk", 0,   0,  N,    N,   N,   Y,  0},
    { 8, "29C", "HP29C",          2,  Y,   N,   "Wstk", 2,   1,  N,    N,   Y,   Y,  47},
    { 9, "31",  "HP31E",          2,  Y,   Y,   "Spic", 0,   0,  N,    N,   N,   Y,  0},
    {10, "32",  "HP32E",          2,  Y,   Y,   "Spic", 0,   0,  N,    N,   N,   Y,  0},
    {11, "33",  "HP33E",          2,  Y,   Y,   "Spic", 2,   0,  N,    N,   N,   Y,  0},
    {12, "33C", "HP33C",          2,  Y,   Y,   "Spic", 2,   3,  N,    N,   N,   Y,  0},
    {13, "34",  "HP34C",          2,  Y,   Y,   "Spic", 2,   4,  N,    N,   Y,   Y,  160},
    {14, "35",  "HP35 Red Dot",   1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {15, "35",  "HP35",           1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {16, "37",  "HP37E",          2,  Y,   Y,   "Spic", 0,   0,  N,    N,   N,   Y,  0},
    {17, "38",  "HP38E",          2,  Y,   Y,   "Spic", 2,   0,  N,    N,   N,   Y,  49},
    {18, "38C", "HP38C",          2,  Y,   Y,   "Spic", 2,   5,  N,    N,   N,   Y,  49},
    {19, "45",  "HP45",           1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {20, "55",  "HP55",           1,  N,   N,   "Clas", 2,   0,  N,    N,   N,   N,  0},
    {21, "65",  "HP65",           1,  N,   N,   "Clas", 1,   0,  N,    N,   N,   N,  53},
    {22, "67",  "HP67",           2,  Y,   N,   "Clas", 1,   0,  N,    N,   N,   Y,  174},
    {23, "70",  "HP70",           1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {24, "80",  "HP80",           1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {25, "80",  "HP80 Patent",    1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    // Table-only types: no menu entry and no opcode column of their own. When one is
    // chosen at start-up it runs on the Classic column, like the rest of its face family.
    {26, "46",  "",               1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {27, "91",  "",               1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {28, "97",  "",               1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {29, "92",  "",               1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
    {30, "95",  "",               1,  N,   N,   "Clas", 0,   0,  N,    N,   N,   N,  0},
};
// clang-format on
}  // namespace

// The table has kCalcTypeCount rows, so this is the range every lookup may index.
bool isValidCalcType(int type) { return type >= 0 && type < kCalcTypeCount; }

const TcalcModel& calcModel(int type) {
    // Checks the range only where assertions are compiled in; the lookup itself does no check.
    assert(isValidCalcType(type));
    return kCatalogue[type];
}

// Drops the last character when the code contains a 'c' in either case, then pads one digit to
// two. For example, "29C" gives "29", "19c" gives "19", "01" stays "01", and "5" would give "05".
std::string modelNumberOf(const std::string& code) {
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string number = code;
    if (lower.find('c') != std::string::npos && !number.empty()) number.pop_back();
    if (number.size() == 1) number = "0" + number;
    return number;
}

std::string modelNumber(int type) { return modelNumberOf(calcModel(type).sCalcCode); }

bool hasClassicFace(int type) {
    // False for type 0, types 3 to 13 and types 16 to 18; every other type counts as Classic.
    return !(type == 0 || (type >= 3 && type <= 13) || (type >= 16 && type <= 18));
}

// The returned index selects the entry in familyPictureFileName's list: 0 What, 1 Clas, 2 Spic, 3
// Wstk, 4 PWst, 5 PMtn. Types 1 and 2 are settled before hasClassicFace, which would class them as
// Classic. Of the rest, Spice-flagged types take 2 and the remaining Woodstock types take 3.
int faceFamilyIndex(int type) {
    if (type == 0) return 0;
    if (type == 1) return 5;
    if (type == 2) return 4;
    if (hasClassicFace(type)) return 1;
    if (calcModel(type).bSpice) return 2;
    return 3;
}

bool isHp01(int type) { return type == 0; }
bool isClassicCpu(int type) { return !calcModel(type).bWoodstockCPU && type != 0; }

// For example, type 8 gives "tov29C.dll"; the code is used unchanged, with no model-number
// reduction.
std::string moduleFileName(int type) { return std::string("tov") + calcModel(type).sCalcCode + ".dll"; }

// Types 26 to 30 each have their own data file; every other type shares "dsplab.dat".
std::string calcDataFileName(int type) {
    switch (type) {
        case 26: return "dsplbfs.dat";
        case 27: return "dsplbno.dat";
        case 28: return "dsplbns.dat";
        case 29: return "dsplbnt.dat";
        case 30: return "dsplbnfc.dat";
        default: return "dsplab.dat";
    }
}

std::string familyPictureFileName(int type) {
    static const char* const kFamilies[] = {"What", "Clas", "Spic", "Wstk", "PWst", "PMtn"};
    return std::string(kFamilies[faceFamilyIndex(type)]) + ".dat";
}

// Returns empty for all other types, and for type 22 without the extra memory.
std::string microcodeSuffix(int type, bool extraMemory67) {
    if (type == 14) return "bug";
    if (type == 25) return "pat";
    if (type == 22 && extraMemory67) return "13";
    return "";
}

// For example, type 14 gives "cal35bug.pfl", type 25 gives "cal80pat.pfl", and type 22 with extra
// memory gives "cal6713.pfl".
std::string microcodeFileName(int type, bool extraMemory67) {
    return std::string("cal") + calcModel(type).sCalcCode + microcodeSuffix(type, extraMemory67) + ".pfl";
}

// The order matters: types 22 and 2 are tested before the table flag, so they get their own files
// whatever that flag holds. An empty name means the type has no program-letter file.
std::string programLetterFileName(int type) {
    if (type == 22) return "pgtxs67.dat";
    if (type == 2) return "pgtxs19.dat";
    if (calcModel(type).b2525C) return "pgtxs25.dat";
    if (type == 8) return "pgtxs29.dat";
    if (type == 11 || type == 12) return "pgcd_33.dat";
    if (type == 13) return "pgcd_34.dat";
    if (type == 17 || type == 18) return "pgcd_38.dat";
    return "";
}

// Type 2 is sent to the "29C" manual instead of its own code.
std::string manualCode(int type) { return type == 2 ? "29C" : calcModel(type).sCalcCode; }

bool hasProgramNotes(int type) { return type == 21 || type == 22 || type == 8; }
bool hasConstantsMenu(int type) { return type == 2 || type == 8; }

}  // namespace orv

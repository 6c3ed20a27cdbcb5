#pragma once
// The compiled-in catalogue of the 31 calculator types.
#include <string>

namespace orv {

inline constexpr int kCalcTypeCount = 31;   // types 0..30
inline constexpr int kMenuTypeCount = 26;   // types 0..25 have menu entries

struct TcalcModel {
    int iCalcType;
    const char* sCalcCode;       // forms every per-model file name
    const char* sMenuCaption;    // empty for types 26..30
    int iHexField;               // opcode column: 0 HP-01, 1 Classic, 2 Woodstock/Spice, 3 HP-10; -1 none
    bool bWoodstockCPU;
    bool bSpice;
    const char* sFaceFamily;     // "What", "Clas", "Spic", "Wstk", "PWst", "PMtn"
    int iProgMemType;            // 0 none, 1 card machine, 2 keystroke memory in data registers
    int iConMem;                 // 0 none .. 5
    bool bPrintModel;
    bool b2525C;
    bool bCanUseMidi;
    bool bClearStackMenu;
    int iListScrollMax;
};

bool isValidCalcType(int type);
// Row of a type; an out-of-range type is a programming error (checked by assert).
const TcalcModel& calcModel(int type);

// The code with a trailing "c"/"C" dropped when the lower-cased code holds a "c",
// left-padded with "0" to two characters: "29C" -> "29", "19c" -> "19", "01" -> "01".
std::string modelNumber(int type);
std::string modelNumberOf(const std::string& code);

// Face family index: What 0, Clas 1, Spic 2, Wstk 3, PWst 4, PMtn 5.
int faceFamilyIndex(int type);
// Classic face: every type but 0, 3..13 and 16..18.
bool hasClassicFace(int type);
// Processor families as the executor distinguishes them.
bool isHp01(int type);
bool isClassicCpu(int type);   // bWoodstockCPU false and not the HP-01

// File names formed from the code.
std::string moduleFileName(int type);           // "tov" + code + ".dll"
std::string calcDataFileName(int type);         // "dsplab.dat" or the table-only files
std::string familyPictureFileName(int type);    // family + ".dat"
std::string microcodeSuffix(int type, bool extraMemory67);  // "bug", "pat", "13" or ""
std::string microcodeFileName(int type, bool extraMemory67); // "cal" + code + suffix + ".pfl"
std::string programLetterFileName(int type);    // "" when the model has none
std::string manualCode(int type);               // HP-19C manuals live under "29C"

bool hasProgramNotes(int type);     // HP-65, HP-67, HP-29C
bool hasConstantsMenu(int type);    // HP-19C, HP-29C

}  // namespace orv

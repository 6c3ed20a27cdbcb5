#pragma once
// The supplied data files a calculator type needs beside the program, as data: one
// list per type, so an installation can be checked and the readers agree on names.
#include <string>
#include <vector>

namespace orv {

enum class ManifestKind {
    Module,              // "tov" + code + ".dll": offers the model
    SwitchLibrary,       // "hpravelsws.dll"
    FamilyPicture,       // family code + ".dat", scrambled PNG
    CalcDataFile,        // "dsplab.dat" or a table-only type's file
    InstructionFile,     // "OCM.dat"
    Microcode,           // "cal" + code + suffix + ".pfl"
    TranslationFile,     // "pg" + file number + "txlt.dat" of programmable models
    ProgramLetterFile,   // "pgtxs67.dat" ... "pgcd_38.dat"
    PrinterFont,         // "chdtfl.dat"
    InstructionSummary,  // "tov33is.dat"
    DecoderPicture,      // "hplg.dat", the Classic display decoder diagram
};

struct ManifestItem {
    ManifestKind kind;
    std::string fileName;   // in the program folder
};

// What the kind of item is, in a few words ("model module", "microcode file", ...).
const char* manifestKindName(ManifestKind kind);

// Every item `type` needs, the module first. Empty for an invalid type.
std::vector<ManifestItem> manifestForType(int type);

// The wave sounds beside the program: "swwav1.wav", "swwav2.wav" (switch clicks),
// "cdwav1.wav" (card motor), "hp19pt.wav" (print head), "hp19rip.wav" (paper tear-off),
// "hp1alm.wav" (HP-01 alarm). Not part of any type's list: a missing sound plays
// nothing and offers every model as before.
const std::vector<std::string>& waveSoundFiles();

// The program-code translation file of a programmable type, "" for the others.
std::string translationFileName(int type);

}  // namespace orv

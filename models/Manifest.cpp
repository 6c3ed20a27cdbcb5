/*
 * Builds, for one calculator type, the ordered list of supplied files it needs beside the program,
 * and gives each kind of item a short name for messages. manifestForType asks the catalogue for
 * the type's file names and flags, then appends items in a fixed order with the module first. Its
 * helper lambda drops any item whose name is empty, so a name function that returns "" for a type
 * simply leaves that kind out. The wave sounds are a separate fixed list, and translationFileName
 * maps type numbers to translation file names.
 */
#include "models/Manifest.h"

#include "models/Catalogue.h"

namespace orv {

// The return after the switch catches values outside the listed enumerators, such as one produced
// by a cast, and gives them a generic name.
const char* manifestKindName(ManifestKind kind) {
    switch (kind) {
        case ManifestKind::Module: return "model module";
        case ManifestKind::SwitchLibrary: return "switch-picture library";
        case ManifestKind::FamilyPicture: return "family picture";
        case ManifestKind::CalcDataFile: return "calculator data file";
        case ManifestKind::InstructionFile: return "instruction file";
        case ManifestKind::Microcode: return "microcode file";
        case ManifestKind::TranslationFile: return "program-code translation file";
        case ManifestKind::ProgramLetterFile: return "program-letter file";
        case ManifestKind::PrinterFont: return "printer font";
        case ManifestKind::InstructionSummary: return "instruction summary";
        case ManifestKind::DecoderPicture: return "display decoder picture";
    }
    return "data file";
}

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller shares one list that lives until the program ends.
const std::vector<std::string>& waveSoundFiles() {
    static const std::vector<std::string> files = {"swwav1.wav", "swwav2.wav", "cdwav1.wav",
                                                   "hp19pt.wav", "hp19rip.wav", "hp1alm.wav"};
    return files;
}

// Several types share one file, for example 5 and 6 both give pg2txlt.dat. Any type not listed
// gives an empty string, which manifestForType then skips.
std::string translationFileName(int type) {
    switch (type) {
        case 2: return "pg1txlt.dat";
        case 5:
        case 6: return "pg2txlt.dat";
        case 8: return "pg9txlt.dat";
        case 11:
        case 12: return "pg3txlt.dat";
        case 13: return "pg4txlt.dat";
        case 17:
        case 18: return "pg8txlt.dat";
        case 20: return "pg5txlt.dat";
        case 21: return "pg6txlt.dat";
        case 22: return "pg7txlt.dat";
        case 28: return "pg97txlt.dat";
        case 30: return "pg95txlt.dat";
        default: return "";
    }
}

std::vector<ManifestItem> manifestForType(int type) {
    // An invalid type returns an empty list before calcModel is reached, so calcModel is only
    // asked about valid types.
    if (!isValidCalcType(type)) return {};
    const TcalcModel& m = calcModel(type);
    std::vector<ManifestItem> items;
    // Captures items by reference. An empty name means the type has no file of that kind, so
    // nothing is appended.
    auto add = [&](ManifestKind kind, const std::string& name) {
        if (!name.empty()) items.push_back({kind, name});
    };
    // The order of the add calls below is the order of the returned list.
    add(ManifestKind::Module, moduleFileName(type));
    // The watch and the HP-19C take no switch pictures.
    if (type != 0 && type != 2) add(ManifestKind::SwitchLibrary, "hpravelsws.dll");
    add(ManifestKind::FamilyPicture, familyPictureFileName(type));
    add(ManifestKind::CalcDataFile, calcDataFileName(type));
    add(ManifestKind::InstructionFile, "OCM.dat");
    add(ManifestKind::Microcode, microcodeFileName(type, false));
    // The HP-67's "67 Extra Memory" option switches to a second microcode file.
    if (type == 22) add(ManifestKind::Microcode, microcodeFileName(type, true));
    add(ManifestKind::TranslationFile, translationFileName(type));
    add(ManifestKind::ProgramLetterFile, programLetterFileName(type));
    // The printer font is listed only for models whose bPrintModel flag is set, and the decoder
    // picture below only when iHexField equals 1.
    if (m.bPrintModel) add(ManifestKind::PrinterFont, "chdtfl.dat");
    add(ManifestKind::InstructionSummary, "tov33is.dat");
    if (m.iHexField == 1) add(ManifestKind::DecoderPicture, "hplg.dat");
    return items;
}

}  // namespace orv

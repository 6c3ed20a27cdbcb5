// orvenbeck-cli model --folder DIR --type N: the catalogue row of a type and the
// description its calculator data file gives, as "name: value" lines.
#include "Command.h"

#include <iostream>

#include "models/CalcDesc.h"
#include "models/Catalogue.h"

namespace orv::cli {

namespace {

// Booleans print as the words true and false, not 1 and 0.
const char* yesNo(bool b) { return b ? "true" : "false"; }

// Prints "name:" and then each value after a space, so an empty vector gives just "name:".
template <typename T>
void printList(std::ostream& out, const char* name, const std::vector<T>& values) {
    out << name << ":";
    for (const auto& v : values) out << " " << v;
    out << "\n";
}

// The catalogue row needs no data folder. The section line wraps the model number in angle
// brackets, and the microcode name is the one microcodeFileName gives for false.
void printCatalogue(std::ostream& out, int type) {
    const TcalcModel& m = calcModel(type);
    out << "iCalcType: " << m.iCalcType << "\n"
        << "sCalcCode: " << m.sCalcCode << "\n"
        << "sMenuCaption: " << m.sMenuCaption << "\n"
        << "iHexField: " << m.iHexField << "\n"
        << "bWoodstockCPU: " << yesNo(m.bWoodstockCPU) << "\n"
        << "bSpice: " << yesNo(m.bSpice) << "\n"
        << "sFaceFamily: " << m.sFaceFamily << "\n"
        << "iProgMemType: " << m.iProgMemType << "\n"
        << "iConMem: " << m.iConMem << "\n"
        << "bPrintModel: " << yesNo(m.bPrintModel) << "\n"
        << "b2525C: " << yesNo(m.b2525C) << "\n"
        << "bCanUseMidi: " << yesNo(m.bCanUseMidi) << "\n"
        << "bClearStackMenu: " << yesNo(m.bClearStackMenu) << "\n"
        << "iListScrollMax: " << m.iListScrollMax << "\n"
        << "section: <" << modelNumber(type) << ">\n"
        << "module: " << moduleFileName(type) << "\n"
        << "calculator data file: " << calcDataFileName(type) << "\n"
        << "microcode file: " << microcodeFileName(type, false) << "\n";
}

// Prints the parsed description fields, then the key tables and labels that the loaded data file
// supplied.
void printDescription(std::ostream& out, int type, const TModelDescription& md) {
    const TcalcDesc& d = md.desc;
    out << "iFaceLeft: " << d.iFaceLeft << "\n"
        << "iFaceTop: " << d.iFaceTop << "\n"
        << "iRegCount: " << d.iRegCount << "\n"
        << "iFirstPrgReg: " << d.iFirstPrgReg << "\n"
        << "iLastPrgReg: " << d.iLastPrgReg << "\n"
        << "iRomSize: " << d.iRomSize << "\n"
        << "iRomPages: " << d.iRomPages << "\n"
        << "iOffSwLeft: " << d.iOffSwLeft << "\n"
        << "iOffSwTop: " << d.iOffSwTop << "\n"
        << "iOnSwLeft: " << d.iOnSwLeft << "\n"
        << "iOnSwTop: " << d.iOnSwTop << "\n"
        << "iPwrSwLeft: " << d.iPwrSwLeft << "\n"
        << "iPwrSwTop: " << d.iPwrSwTop << "\n"
        << "iMemWords: " << d.iMemWords << "\n"
        << "iStatusBits: " << d.iStatusBits << "\n"
        << "iStackDepth: " << d.iStackDepth << "\n"
        << "iKeyLayout: " << d.iKeyLayout << "\n"
        << "iDisplayLeft: " << d.iDisplayLeft << "\n"
        << "iDisplayTop: " << d.iDisplayTop << "\n"
        << "iMaxRegP: " << d.iMaxRegP << "\n";
    // Only type 14 prints the red dot position.
    if (type == 14) out << "iRedDotLeft: " << d.iRedDotLeft << "\n" << "iRedDotTop: " << d.iRedDotTop << "\n";
    printList(out, "aKeyCodes", md.aKeyCodes);
    printList(out, "aPcKeyMap", md.aPcKeyMap);
    // Each legend is followed by a tilde, so empty legends and spaces inside a legend stay
    // visible. For example, the legends "SIN" and "" print " SIN~ ~".
    out << "aKeyLegends:";
    for (const auto& legend : md.aKeyLegends) out << " " << legend << "~";
    out << "\n";
    out << "iLabel20Pos: " << md.iLabel20Pos << "\n";
    out << "labels: " << md.labels.size() << "\n";
    for (size_t i = 0; i < md.labels.size(); ++i) {
        const TLabelsData& l = md.labels[i];
        // A label with a negative register index prints only that index; any other label adds its
        // digits, its type, Y or N for editable, and its name.
        out << "label " << i << ": " << l.ildRegIdx;
        if (l.ildRegIdx >= 0) out << " " << l.ildDigits << " " << l.ildType << " " << (l.bldCanEdit ? "Y" : "N") << " " << l.sldName;
        out << "\n";
    }
}

// The catalogue row is printed before the data file is read. A missing or unparsable data file
// therefore still leaves the row on stdout, while the error goes to stderr and the exit code is 1.
int runModel(const Args& given) {
    Args args = given;
    std::string folder, typeText;
    if (!takeOption(args, "--folder", folder)) return fail("model", "expects --folder DIR");
    if (!takeOption(args, "--type", typeText)) return fail("model", "expects --type N");
    // Options may come in any order, but any argument left over is refused.
    if (!args.empty()) return fail("model", "unexpected argument \"" + args.front() + "\"");
    int type = 0;
    if (!parseCalcType(typeText, type))
        return fail("model", "\"" + typeText + "\" is not a calculator type (0.." + std::to_string(kCalcTypeCount - 1) + ")");

    printCatalogue(std::cout, type);
    TModelDescription md;
    if (!loadModelDescription(folder, type, md)) {
        std::cerr << "ERROR: failed to load calculator data file\n";
        return 1;
    }
    // A description that loads but does not parse fails here with its own message.
    if (!parseModelRecord(type, md.desc)) {
        std::cerr << "ERROR: Failed to load images\n";
        return 1;
    }
    printDescription(std::cout, type, md);
    return 0;
}

}  // namespace

ORV_CLI_COMMAND("model", "--folder DIR --type N|the catalogue row and calculator data of type N", runModel);

}  // namespace orv::cli

// orvenbeck-cli asm --folder DIR --type N FILE: assembles a plain-text source for a
// calculator type with the instruction file and calculator data file of DIR, and
// prints the listing (one line per ROM address) or the assembler's message.
#include "Command.h"

#include <iostream>

#include "devtools/Assembler.h"
#include "files/TextList.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"
#include "models/OpCodeFile.h"

namespace orv::cli {

namespace {

// A message box's text on a terminal: each carriage return is a line break.
std::string asTerminalText(std::string text) {
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

int runAsm(const Args& input) {
    Args args = input;
    std::string folder, typeText;
    if (!takeOption(args, "--folder", folder) || !takeOption(args, "--type", typeText) || args.size() != 1)
        return fail("asm", "usage: asm --folder DIR --type N FILE");
    int type = 0;
    if (!parseCalcType(typeText, type)) return fail("asm", "calculator type must be 0.." + std::to_string(kCalcTypeCount - 1));

    OpCodeTable opCodes;
    std::string why;
    if (!readOpCodeFile(folder + "/OCM.dat", opCodes, &why))
        return fail("asm", "ERROR: Invalid instruction file" + (why.empty() ? "" : " (" + why + ")"));
    TModelDescription model;
    if (!loadModelDescription(folder, type, model) || !parseModelRecord(type, model.desc))
        return fail("asm", "ERROR: failed to load calculator data file");
    std::string bytes;
    if (!readFileBytes(args[0], bytes)) return fail("asm", "cannot read " + args[0]);

    RomImage rom;
    std::vector<std::string> listing;
    bool addrWordNext = false;
    AsmOutcome out = AssembleTheFile(splitLines(bytes), opCodes, AsmTarget{type, model.desc.iRomSize}, rom, listing,
                                     addrWordNext);
    if (!out.bAssembled) {
        std::cout << asTerminalText(out.sMessage) << "\n";
        if (out.iCaretLine >= 0) std::cerr << "orvenbeck-cli asm: line " << out.iCaretLine + 1 << "\n";
        return 1;
    }
    for (const std::string& line : listing) std::cout << line << "\n";
    return 0;
}

}  // namespace

ORV_CLI_COMMAND("asm", "--folder DIR --type N FILE|assemble a source file for a type; print the listing", runAsm);

}  // namespace orv::cli

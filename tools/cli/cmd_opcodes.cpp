// orvenbeck-cli opcodes --folder DIR --type N: the instruction set of a calculator
// type with its machine words, as "Calculator OpCodes to Clipboard" gives it.
#include "Command.h"

#include <iostream>

#include "devtools/Disassembler.h"
#include "models/Catalogue.h"
#include "models/OpCodeFile.h"

namespace orv::cli {

namespace {

int runOpcodes(const Args& input) {
    Args args = input;
    std::string folder, typeText;
    if (!takeOption(args, "--folder", folder) || !takeOption(args, "--type", typeText) || !args.empty())
        return fail("opcodes", "usage: opcodes --folder DIR --type N");
    int type = -1;
    if (!parseCalcType(typeText, type))
        return fail("opcodes", "calculator type must be 0.." + std::to_string(kCalcTypeCount - 1));
    OpCodeTable opCodes;
    std::string why;
    if (!readOpCodeFile(folder + "/OCM.dat", opCodes, &why))
        return fail("opcodes", "ERROR: Invalid instruction file" + (why.empty() ? "" : " (" + why + ")"));
    for (const std::string& line : opcodeListingLines(opCodes, type)) std::cout << line << "\n";
    return 0;
}

}  // namespace

ORV_CLI_COMMAND("opcodes", "--folder DIR --type N|list a calculator's instructions with their machine words",
                runOpcodes);

}  // namespace orv::cli

// orvenbeck-cli disasm --folder DIR INPUT: what the "Opcode Disassemble" dialog
// shows for INPUT ("$" hex, "@" octal, "." decimal or "b" binary entry number).
#include "Command.h"

#include <iostream>

#include "devtools/Disassembler.h"
#include "models/OpCodeFile.h"

namespace orv::cli {

namespace {

int runDisasm(const Args& input) {
    Args args = input;
    std::string folder;
    if (!takeOption(args, "--folder", folder) || args.size() != 1)
        return fail("disasm", "usage: disasm --folder DIR INPUT");
    OpCodeTable opCodes;
    std::string why;
    if (!readOpCodeFile(folder + "/OCM.dat", opCodes, &why))
        return fail("disasm", "ERROR: Invalid instruction file" + (why.empty() ? "" : " (" + why + ")"));
    DisassembleAnswer answer = disassembleOpcode(args[0], opCodes);
    std::cout << answer.sText << "\n";
    return answer.bValid ? 0 : 1;
}

}  // namespace

ORV_CLI_COMMAND("disasm", "--folder DIR INPUT|name the instruction of an entry number ($hex @oct .dec bbin)",
                runDisasm);

}  // namespace orv::cli

/*
 * Assembles source into the machine's opcode table, breakpoints, code listing and CPU address-word
 * flag, for its current type and ROM size. bAssembled is cleared first and set only from the
 * outcome.
 */
#include "devtools/MachineAssembly.h"

namespace orv {

AsmOutcome assembleIntoMachine(Machine& machine, const std::vector<std::string>& source) {
    machine.bAssembled = false;
    AsmTarget target{machine.iCalcType, machine.model.desc.iRomSize};
    AsmOutcome outcome = AssembleTheFile(source, machine.opCodes, target, machine.aBreaks, machine.asmCodeList,
                                         machine.cpu.bAddrWordNext);
    machine.bAssembled = outcome.bAssembled;
    return outcome;
}

}  // namespace orv

#include "core/ExecServices.h"

#include "core/Machine.h"

namespace orv {

int ExecServices::numberedFileService(Machine& machine) {
    // No numbered files: loads find nothing (2), a save cannot be written (7), any
    // other operation digit is unknown (5).
    const int operation = machine.cpu.regC[12];
    if (operation >= 1 && operation <= 3) return 2;
    if (operation == 4) return 7;
    return 5;
}

ExecServices& defaultExecServices() {
    static ExecServices services;
    return services;
}

}  // namespace orv

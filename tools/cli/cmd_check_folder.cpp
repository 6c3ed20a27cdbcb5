// orvenbeck-cli check-folder DIR: which supplied files each type misses, and what in
// them does not agree. Exit 0 only when every type whose module is present is complete.
#include "Command.h"

#include <filesystem>
#include <iostream>

#include "models/Catalogue.h"
#include "models/FolderCheck.h"

namespace orv::cli {

namespace {

// The caption is used when its first character is not NUL; otherwise the calculator code follows
// the number in parentheses.
std::string typeName(int type) {
    const TcalcModel& m = calcModel(type);
    std::string name = "type " + std::to_string(type);
    name += m.sMenuCaption[0] ? std::string(" ") + m.sMenuCaption : std::string(" (code ") + m.sCalcCode + ")";
    return name;
}

// Prints one line per checked type, with the missing files and problems of incomplete ones. Only
// types whose module is present count as offered, and the exit code is 1 only when some offered
// type is incomplete. A folder with no offered type exits 0 with a note.
int runCheckFolder(const Args& args) {
    if (args.size() != 1) return fail("check-folder", "expects DIR");
    std::error_code ec;
    if (!std::filesystem::is_directory(args[0], ec)) return fail("check-folder", args[0] + " is not a folder");

    int offered = 0, incomplete = 0;
    for (const TypeCheckResult& r : checkFolder(args[0])) {
        std::cout << typeName(r.type) << ": ";
        if (!r.modulePresent) {
            std::cout << "not offered (no " << moduleFileName(r.type) << ")\n";
        } else if (r.complete()) {
            std::cout << "complete\n";
        } else {
            std::cout << "incomplete\n";
            for (const auto& item : r.missing)
                std::cout << "  missing " << item.fileName << " (" << manifestKindName(item.kind) << ")\n";
            for (const auto& problem : r.problems) std::cout << "  " << problem << "\n";
        }
        if (r.modulePresent) {
            ++offered;
            if (!r.complete()) ++incomplete;
        }
    }
    if (offered == 0) {
        std::cout << "No model modules in " << args[0] << ": no calculator is offered.\n";
        return 0;
    }
    // For example, 3 offered types of which 1 is incomplete print "3 type(s) offered, 2 complete,
    // 1 incomplete." and exit 1.
    std::cout << offered << " type(s) offered, " << (offered - incomplete) << " complete, " << incomplete
              << " incomplete.\n";
    return incomplete == 0 ? 0 : 1;
}

}  // namespace

ORV_CLI_COMMAND("check-folder", "DIR|check the supplied data files of every calculator type", runCheckFolder);

}  // namespace orv::cli

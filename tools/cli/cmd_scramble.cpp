// orvenbeck-cli scramble IN OUT: the exclusive-or image of any file (both directions).
#include "Command.h"

#include <iostream>

#include "files/ScrambleFile.h"

namespace orv::cli {

static int runScramble(const Args& args) {
    if (args.size() != 2) return fail("scramble", "expects IN OUT");
    const std::string message = scrambleFile(args[0], args[1]);
    if (message.empty()) return 0;
    std::cerr << message << "\n";
    return 1;
}

ORV_CLI_COMMAND("scramble", "IN OUT|write the scrambled image of a file (scrambling twice restores it)",
                runScramble);

}  // namespace orv::cli

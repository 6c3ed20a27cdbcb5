// orvenbeck-cli pack IN OUT: plain text to a text-list file.
#include "Command.h"

#include "files/TextList.h"

namespace orv::cli {

static int runPack(const Args& args) {
    if (args.size() != 2) return fail("pack", "expects IN OUT");
    std::string text;
    if (!readFileBytes(args[0], text)) return fail("pack", "cannot read " + args[0]);
    const TextList lines = splitLines(text);
    // A text list without lines cannot be read back, so it is not written.
    if (lines.empty()) return fail("pack", args[0] + " holds no lines; an empty text list cannot be stored");
    if (!writeTextList(args[1], lines)) return fail("pack", "cannot write " + args[1]);
    return 0;
}

ORV_CLI_COMMAND("pack", "IN OUT|plain text (LF or CRLF lines) to a text-list file", runPack);

}  // namespace orv::cli

// orvenbeck-cli unpack IN OUT: a text-list file back to plain text, LF line ends.
#include "Command.h"

#include "files/TextList.h"

namespace orv::cli {

static int runUnpack(const Args& args) {
    if (args.size() != 2) return fail("unpack", "expects IN OUT");
    if (!fileExists(args[0])) return fail("unpack", "cannot read " + args[0]);
    TextList lines;
    if (!readTextList(args[0], lines)) return fail("unpack", args[0] + " is not a readable text-list file");
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    if (!writeFileAtomic(args[1], text)) return fail("unpack", "cannot write " + args[1]);
    return 0;
}

ORV_CLI_COMMAND("unpack", "IN OUT|text-list file to plain text (LF lines)", runUnpack);

}  // namespace orv::cli

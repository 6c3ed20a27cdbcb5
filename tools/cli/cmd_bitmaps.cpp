// orvenbeck-cli bitmaps LIB [NAME OUT.bmp]: lists the bitmaps of a resource library
// (name, width, height), or writes one of them as a 24-bit .bmp file.
#include "Command.h"

#include <iostream>

#include "files/DibImage.h"
#include "files/TextList.h"
#include "platform/ResourceLibrary.h"

namespace orv::cli {

static int runBitmaps(const Args& args) {
    if (args.size() != 1 && args.size() != 3) return fail("bitmaps", "expects LIB [NAME OUT.bmp]");
    ResourceLibrary lib;
    if (!lib.load(args[0])) return fail("bitmaps", lib.error());
    if (args.size() == 3) {
        Canvas picture;
        if (!lib.bitmap(args[1], picture)) return fail("bitmaps", lib.error());
        if (!writeFileAtomic(args[2], encodeBmp24(picture))) return fail("bitmaps", "cannot write " + args[2]);
        return 0;
    }
    for (const auto& name : lib.bitmapNames()) {
        Canvas picture;
        if (lib.bitmap(name, picture))
            std::cout << name << " " << picture.width() << " " << picture.height() << "\n";
        else
            std::cout << name << " unreadable: " << lib.error() << "\n";
    }
    return 0;
}

ORV_CLI_COMMAND("bitmaps", "LIB [NAME OUT.bmp]|list a resource library's bitmaps, or save one as .bmp",
                runBitmaps);

}  // namespace orv::cli

// Every plain-text file in data/textlists/ becomes a text-list file of the same name.
#include "Step.h"

#include <filesystem>
#include <iostream>

#include "files/TextList.h"

namespace orv::datakit {

static bool packTextLists(const Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ctx.dataDir) / "textlists";
    // A missing textlists directory is not an error: the step writes nothing and reports success.
    if (!fs::is_directory(dir)) return true;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Subdirectories are skipped and not searched, so only files directly inside textlists are
        // packed.
        if (!entry.is_regular_file()) continue;
        std::string text;
        // The first file that cannot be read or written ends the step with false; files already
        // written stay in the output directory.
        if (!readFileBytes(entry.path().string(), text)) {
            std::cerr << "cannot read " << entry.path() << "\n";
            return false;
        }
        // The output keeps the source's whole file name, extension included.
        const auto out = (fs::path(ctx.outDir) / entry.path().filename()).string();
        if (!writeTextList(out, splitLines(text))) {
            std::cerr << "cannot write " << out << "\n";
            return false;
        }
    }
    return true;
}

ORV_DATAKIT_STEP("textlists", packTextLists);

}  // namespace orv::datakit

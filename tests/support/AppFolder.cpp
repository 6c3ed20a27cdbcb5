/*
 * Prepares program folders for the application tests from the data kit in ORV_BIN_DIR. It can
 * check which kit files exist, copy the instruction file, the switch library and chosen modules
 * into a folder, and write a small HP-35 model whose microcode loops and whose picture is a plain
 * grey canvas. copyDataKit returns false at the first file that fails to copy, so checking
 * dataKitHas first separates a missing kit from a failed copy.
 */
#include "support/AppFolder.h"

#include <filesystem>

#include "files/ScrambledPicture.h"
#include "files/TextList.h"
#include "models/Catalogue.h"
#include "support/FoundationFixture.h"

namespace fs = std::filesystem;

namespace orv::test {

namespace {
// Builds the path of a kit file inside ORV_BIN_DIR.
std::string kit(const std::string& name) { return std::string(ORV_BIN_DIR) + "/" + name; }
}  // namespace

bool dataKitHas(const std::vector<int>& types) {
    if (!fs::exists(kit("OCM.dat")) || !fs::exists(kit("hpravelsws.dll"))) return false;
    for (int t : types)
        if (!fs::exists(kit(moduleFileName(t)))) return false;
    return true;
}

// Existing files are overwritten. Files copied before a failure stay in the folder.
bool copyDataKit(const std::string& folder, const std::vector<int>& types) {
    std::error_code ec;
    std::vector<std::string> names{"OCM.dat", "hpravelsws.dll"};
    for (int t : types) names.push_back(moduleFileName(t));
    for (const auto& n : names) {
        fs::copy_file(kit(n), folder + "/" + n, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}

// Both the type 15 and the type 14 microcode files get the same two-line loop. The &= chain
// attempts every write and gives false if any of them fails.
bool writeHp35Model(const std::string& folder) {
    const TextList loop{"loop:   no operation", "        go to loop"};
    bool ok = writeTextList(folder + "/dsplab.dat", hp35Section());
    ok &= writeTextList(folder + "/" + microcodeFileName(15, false), loop);
    ok &= writeTextList(folder + "/" + microcodeFileName(14, false), loop);
    ok &= saveScrambledPicture(Canvas(268, 514, rgb(50, 50, 50)), folder + "/" + familyPictureFileName(15));
    return ok;
}

// Walks every menu type from 0 to kMenuTypeCount-1. Each needs its module plus its data file,
// microcode and family picture, and the first missing file gives false.
bool dataKitComplete() {
    for (int t = 0; t < kMenuTypeCount; ++t) {
        if (!dataKitHas({t})) return false;
        if (!fs::exists(kit(calcDataFileName(t))) || !fs::exists(kit(microcodeFileName(t, false))) ||
            !fs::exists(kit(familyPictureFileName(t))))
            return false;
    }
    return true;
}

}  // namespace orv::test

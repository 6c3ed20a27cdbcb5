/*
 * Writes a small program folder for types 14 and 15 by walking each type's manifest. The
 * calculator data file gets the HP-35 section, family and decoder pictures get a 4x3 grey
 * scrambled picture, and every other item gets a one-line comment file.
 */
#include "support/FoundationFixture.h"

#include "display/Canvas.h"
#include "files/ScrambledPicture.h"
#include "models/Manifest.h"

namespace orv::test {

TextList hp35Section() {
    return {
        "// HP-35",
        "<35>",
        "000 10~20~30~0~0~800~100~200~110~210~120~220~0~12~1~2~0~5~6~13~",
        "001 0 14 1 Y A",
        "002 6",
        "002 7",
        "003 -1",
        "003 1",
        "004 SIN",
        "<35>",
    };
}

bool writeHp35Folder(const std::string& folder) {
    const Canvas picture(4, 3, rgb(40, 40, 40));
    bool ok = true;
    // An item whose file name appears for both types is written once per type, and the later write
    // replaces the earlier one.
    for (int type : {14, 15}) {
        for (const auto& item : manifestForType(type)) {
            const std::string path = folder + "/" + item.fileName;
            switch (item.kind) {
                case ManifestKind::CalcDataFile: ok &= writeTextList(path, hp35Section()); break;
                case ManifestKind::FamilyPicture:
                case ManifestKind::DecoderPicture: ok &= saveScrambledPicture(picture, path); break;
                // The &= chain keeps writing after a failure, so the result is false if any single
                // write failed.
                default: ok &= writeTextList(path, {"// " + item.fileName}); break;
            }
        }
    }
    return ok;
}

}  // namespace orv::test

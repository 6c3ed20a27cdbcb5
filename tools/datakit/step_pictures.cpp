// The family pictures (the calculator window around the face: "What.dat", "Clas.dat",
// "Spic.dat", "Wstk.dat", "PWst.dat", "PMtn.dat") and the decoder diagram "hplg.dat",
// all scrambled PNG pictures.
#include <filesystem>
#include <iostream>

#include "CalculatorScene.h"
#include "DecoderDiagram.h"
#include "FamilyPictures.h"
#include "Step.h"
#include "files/ScrambledPicture.h"

namespace orv::datakit {

namespace {

bool save(const Canvas& picture, const std::filesystem::path& path) {
    if (saveScrambledPicture(picture, path.string())) return true;
    std::cerr << "cannot write " << path << "\n";
    return false;
}

bool buildPictures(const Context& ctx) {
    const std::filesystem::path out(ctx.outDir);
    for (const FamilyPicture& f : familyPictures())
        if (!save(drawFamilyPicture(f.family), out / (f.family + ".dat"))) return false;
    return save(drawDecoderDiagram(), out / "hplg.dat");
}

}  // namespace

ORV_DATAKIT_STEP("pictures", buildPictures);

}  // namespace orv::datakit

// The wave sounds beside the program: "swwav1.wav", "swwav2.wav" (switch clicks),
// "cdwav1.wav" (card motor), "hp19pt.wav" (print head), "hp19rip.wav" (paper tear-off)
// and "hp1alm.wav" (HP-01 alarm), all synthesized.
#include <filesystem>
#include <iostream>

#include "Step.h"
#include "WaveSynth.h"
#include "files/TextList.h"
#include "models/Manifest.h"

namespace orv::datakit {

namespace {

bool buildSounds(const Context& ctx) {
    for (const std::string& file : waveSoundFiles()) {
        const std::string name = std::filesystem::path(file).stem().string();
        const auto samples = synthesizeSound(name);
        if (samples.empty()) {
            std::cerr << "no sound is made for " << file << "\n";
            return false;
        }
        const std::string out = (std::filesystem::path(ctx.outDir) / file).string();
        if (!writeFileAtomic(out, encodeWave(samples))) {
            std::cerr << "cannot write " << out << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("sounds", buildSounds);

}  // namespace orv::datakit

// The instruction sources in data/instructions/*.txt become the instruction file
// "OCM.dat" and the instruction summary "tov33is.dat".
#include "Step.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "files/TextList.h"
#include "models/InstructionSource.h"

namespace orv::datakit {

// Reads every .txt file in instructions/ and builds one instruction set from all of them. Both
// output files are then written from that set. Unlike calcdata, a missing folder here is an error.
static bool buildInstructions(const Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ctx.dataDir) / "instructions";
    if (!fs::is_directory(dir)) {
        std::cerr << "missing " << dir << "\n";
        return false;
    }
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry.path());
    // directory_iterator gives no fixed order, so the paths are sorted to hand the files over in
    // the same order on every build.
    std::sort(paths.begin(), paths.end());

    std::vector<InstructionSourceFile> files;
    for (const auto& p : paths) {
        InstructionSourceFile f;
        f.name = p.filename().string();
        if (!readFileBytes(p.string(), f.text)) {
            std::cerr << "cannot read " << p << "\n";
            return false;
        }
        files.push_back(std::move(f));
    }
    InstructionSet set;
    std::string error;
    // The set is built from all files at once. One bad file therefore stops the step before
    // anything is written.
    if (!buildInstructionSet(files, set, error)) {
        std::cerr << "instructions: " << error << "\n";
        return false;
    }
    // The two files are written in turn, and a failure on OCM.dat stops before the summary is
    // written.
    for (const auto& [name, lines] : {std::pair{"OCM.dat", instructionFileLines(set)},
                                      std::pair{"tov33is.dat", instructionSummaryLines(set)}}) {
        const auto out = (fs::path(ctx.outDir) / name).string();
        if (!writeTextList(out, lines)) {
            std::cerr << "cannot write " << out << "\n";
            return false;
        }
    }
    return true;
}

ORV_DATAKIT_STEP("instructions", buildInstructions);

}  // namespace orv::datakit

// Writes the microcode files of the models that have real firmware (the step
// "microcode" writes the bring-up microcode of all the others). A firmware is a folder of assembler modules under data/firmware/, joined in
// file-name order; each module places itself with its own "org".
#include "Firmwares.h"
#include "Step.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "files/TextList.h"
#include "models/Catalogue.h"

namespace orv::datakit {

const std::vector<Firmware>& firmwares() {
    static const std::vector<Firmware> list = {
        {"classic/hp35", {14, 15}},
    };
    return list;
}

bool runsFirmware(int type) {
    for (const auto& fw : firmwares())
        for (int t : fw.types)
            if (t == type) return true;
    return false;
}

namespace {

bool joinModules(const std::filesystem::path& dir, TextList& lines) {
    namespace fs = std::filesystem;
    std::vector<fs::path> modules;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".asm") modules.push_back(entry.path());
    if (ec || modules.empty()) {
        std::cerr << "no firmware modules in " << dir << "\n";
        return false;
    }
    std::sort(modules.begin(), modules.end());
    for (const auto& module : modules) {
        std::string text;
        if (!readFileBytes(module.string(), text)) {
            std::cerr << "cannot read " << module << "\n";
            return false;
        }
        lines.push_back("// ---- " + module.filename().string());
        for (auto& line : splitLines(text)) lines.push_back(line);
    }
    return true;
}

bool buildFirmware(const Context& ctx) {
    namespace fs = std::filesystem;
    for (const auto& fw : firmwares()) {
        TextList lines;
        if (!joinModules(fs::path(ctx.dataDir) / "firmware" / fw.folder, lines)) return false;
        for (int type : fw.types) {
            const std::string out = (fs::path(ctx.outDir) / microcodeFileName(type, false)).string();
            if (!writeTextList(out, lines)) {
                std::cerr << "cannot write " << out << "\n";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("microcode_firmware", buildFirmware);

}  // namespace orv::datakit

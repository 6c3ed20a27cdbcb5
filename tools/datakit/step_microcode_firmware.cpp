// Writes the microcode files of the models that have real firmware (the step
// "microcode" writes the bring-up microcode of all the others). A firmware is a folder
// of assembler modules under data/firmware/, joined in file-name order; each module
// places itself with its own "org". A model on a shared core names the core's folder
// and its own, whose modules (its keyboard) replace the core's of the same name.
#include "Firmwares.h"
#include "Step.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "files/TextList.h"
#include "models/Catalogue.h"

namespace orv::datakit {

const std::vector<Firmware>& firmwares() {
    static const std::vector<Firmware> list = {
        {"classic/hp35", {14, 15}},
        {"classic/hp35", {19}, "classic/hp45"},
        {"classic/hp35", {20}, "classic/hp55"},
        {"classic/hp35", {21}, "classic/hp65"},
        {"classic/hp35", {23}, "classic/hp70"},
        {"classic/hp35", {24, 25}, "classic/hp80"},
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

// The .asm modules of a folder, by file name; false when there are none.
bool listModules(const std::filesystem::path& dir, std::map<std::string, std::filesystem::path>& modules) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool any = false;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".asm") {
            modules[entry.path().filename().string()] = entry.path();
            any = true;
        }
    if (ec || !any) {
        std::cerr << "no firmware modules in " << dir << "\n";
        return false;
    }
    return true;
}

// The modules of `dir`, those of `overlay` (when given) replacing the ones of the
// same name, joined in file-name order.
bool joinModules(const std::filesystem::path& dir, const std::filesystem::path& overlay, TextList& lines) {
    namespace fs = std::filesystem;
    std::map<std::string, fs::path> byName;
    if (!listModules(dir, byName)) return false;
    if (!overlay.empty() && !listModules(overlay, byName)) return false;
    std::vector<fs::path> modules;
    for (const auto& [name, path] : byName) modules.push_back(path);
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
        const fs::path root = fs::path(ctx.dataDir) / "firmware";
        const fs::path overlay = *fw.overlay ? root / fw.overlay : fs::path();
        if (!joinModules(root / fw.folder, overlay, lines)) return false;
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

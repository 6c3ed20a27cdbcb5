// Writes every model's microcode file from the bring-up source of its processor
// family (data/microcode/), with the model number filled in.
#include "Firmwares.h"
#include "Step.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "files/TextList.h"
#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

// The family source a type runs; see data/microcode/README.md.
const char* familySource(int type) {
    if (type == 0) return "hp01.asm";
    if (type == 1) return "hp10.asm";
    if (type == 2) return "hp19c.asm";
    if (type == 22) return "woodstock67.asm";
    const TcalcModel& m = calcModel(type);
    if (m.bSpice) return "spice.asm";
    if (m.bWoodstockCPU) return "woodstock.asm";
    return "classic.asm";
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool writeMicrocode(const Context& ctx, int type, bool extraMemory67) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(ctx.dataDir) / "microcode" / familySource(type);
    std::string text;
    if (!readFileBytes(source.string(), text)) {
        std::cerr << "cannot read " << source << "\n";
        return false;
    }
    const std::string number = modelNumber(type);
    replaceAll(text, "{M1}", std::string(1, number[0]));
    replaceAll(text, "{M2}", std::string(1, number[1]));
    const std::string out = (fs::path(ctx.outDir) / microcodeFileName(type, extraMemory67)).string();
    if (!writeTextList(out, splitLines(text))) {
        std::cerr << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

bool buildMicrocode(const Context& ctx) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        if (runsFirmware(type)) continue;
        if (!writeMicrocode(ctx, type, false)) return false;
        // "67 Extra Memory" switches the HP-67 to a file of its own.
        if (type == 22 && !writeMicrocode(ctx, type, true)) return false;
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("microcode", buildMicrocode);

}  // namespace orv::datakit

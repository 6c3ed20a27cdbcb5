// Expands the calculator sheets of data/calcdata/ into the calculator data files,
// the program-code translation files and the program-letter files.
#include <filesystem>
#include <iostream>

#include "CalcSheet.h"
#include "Step.h"
#include "files/TextList.h"

namespace orv::datakit {

namespace {

bool write(const std::string& path, const TextList& list) {
    if (writeTextList(path, list)) return true;
    std::cerr << "cannot write " << path << "\n";
    return false;
}

bool buildCalcData(const Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ctx.dataDir) / "calcdata";
    if (!fs::is_directory(dir)) return true;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::string text;
        if (!readFileBytes(entry.path().string(), text)) {
            std::cerr << "cannot read " << entry.path() << "\n";
            return false;
        }
        TextList dataFile;
        SheetOutputs outputs;
        std::string error;
        bool ok = false;
        try {
            ok = expandSheet(splitLines(text), dataFile, outputs, error);
        } catch (const std::exception& e) {
            error = std::string("bad number: ") + e.what();
        }
        if (!ok) {
            std::cerr << entry.path().string() << ": " << error << "\n";
            return false;
        }
        const fs::path out = fs::path(ctx.outDir);
        if (!write((out / (entry.path().stem().string() + ".dat")).string(), dataFile)) return false;
        // Line n is program code n: its keystroke text, or nothing for codes no key gives.
        for (const auto& t : outputs.translations) {
            TextList lines;
            for (int code = 0; code < t.lines; ++code) {
                auto it = t.textByCode.find(code);
                lines.push_back((it != t.textByCode.end() ? it->second : std::string()) + "~");
            }
            if (!write((out / t.fileName).string(), lines)) return false;
        }
        // Entry n is the letter text of step code n; a blank for codes no key gives.
        for (const auto& t : outputs.letters) {
            TextList lines;
            for (int code = 0; code < t.lines; ++code) {
                auto it = t.textByCode.find(code);
                lines.push_back(it != t.textByCode.end() ? letterText(it->second) : std::string(" "));
            }
            if (!write((out / t.fileName).string(), lines)) return false;
        }
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("calcdata", buildCalcData);

}  // namespace orv::datakit

/*
 * Keeps the step registry and the entry point. Each step registers itself from a static
 * initializer. main reads --data and --out, then runs a name-sorted copy of the registry and stops
 * at the first step that fails.
 */
#include "Step.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace orv::datakit {

static std::vector<Step>& registry() {
    // A function-local static exists before the first registration from any other file's
    // initializer.
    static std::vector<Step> list;
    return list;
}
bool registerStep(const Step& step) {
    registry().push_back(step);
    return true;
}
const std::vector<Step>& steps() { return registry(); }

}  // namespace orv::datakit

int main(int argc, char** argv) {
    using namespace orv::datakit;
    Context ctx;
    // Options are read in pairs. A trailing option with no value, and any unknown option, are
    // ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--data") ctx.dataDir = argv[i + 1];
        else if (opt == "--out") ctx.outDir = argv[i + 1];
    }
    if (ctx.dataDir.empty() || ctx.outDir.empty()) {
        std::cerr << "usage: orvenbeck-datakit --data DIR --out DIR\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(ctx.outDir, ec);
    auto ordered = steps();
    // The sort compares the names as std::string, so "microcode" runs before "microcode_firmware",
    // which runs before "modules".
    std::sort(ordered.begin(), ordered.end(), [](const Step& a, const Step& b) { return std::string(a.name) < b.name; });
    for (const auto& s : ordered) {
        if (!s.run(ctx)) {
            std::cerr << "orvenbeck-datakit: step \"" << s.name << "\" failed\n";
            return 1;
        }
    }
    return 0;
}

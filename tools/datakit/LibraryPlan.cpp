#include "LibraryPlan.h"

#include <algorithm>

#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

// The HP-35 Red Dot shares the "35" module and takes its own face and switches.
constexpr int kRedDotType = 14;

bool hasName(const PlannedLibrary& lib, const std::string& name) {
    return std::any_of(lib.bitmaps.begin(), lib.bitmaps.end(), [&](const PlannedBitmap& b) { return b.name == name; });
}

void add(PlannedLibrary& lib, const std::string& name, int type, const std::string& kind, bool isSwitch) {
    if (!hasName(lib, name)) lib.bitmaps.push_back({name, type, kind, isSwitch});
}

// Types 1 and 2 show no face bitmap: their face is the family picture itself.
bool takesFace(int type) { return type != 1 && type != 2; }
// The HP-01 and the HP-19C have no switch pictures.
bool takesSwitches(int type) { return type != 0 && type != 2; }

}  // namespace

std::vector<PlannedLibrary> plannedLibraries() {
    std::vector<PlannedLibrary> modules;
    PlannedLibrary switches{kSwitchLibraryName, {}};
    // Types 26..30 have no menu entry but run like the others (with Classic faces)
    // when start-up finds only their module.
    // The Red Dot comes after the plain HP-35 so that the pictures they share are the
    // plain model's.
    std::vector<int> order;
    for (int type = 0; type < kCalcTypeCount; ++type)
        if (type != kRedDotType) order.push_back(type);
    order.insert(std::find(order.begin(), order.end(), kRedDotType + 1) + 1, kRedDotType);
    for (int type : order) {
        const std::string file = moduleFileName(type);
        auto it = std::find_if(modules.begin(), modules.end(), [&](const PlannedLibrary& m) { return m.fileName == file; });
        if (it == modules.end()) {
            modules.push_back({file, {}});
            it = modules.end() - 1;
        }
        const bool redDot = type == kRedDotType;
        add(*it, "HPM", type, "HPM", false);
        if (takesFace(type)) add(*it, redDot ? "HPF2" : "HPF", type, redDot ? "HPF2" : "HPF", false);
        add(*it, "HPB", type, "HPB", false);
        add(*it, "HPI", type, "HPI", false);
        if (takesSwitches(type))
            for (const char* kind : {"HPO", "HPN", "HPP"}) {
                const std::string k = std::string(kind) + (redDot ? "2" : "");
                add(switches, "HP" + modelNumber(type) + k, type, k, true);
            }
    }
    modules.push_back(std::move(switches));
    return modules;
}

}  // namespace orv::datakit

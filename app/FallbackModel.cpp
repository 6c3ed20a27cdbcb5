/*
 * Chooses the model type to start from the set of types that have a module file: the requested
 * type when usable, else the first available type in a fixed preference list, else the
 * lowest-numbered type with a module.
 */
#include "app/FallbackModel.h"

namespace orv {

namespace {
constexpr int kPreference[] = {14, 15, 19, 20, 23, 25, 24, 21, 22, 2, 3, 4, 5, 6, 7,
                               8, 9, 10, 11, 12, 13, 16, 17, 18, 1};
}

int fallbackModel(const ModuleSet& modules) {
    for (int type : kPreference)
        if (modules[static_cast<size_t>(type)]) return type;
    // A 0 here is returned even when type 0 has no module, so startModel checks it again before
    // trusting it.
    return 0;
}

int startModel(int requested, const ModuleSet& modules) {
    int type = requested;
    if (type < 0 || type >= kMenuTypeCount || !modules[static_cast<size_t>(type)]) type = fallbackModel(modules);
    if (modules[static_cast<size_t>(type)]) return type;
    // Only reached when the fallback returned 0 and type 0 has no module; this scan covers every
    // catalogue type, not just the menu types.
    for (int t = 0; t < kCalcTypeCount; ++t)
        if (modules[static_cast<size_t>(t)]) return t;
    return -1;
}

}  // namespace orv

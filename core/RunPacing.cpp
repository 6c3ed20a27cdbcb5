/*
 * Turns the pacing settings into numbers: the tuner into the run delay, an "Adj Slow Speed"
 * position into a slow-step timer interval, and a model number into its turbo slow-section table,
 * which inSlowSection then reads at every word.
 */
#include "core/RunPacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv {

int runDelayForTuner(int tuner) {
    const double angle = tuner / 100.0 * (std::numbers::pi / 2.0);
    return static_cast<int>(std::trunc(tuner * std::sin(angle))) + 10;
}

int slowIntervalMs(int position) {
    static constexpr int kIntervals[11] = {1000, 900, 700, 500, 200, 100, 80, 60, 45, 30, 20};
    return kIntervals[std::clamp(position, 0, 10)];
}

// An unlisted model gets an empty table, so any() is false. No case adds more than the three pairs
// the array holds.
SlowSections slowSectionsFor(int calcType) {
    SlowSections s;
    auto pair = [&s](int from, int to) {
        s.pairs[s.pairCount][0] = from;
        s.pairs[s.pairCount][1] = to;
        ++s.pairCount;
    };
    switch (calcType) {
        case 1: s.whilePrinting = true; break;                      // HP-10
        case 2: pair(3059, 3064); s.whilePrinting = true; break;    // HP-19C
        case 5: case 6: pair(190, 196); break;                      // HP-25, HP-25C
        case 8: pair(3058, 3064); break;                            // HP-29C
        case 11: case 12: pair(1471, 1476); break;                  // HP-33E, HP-33C
        case 13: pair(5892, 5898); break;                           // HP-34C
        case 20: pair(2290, 2924); break;                           // HP-55
        case 22:                                                    // HP-67
            pair(5405, 5413);
            pair(3838, 5466);
            pair(5476, 5519);
            s.whilePrinting = true;
            s.whileCardOrPause = true;
            break;
        default: break;
    }
    return s;
}

}  // namespace orv

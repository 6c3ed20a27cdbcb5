#pragma once
// Run speed: the tuner, the slow-step intervals and the turbo slow sections.
#include "core/RunState.h"

namespace orv {

// iRunDelay = trunc(tuner * sin(tuner / 100 * 90 degrees)) + 10.
int runDelayForTuner(int tuner);

// Slow-step timer interval (ms) of an "Adj Slow Speed" position 0..10 (clamped).
int slowIntervalMs(int position);

// The turbo slow-section table of one model: address pairs that set and clear the
// shared latch, and the device states that also force pacing.
struct SlowSections {
    int pairCount = 0;
    int pairs[3][2] = {};
    bool whilePrinting = false;
    bool whileCardOrPause = false;   // HP-67: card motor or pause flag
    bool any() const { return pairCount > 0 || whilePrinting || whileCardOrPause; }
};

SlowSections slowSectionsFor(int calcType);

// True when a word at `pc` is paced in turbo mode; updates the latch.
inline bool inSlowSection(const SlowSections& s, int pc, RunState& run) {
    for (int i = 0; i < s.pairCount; ++i) {
        if (pc == s.pairs[i][0]) run.bSlowLatch = true;
        if (pc == s.pairs[i][1]) run.bSlowLatch = false;
    }
    if (s.pairCount > 0 && run.bSlowLatch) return true;
    if (s.whilePrinting && run.bPrinterPrinting) return true;
    return s.whileCardOrPause && (run.bCardAccess || run.bPause67);
}

}  // namespace orv

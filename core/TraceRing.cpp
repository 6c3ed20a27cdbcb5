/*
 * Lists the ring's trace lines, oldest first.
 */
#include "core/TraceRing.h"

namespace orv {

std::string TraceRing::text() const {
    std::string out;
    // Once the ring is full, iIndex is the oldest slot, because it is the one push overwrites
    // next.
    const int start = iCount < kTraceSize ? 0 : iIndex;
    for (int i = 0; i < iCount; ++i) {
        out += entries[static_cast<size_t>((start + i) % kTraceSize)].tcCode;
        out += "\r\n";
    }
    return out;
}

}  // namespace orv

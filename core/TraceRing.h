#pragma once
// The trace ring of the debugger view: the last 4000 executed words.
#include <string>
#include <vector>

namespace orv {

struct Ttrace {
    int tcIndex = 0;       // ROM address of the traced word
    std::string tcCode;    // its trace line
};

inline constexpr int kTraceSize = 4000;

struct TraceRing {
    std::vector<Ttrace> entries = std::vector<Ttrace>(kTraceSize);
    int iIndex = 0;   // where the next entry goes
    int iCount = 0;   // entries held, at most kTraceSize

    void clear() {
        iIndex = 0;
        iCount = 0;
    }
    bool full() const { return iCount >= kTraceSize; }

    // Writes at the ring index, which wraps from 3999 to 0; the count stops at 4000.
    Ttrace& push(int address) {
        Ttrace& entry = entries[static_cast<size_t>(iIndex)];
        entry.tcIndex = address;
        if (++iIndex >= kTraceSize) iIndex = 0;
        if (iCount < kTraceSize) ++iCount;
        return entry;
    }

    // The held entries, oldest first, one line each ("\r\n" separated).
    std::string text() const;
};

}  // namespace orv

// Group 13: the card machine's program memory, and its busy countdown.
#include "core/ProgramMemory.h"

#include <algorithm>

#include "core/ExecModels.h"
#include "core/Executor.h"
#include "core/Machine.h"

namespace orv {

namespace progmem {

int find(const std::vector<int>& words, int code) {
    const auto it = std::find(words.begin(), words.end(), code);
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

// Shifts left over i: erasing index 2 of 63,5,61,7 gives 63,5,7,0.
void erase(std::vector<int>& words, int i) {
    const int n = static_cast<int>(words.size());
    if (i < 0 || i >= n) return;
    for (int j = i; j + 1 < n; ++j) words[j] = words[j + 1];
    words[n - 1] = 0;
}

// Shifts right from i: inserting 61 at 2 into 63,5,7,0 gives 63,5,61,7.
void insert(std::vector<int>& words, int i, int code) {
    const int n = static_cast<int>(words.size());
    if (i < 0 || i >= n) return;
    for (int j = n - 1; j > i; --j) words[j] = words[j - 1];
    words[i] = code;
}

// Two passes, first from `from`+1 to the end and then from 1, so the search wraps; with words
// 63,43,4 and label 4 it returns 3.
int labelSearch(const std::vector<int>& words, int from, int label) {
    const int n = static_cast<int>(words.size());
    auto scan = [&](int start, int& result) {
        for (int j = std::max(start, 0); j < n; ++j) {
            if (words[j] != kLabel) continue;
            if (j == n - 1) {
                result = -1;
                return true;
            }
            if (words[j + 1] == label) {
                result = j + 2;
                return true;
            }
        }
        return false;
    };
    int result = 1;
    if (scan(from + 1, result)) return result;
    if (scan(1, result)) return result;
    return 1;
}

}  // namespace progmem

namespace {

// Out-of-range positions read 0, so reads at p-1 and p-2 near the front need no checks.
int wordAt(const std::vector<int>& words, int i) {
    return i >= 0 && i < static_cast<int>(words.size()) ? words[i] : 0;
}

}  // namespace

// HP-65 empties memory down to a start code and a mark, and HP-55 fills every word with 50; other
// models keep their words but still reset the pointer mark kind and the buffer.
void Executor::initProgramMemory() {
    TCpuState& c = m_.cpu;
    if (type_ == calctype::kHP65) {
        std::fill(c.aMemWords.begin(), c.aMemWords.end(), 0);
        if (c.aMemWords.size() > 0) c.aMemWords[0] = progmem::kStart;
        if (c.aMemWords.size() > 1) c.aMemWords[1] = progmem::kMark;
    } else if (type_ == calctype::kHP55) {
        std::fill(c.aMemWords.begin(), c.aMemWords.end(), 50);
        c.regC[4] = c.regC[3] = 0;
        m_.hooks.iHP55Step = -1;
    }
    c.iPtrMark = progmem::kMark;
    c.iBuffer = 1;
    m_.hooks.iChangeMarks |= kChgProgMem | kChgBuffer;
    services_->programMemoryInitialised(m_);
}

void Executor::tickBusy() {
    TCpuState& c = m_.cpu;
    // group13 loads kBusyWords and clears flag 5, and the run loop ticks once per word while the
    // count is positive, so flag 5 returns after 12 words.
    if (c.iBusyCount > 0 && --c.iBusyCount == 0) c.aFlags[5] = true;
}

void Executor::group13(int operand) {
    using namespace progmem;
    TCpuState& c = m_.cpu;
    auto& words = c.aMemWords;
    const int op = operand & 7;
    // Op 7 returns before the busy countdown starts, leaving flags and change marks untouched.
    if (op == 7) return;
    c.iBusyCount = kBusyWords;
    c.aFlags[5] = false;
    m_.hooks.iChangeMarks |= kChgProgMem | kChgBuffer | kChgFlags;
    const char* const kNoPointer = "Program memory pointer not found";
    const int size = static_cast<int>(words.size());

    switch (op) {
    case 0: {
        int p = find(words, c.iPtrMark);
        if (p < 0) {
            c.sExecError = kNoPointer;
            return;
        }
        if (p == 0) return;
        erase(words, p);
        // Removing the mark pulls the next word into p, so re-inserting one further on steps past
        // it: 63,61,12 becomes 63,12,61 and the buffer gets 12.
        ++p;
        const int limit = std::min(c.iPtrMark == kMark ? 101 : 102, size - 1);
        // Past the last step (101 for the normal mark, 102 for the search mark), the mark wraps to
        // just after the start.
        if (p > limit) p = 1;
        insert(words, p, c.iPtrMark);
        c.iBuffer = wordAt(words, p - 1);
        services_->programListingScroll(m_, p);
        if (!m_.hooks.bFirstStepDone) {
            m_.hooks.bFirstStepDone = true;
            services_->firstTracedCode(m_, c.iBuffer);
        }
        return;
    }
    case 1: {
        int p = find(words, c.iPtrMark);
        if (c.iBuffer == 42) {
            // Leave search mode.
            if (c.iPtrMark == kMark) return;
            if (p < 0) {
                c.sExecError = kNoPointer;
                return;
            }
            erase(words, p);
            c.iPtrMark = kMark;
        } else {
            if (c.iPtrMark == kSearchMark) {
                if (p < 0) {
                    c.sExecError = kNoPointer;
                    return;
                }
                erase(words, p);
            }
            // labelSearch returns 1 when the label is missing, so a miss puts the search mark
            // after the start; only a label prefix at the last position gives an error.
            const int q = labelSearch(words, 0, c.iBuffer);
            if (q <= 0) {
                c.sExecError = kNoPointer;
                return;
            }
            c.iPtrMark = kSearchMark;
            insert(words, q, kSearchMark);
            p = q;
        }
        c.iBuffer = wordAt(words, p - 1);
        services_->programListingScroll(m_, p);
        return;
    }
    case 2: {
        const int p = find(words, c.iPtrMark);
        if (p < 0) {
            c.sExecError = kNoPointer;
            return;
        }
        erase(words, p);
        // After the erase, position p holds the word that followed the mark, so the search starts
        // just past the old position and wraps.
        const int q = labelSearch(words, p - 1, c.iBuffer);
        if (q <= 0) {
            c.sExecError = kNoPointer;
            return;
        }
        c.iBuffer = q == 1 ? kStart : wordAt(words, p - 1);
        insert(words, q, c.iPtrMark);
        services_->programListingScroll(m_, q);
        services_->hook(m_, ExecHook::ProgramLogSearch, q);
        return;
    }
    case 3: {
        if (type_ == calctype::kHP65 && m_.hooks.bProgramNotes)
            services_->hook(m_, ExecHook::InsertStep65, m_.iPreExecPgmCnt);
        const int code = c.iBuffer;
        const int p = find(words, kMark);
        if (p < 0) {
            c.sExecError = kNoPointer;
            return;
        }
        // Nothing is inserted once the mark stands at 101 or later; from the 24th insert on, every
        // insert reports the program modified.
        if (p < 101) {
            insert(words, p, code);
            if (++m_.hooks.iInsertCount >= 24) services_->programModified(m_);
        }
        services_->programListingScroll(m_, p);
        return;
    }
    case 4:
        initProgramMemory();
        c.iBuffer = wordAt(words, 0);
        services_->programListingScroll(m_, 0);
        return;
    case 5: {
        int a0;
        // With the mark at 101, A[0] takes word 100 plus one, otherwise word 101, clamped to a
        // digit: 35 becomes 9.
        if (wordAt(words, 101) == kMark) {
            c.aFlags[2] = true;   // the program is full
            a0 = wordAt(words, 100) + 1;
        } else {
            a0 = wordAt(words, 101);
        }
        c.regA[0] = static_cast<uint8_t>(std::clamp(a0, 0, 9));
        m_.hooks.iChangeMarks |= kChgA;
        if (c.bDisplayOn) m_.bDisplayChange = true;
        return;
    }
    default: {   // 6: delete a step
        const int p = find(words, kMark);
        if (p < 0) {
            c.sExecError = kNoPointer;
            return;
        }
        // Removes the step just before the mark, and the buffer takes the word now before the
        // mark; with only the start before it (p is 1), nothing changes.
        if (p > 1) {
            erase(words, p - 1);
            c.iBuffer = wordAt(words, p - 2);
            services_->programModified(m_);
            services_->programListingScroll(m_, p);
        }
        return;
    }
    }
}

}  // namespace orv

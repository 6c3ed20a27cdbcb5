// Model hooks: fixed changes at fixed microcode addresses that give some models
// behaviour their microcode alone lacks (key-sequence displays, random numbers,
// the HP-19C/HP-29C extension functions).
#include "core/ExecHooks.h"

#include "core/ExecModels.h"
#include "core/Executor.h"
#include "core/Machine.h"

namespace orv {

using namespace calctype;

// Clears the per-session hook state. 15 in iFileError19C is the value the code treats as no file
// result pending.
void ExecHookState::resetForPowerOn() {
    bgGTOflag = bgBSTflag = bgSSTflag = false;
    iSavedM4 = iSavedM3 = 0;
    bRandom_1 = bRandom_2 = false;
    b33FF0 = false;
    iExtFunction = 0;
    iFileError19C = 15;
    aFFnCode = 0;
    iH_Key = 0;
    bMsgPause_29C = false;
    bSstBstRSdown = false;
    cStackCol0 = cStackCol1 = kStackColNormal;
    iInsertCount = 0;
    bFirstStepDone = false;
}

// Fills C with a normalised random number below 1: ten mantissa digits from the generator,
// exponent digits 9,9,9 and sign 0. If every mantissa digit is zero, the exponent is zero as well.
void Executor::randomIntoC() {
    TregData& c = m_.cpu.regC;
    bool allZero = true;
    for (int i = 12; i >= 3; --i) {
        c[i] = static_cast<uint8_t>(m_.rng.below(9));
        if (c[i] != 0) allZero = false;
    }
    if (allZero) {
        c[2] = c[1] = c[0] = 0;
    } else {
        c[2] = c[1] = c[0] = 9;   // exponent -1
        // Leading zeros shift out while the exponent drops: a mantissa starting 0,0,4 takes two
        // shifts and leaves C[0] at 7 (exponent -3). At least one digit is nonzero, so at most
        // nine shifts run and C[0] never goes below 0.
        while (c[12] == 0) {
            for (int i = 12; i > 3; --i) c[i] = c[i - 1];
            c[3] = 0;
            --c[0];
        }
    }
    c[13] = 0;
    m_.hooks.iChangeMarks |= kChgC;
}

namespace {

void markGto(ExecHookState& h, bool gto, bool bst, bool sst) {
    h.bgGTOflag = gto;
    h.bgBSTflag = bst;
    h.bgSSTflag = sst;
}

}  // namespace

void Executor::group3HookBefore(int sub) {
    TCpuState& c = m_.cpu;
    ExecHookState& h = m_.hooks;
    const int addr = m_.iPreExecPgmCnt;
    const bool hp25 = type_ == kHP25 || type_ == kHP25C;
    switch (sub) {
    case 6:   // 0 -> C
        // Consumes the GTO/BST/SST mark recorded at 567: A[2] becomes 3, 2 or 1 for GTO, BST or
        // SST, and the marks are cleared.
        if (hp25 && addr == 812 && (h.bgGTOflag || h.bgBSTflag || h.bgSSTflag)) {
            c.regA[6] = 1;
            c.regA[5] = 5;
            c.regA[3] = 1;
            c.regA[2] = h.bgGTOflag ? 3 : (h.bgBSTflag ? 2 : 1);
            markGto(h, false, false, false);
            h.iChangeMarks |= kChgA;
        } else if (type_ == kHP29C && addr == 901 && !h.bPgmLetters && (c.iSwitchPos == 2 || h.bSstBstRSdown)) {
            // An extension function stored as a program step is shown by its letters.
            const int r = c.regM2[1] * 16 + c.regM2[0];
            // The register number comes from M2[1..0] in hex. Step 0..6 picks the digit pair
            // starting at 13-2*step, so step 0 reads digits 13,12 and step 6 reads digits 1,0.
            const int step = c.regM2[2];
            if (r >= 32 && r <= 45 && r < static_cast<int>(c.aRAM.size()) && step <= 6) {
                const int hi = 13 - 2 * step;
                const int code = c.aRAM[r][hi] * 16 + c.aRAM[r][hi - 1];
                if (code >= 250) {
                    static constexpr uint8_t kLetters[7] = {0, 15, 4, 1, 15, 4, 1};   // A[3..9]
                    for (int i = 0; i < 7; ++i) c.regA[3 + i] = kLetters[i];
                    // Codes 250..255 are shown as letters plus a digit; low digit 11 (code 0xFB)
                    // gives A[2] 1.
                    c.regA[2] = static_cast<uint8_t>((c.aRAM[r][hi - 1] - 10) & 15);
                    h.iChangeMarks |= kChgA;
                }
            }
        }
        break;
    case 12:   // C -> A
        // C[1] 15 with C[0] 15, 14 or 13 is the mark that group2Hook and group10Hook write. It is
        // recorded here for use at 812.
        if (hp25 && addr == 567 && c.regC[1] == 15) {
            if (c.regC[0] == 15) markGto(h, true, false, false);
            else if (c.regC[0] == 14) markGto(h, false, true, false);
            else if (c.regC[0] == 13) markGto(h, false, false, true);
        }
        break;
    case 17:   // B exchange C
        if (type_ == kHP19C && addr == 224) services_->hook(m_, ExecHook::BExchangeC19C, addr);
        break;
    case 29:   // A exchange C
        if (addr == 6398) {
            // Records whether C ends in 2,6, the value the HP-34C hook writes after A exchange C.
            // At 6639 the flag is consumed and C digits 7, 6, 4 and 3 are set.
            h.bRandom_2 = c.regC[1] == 2 && c.regC[0] == 6;
        } else if (addr == 6639 && h.bRandom_2) {
            c.regC[7] = 1;
            c.regC[6] = 5;
            c.regC[4] = 0;
            c.regC[3] = 15;
            h.bRandom_2 = false;
            h.iChangeMarks |= kChgC;
        }
        break;
    default: break;
    }
}

void Executor::group3HookAfter(int sub) {
    TCpuState& c = m_.cpu;
    ExecHookState& h = m_.hooks;
    const int addr = m_.iPreExecPgmCnt;
    switch (sub) {
    case 11:   // C - 1 -> C: the continuous-memory load reports its result code
        if ((type_ == kHP19C && addr == 1444) || (type_ == kHP29C && addr == 676)) {
            // The result left by extensionFunctions goes into C[7] and then resets to 15, so each
            // result is reported once.
            c.regC[7] = static_cast<uint8_t>(h.iFileError19C & 15);
            h.iFileError19C = 15;
        }
        break;
    case 25:   // A exchange B
        if (type_ == kHP33C && addr == 1702 && h.b33FF0) {
            c.regA[1] = 8;
            c.regA[0] = 10;
            h.b33FF0 = false;
        }
        break;
    case 29:   // A exchange C
        // Completes a random request armed by group0 or group2Hook by writing 2,6 into C's low
        // digits.
        if (type_ == kHP34C && h.bRandom_1) {
            c.regC[1] = 2;
            c.regC[0] = 6;
            h.bRandom_1 = false;
        }
        break;
    default: break;
    }
}

// Returns true when it has set the PC itself, so group2 skips both the carry test and the jump.
bool Executor::group2Hook() {
    TCpuState& c = m_.cpu;
    ExecHookState& h = m_.hooks;
    const int addr = m_.iPreExecPgmCnt;
    switch (type_) {
    case kHP25:
    case kHP25C:
        if (addr == 433) {
            if (c.aStatus.size() <= 10 || !c.aStatus[10]) return false;
            // Switch position 2 leaves the GTO mark in C and goes to 398; any other position goes
            // to 995.
            if (c.iSwitchPos == 2) {
                c.regC[1] = 15;
                c.regC[0] = 15;
                c.iPC = 398;
                markGto(h, true, false, false);
            } else {
                c.iPC = 995;
            }
            return true;
        }
        if (addr == 1039) {
            // At 1039, M[4] and M[3] are saved and loaded with 4 and 9. At 1038 they are restored
            // and the saved values are zeroed.
            h.iSavedM4 = c.regM[4];
            h.iSavedM3 = c.regM[3];
            c.regM[4] = 4;
            c.regM[3] = 9;
            c.iPC = 995;
            return true;
        }
        if (addr == 1038) {
            c.regM[4] = static_cast<uint8_t>(h.iSavedM4);
            c.regM[3] = static_cast<uint8_t>(h.iSavedM3);
            h.iSavedM4 = h.iSavedM3 = 0;
            c.iPC = 995;
            return true;
        }
        if (addr == 1037) {
            services_->soundTone(m_);
            c.iPC = 995;
            return true;
        }
        return false;
    case kHP19C:
    case kHP29C:
        // Loads A[1..0] with 15 and the function number plus 9 (3 gives 12), then lets the normal
        // jump run.
        if (addr == 2961 && h.iExtFunction >= 1 && h.iExtFunction <= 6) {
            c.regA[1] = 15;
            c.regA[0] = static_cast<uint8_t>(h.iExtFunction + 9);
        }
        return false;
    case kHP34C: {
        const bool random = (addr == 7938 && c.regA[1] == 2 && c.regA[0] == 6) ||
                            (addr == 5487 && c.iSwitchPos == 3);
        // At 5487 without a random request, bRandom_1 is armed for the next A exchange C.
        if (addr == 5487 && !random) h.bRandom_1 = true;
        if (!random) return false;
        // When M2[12] is 1, a tone sounds and execution goes to 7936 instead of making a number.
        if (c.regM2[12] == 1) {
            services_->soundTone(m_);
            c.iPC = 7936;
        } else {
            randomIntoC();
            c.iPC = 1024;
        }
        return true;
    }
    default: return false;
    }
}

// Called only for kind 0, and the kind argument is unused.
bool Executor::group10Hook(int /*kind*/) {
    if (type_ != kHP25 && type_ != kHP25C) return false;
    TCpuState& c = m_.cpu;
    const int addr = m_.iPreExecPgmCnt;
    if (addr != 434 && addr != 435) return false;
    if (c.aStatus.size() <= 10 || !c.aStatus[10]) return false;
    // Position 2 marks BST (434) or SST (435) in C and goes to 398. Otherwise execution goes to
    // 995, with a tone at 435.
    if (c.iSwitchPos == 2) {
        c.regC[1] = 15;
        c.regC[0] = addr == 434 ? 14 : 13;
        c.iPC = 398;
        if (addr == 434) markGto(m_.hooks, false, true, false);
        else markGto(m_.hooks, false, false, true);
    } else {
        if (addr == 435) services_->soundTone(m_);
        c.iPC = 995;
    }
    return true;
}

// Restarts at 3537 with P 0 and an empty return stack. Status keeps bit 1, sets bits 5 and 9, and
// sets bit 2 if it was set, otherwise bit 3. Bits outside the status size are skipped.
void Executor::restart19C() {
    TCpuState& c = m_.cpu;
    auto bit = [&](int i) { return static_cast<size_t>(i) < c.aStatus.size() && c.aStatus[i]; };
    auto set = [&](int i) {
        if (static_cast<size_t>(i) < c.aStatus.size()) c.aStatus[i] = true;
    };
    const bool s1 = bit(1);
    const bool s2 = bit(2);
    c.iPC = 3537;
    c.iP = 0;
    for (size_t i = 0; i < c.aStatus.size(); ++i) c.aStatus[i] = false;
    if (s1) set(1);
    set(5);
    set(9);
    set(s2 ? 2 : 3);
    for (int& r : c.aRetStack) r = -1;
    m_.hooks.iChangeMarks |= kChgPC | kChgP | kChgStatus | kChgRetStack;
}

bool Executor::extensionFunctions() {
    TCpuState& c = m_.cpu;
    ExecHookState& h = m_.hooks;
    // Codes 250..255 in A[1..0], or a pending number 1..6, select the same function. A true result
    // means the machine restarted. False leaves A for jumpToA, so A 0,15,0 jumps to low byte 15.
    const int x = c.regA[1] * 16 + c.regA[0];
    const int n = h.iExtFunction;
    auto setA = [&](int a2, int a1, int a0) {
        c.regA[2] = static_cast<uint8_t>(a2);
        c.regA[1] = static_cast<uint8_t>(a1);
        c.regA[0] = static_cast<uint8_t>(a0);
        h.iChangeMarks |= kChgA;
    };
    if (x == 250 || n == 1) {
        randomIntoC();
        restart19C();
        return true;
    }
    if (x == 251 || n == 2) {
        if (services_->constantStoreOrRecall(m_)) {
            h.iChangeMarks |= kChgC;
            restart19C();
            return true;
        }
        setA(0, 15, 0);
        return false;
    }
    if (x == 252 || n == 3) {
        services_->soundTone(m_);
        restart19C();
        return true;
    }
    if (x == 253 || n == 4) {
        services_->exchangeAuxRegisters(m_);
        h.iChangeMarks |= kChgRam;
        restart19C();
        return true;
    }
    if (x == 254 || n == 5) {
        // Code 254 asks the file service, while number 5 alone reports 6. Any result other than 15
        // sends the jump to low byte 7.
        h.iFileError19C = x == 254 ? services_->numberedFileService(m_) : 6;
        if (h.iFileError19C != 15) setA(0, 7, 15);
        return false;
    }
    // Only the HP-29C handles 255/6; on the HP-19C A is left unchanged.
    if ((x == 255 || n == 6) && type_ == kHP29C) {
        services_->hook(m_, ExecHook::ProgramMessage29C, m_.iPreExecPgmCnt);
        setA(0, 5, 12);
        return false;
    }
    return false;
}

}  // namespace orv

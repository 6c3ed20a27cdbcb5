/*
 * Locates the code of the shown program step in each model's data registers. ramDigit and
 * statusBit read digits and flags with bounds checks, stepCodeAt joins two adjacent digits into
 * one code, and packedStepCode maps a step slot to its digit pair. programStepCode first checks
 * the model and that the display is armed, then applies the model's own addressing rule. A missing
 * register or digit yields -1.
 */
#include "display/ProgramLetterSources.h"

#include "core/Machine.h"

namespace orv {

namespace {
// Step i uses digits kStepColumn[i] and the one below it: step 0 reads digits 13 and 12, step 6
// digits 1 and 0.
constexpr int kStepColumn[7] = {13, 11, 9, 7, 5, 3, 1};

int ramDigit(const Machine& m, int reg, int digit) {
    // A register past aRAM or a digit outside 0..13 gives -1, which callers treat as no step.
    if (reg < 0 || reg >= static_cast<int>(m.cpu.aRAM.size()) || digit < 0 || digit > 13) return -1;
    return m.cpu.aRAM[static_cast<size_t>(reg)][static_cast<size_t>(digit)];
}

bool statusBit(const Machine& m, int bit) {
    return bit >= 0 && bit < static_cast<int>(m.cpu.aStatus.size()) && m.cpu.aStatus[static_cast<size_t>(bit)];
}

// Seven steps per register from register 9 on, numbered from 1.
int sevenPerRegister(const Machine& m, int n) { return packedStepCode(m, 9 + (n - 1) / 7, (n - 1) % 7); }

int hp38Code(const Machine& m, bool is38C) {
    // The pointer register is 30 for the 38C variant and 8 otherwise.
    const int q = is38C ? 30 : 8;
    const int d0 = ramDigit(m, q, 0), d1 = ramDigit(m, q, 1), d2 = ramDigit(m, q, 2);
    if (d0 < 0) return -1;
    // Low digits 0, d1, 13: a zero d1 means no step, and in the non-C variant d1 = 1 reads
    // register 8, digits 13 and 12.
    if (d2 == 13 && d0 == 0) {
        if (d1 == 0) return -1;
        if (!is38C && d1 == 1) return stepCodeAt(m, 8, 13);
    }
    // E.g. d0 = 2 and d1 = 3 read register 17, digits 7 and 6.
    return stepCodeAt(m, d0 + 15, 2 * d1 + 1);
}
}  // namespace

int stepCodeAt(const Machine& m, int reg, int hiDigit) {
    // hiDigit 0 asks for digit -1, which ramDigit rejects, so the result is -1.
    const int hi = ramDigit(m, reg, hiDigit), lo = ramDigit(m, reg, hiDigit - 1);
    if (hi < 0 || lo < 0) return -1;
    // E.g. digits 15 and 10 give 250.
    return hi * 16 + lo;
}

int packedStepCode(const Machine& m, int reg, int i) {
    if (i < 0 || i > 6) return -1;
    return stepCodeAt(m, reg, kStepColumn[i]);
}

bool hasRenderedLetterSource(int type) {
    return calcModel(type).b2525C || type == 8 || type == 11 || type == 12 || type == 13 || type == 17 ||
           type == 18;
}

int programStepCode(const Machine& m) {
    const int type = m.iCalcType;
    if (!hasRenderedLetterSource(type)) return -1;
    const auto& cpu = m.cpu;
    const bool stepKey = m.hooks.bSstBstRSdown;
    // Armed by the switch at 2 or a held step key; types 17 and 18 use status bit 4 or 0 instead
    // of the switch.
    bool armed = cpu.iSwitchPos == 2 || stepKey;
    if (type == 17) armed = statusBit(m, 4) || stepKey;
    if (type == 18) armed = statusBit(m, 0) || stepKey;
    if (!armed) return -1;
    if (calcModel(type).bSpice && cpu.regA[11] == 14) return -1;

    if (calcModel(type).b2525C) {
        // Two decimal digits of M number the step, 1..49: step 12 lies in register 10, slot 4.
        const int n = cpu.regM[4] * 10 + cpu.regM[3];
        return (n >= 1 && n <= 49) ? sevenPerRegister(m, n) : -1;
    }
    switch (type) {
        case 8: {
            const int r = cpu.regM2[1] * 16 + cpu.regM2[0];
            // Same M2 layout the type 2 jump hook reads: registers 32..45, slots 0..6.
            if (r < 32 || r > 45 || cpu.regM2[2] > 6) return -1;
            return packedStepCode(m, r, cpu.regM2[2]);
        }
        case 11:
        case 12: {
            const int d4 = ramDigit(m, 8, 4), d3 = ramDigit(m, 8, 3);
            if (d4 < 0) return -1;
            // Register 8, digits 4 and 3 number the step; 0 means none.
            const int n = d4 * 10 + d3;
            return n != 0 ? sevenPerRegister(m, n) : -1;
        }
        case 13: {
            const int d0 = ramDigit(m, 47, 0), d1 = ramDigit(m, 47, 1), k = ramDigit(m, 47, 2);
            // Register 47 names the register (d1 x 16 + d0) and k the slot; k = 0 means no step,
            // else digits 2k-1 and 2k-2 are read.
            if (d0 < 0 || k == 0) return -1;
            return stepCodeAt(m, d1 * 16 + d0, 2 * k - 1);
        }
        case 17: return hp38Code(m, false);
        case 18: return hp38Code(m, true);
        default: return -1;
    }
}

}  // namespace orv

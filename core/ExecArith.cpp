// Register operations: group 3 (arithmetic, transfers, shifts, tests over a field),
// group 5 (load constant), clear registers, groups 8 and 9, and the HP-01's register
// operations of group 15.
#include "core/ExecFields.h"
#include "core/ExecModels.h"
#include "core/Executor.h"
#include "core/Machine.h"

namespace orv {

using namespace calctype;

namespace {

inline void setField(TregData& r, DigitField f, uint8_t v) {
    for (int i = f.first; i <= f.last; ++i) r[i] = v;
}
inline void copyField(TregData& dst, const TregData& src, DigitField f) {
    for (int i = f.first; i <= f.last; ++i) dst[i] = src[i];
}
inline void swapField(TregData& a, TregData& b, DigitField f) {
    for (int i = f.first; i <= f.last; ++i) {
        const uint8_t t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}
// Moves each digit one place toward f.first, dropping the digit at f.first and putting 0 at the
// top. For example, digits 0..2 holding 1, 2, 3 become 2, 3, 0.
inline void shiftRight(TregData& r, DigitField f) {
    if (f.last < f.first) return;
    for (int i = f.first; i < f.last; ++i) r[i] = r[i + 1];
    r[f.last] = 0;
}
// Returns 1 or 0 so that the result can be stored straight into the carry.
inline int anyNonZero(const TregData& r, DigitField f) {
    for (int i = f.first; i <= f.last; ++i)
        if (r[i] != 0) return 1;
    return 0;
}
// dst[f] = x[f] + y[f] (or y = 0 when null) with the carry running through.
inline void addField(TregData& dst, const TregData& x, const TregData* y, DigitField f, int& carry, int radix) {
    for (int i = f.first; i <= f.last; ++i) dst[i] = addDigit(x[i], y ? (*y)[i] : 0, carry, radix);
}
// A null dst keeps only the borrow, which the comparisons use. A null x or y counts as 0, so a
// null x gives 0 minus y.
inline void subField(TregData* dst, const TregData* x, const TregData* y, DigitField f, int& carry, int radix) {
    for (int i = f.first; i <= f.last; ++i) {
        const uint8_t d = subDigit(x ? (*x)[i] : 0, y ? (*y)[i] : 0, carry, radix);
        if (dst) (*dst)[i] = d;
    }
}
// HP-01 exchanges with A: a 15 leaving A below the top digit arrives as 0.
inline void swapFromA01(TregData& a, TregData& other, DigitField f) {
    for (int i = f.first; i <= f.last; ++i) {
        uint8_t leaving = a[i];
        // Digit 11 is the HP-01's top digit, and a 15 leaving from there passes through unchanged.
        if (leaving == 15 && i != 11) leaving = 0;
        a[i] = other[i];
        other[i] = leaving;
    }
}

}  // namespace

void Executor::group3(int operand) {
    TCpuState& c = m_.cpu;
    // The operand's high bits pick one of 32 operations, and its low three bits pick the field.
    // For example, operand 14<<3|1 is sub 14, C = A + C over field code 1.
    const int sub = operand >> 3;
    const DigitField f = selectField(operand, c.iP, hp01_);
    int& carry = c.iCarry;
    const int radix = c.iRadix;
    uint32_t changed = 0;

    switch (sub) {
    // Tests leave their answer in the carry and, on Woodstock, flag the next word as an address
    // word. Here the carry is 1 when any digit of B's field is non-zero.
    case 0: carry = anyNonZero(c.regB, f); c.bAddrWordNext = woodstock_; break;
    case 1: setField(c.regB, f, 0); changed = kChgB; break;
    case 2: subField(nullptr, &c.regA, &c.regC, f, carry, radix); c.bAddrWordNext = woodstock_; break;
    // Cases 3 and 19 have the opposite sense: the carry is 1 when the field is all zeros.
    case 3: carry = anyNonZero(c.regC, f) ? 0 : 1; c.bAddrWordNext = woodstock_; break;
    case 4: copyField(c.regC, c.regB, f); changed = kChgC; break;
    // Computes 0 - C with whatever carry the previous instruction left coming in. Case 7 forces
    // the carry to 1 first, which gives 0 - C - 1.
    case 5: subField(&c.regC, nullptr, &c.regC, f, carry, radix); changed = kChgC; break;
    case 6:
        group3HookBefore(sub);
        setField(c.regC, f, 0);
        changed = kChgC;
        break;
    case 7: carry = 1; subField(&c.regC, nullptr, &c.regC, f, carry, radix); changed = kChgC; break;
    case 8:
        if (f.last >= f.first) {
            // Shifts A toward the top: the field's top digit is lost, and f.first becomes 0.
            for (int i = f.last; i > f.first; --i) c.regA[i] = c.regA[i - 1];
            c.regA[f.first] = 0;
        }
        changed = kChgA;
        break;
    case 9: copyField(c.regB, c.regA, f); changed = kChgB; break;
    case 10: subField(&c.regC, &c.regA, &c.regC, f, carry, radix); changed = kChgC; break;
    case 11:
        carry = 1;
        // A carry preset to 1 with a null y gives C - 1. Cases 15 and 31 use the same pattern with
        // addField for C + 1 and A + 1.
        subField(&c.regC, &c.regC, nullptr, f, carry, radix);
        changed = kChgC;
        group3HookAfter(sub);
        break;
    case 12:
        group3HookBefore(sub);
        copyField(c.regA, c.regC, f);
        changed = kChgA;
        break;
    case 13: carry = anyNonZero(c.regC, f); c.bAddrWordNext = woodstock_; break;
    case 14: addField(c.regC, c.regA, &c.regC, f, carry, radix); changed = kChgC; break;
    case 15: carry = 1; addField(c.regC, c.regC, nullptr, f, carry, radix); changed = kChgC; break;
    case 16: subField(nullptr, &c.regA, &c.regB, f, carry, radix); c.bAddrWordNext = woodstock_; break;
    case 17:
        group3HookBefore(sub);
        swapField(c.regB, c.regC, f);
        changed = kChgB | kChgC;
        break;
    case 18: shiftRight(c.regC, f); changed = kChgC; break;
    case 19: carry = anyNonZero(c.regA, f) ? 0 : 1; c.bAddrWordNext = woodstock_; break;
    case 20: shiftRight(c.regB, f); changed = kChgB; break;
    case 21: addField(c.regC, c.regC, &c.regC, f, carry, radix); changed = kChgC; break;
    case 22: shiftRight(c.regA, f); changed = kChgA; break;
    case 23: setField(c.regA, f, 0); changed = kChgA; break;
    case 24: subField(&c.regA, &c.regA, &c.regB, f, carry, radix); changed = kChgA; break;
    case 25:
        if (hp01_) swapFromA01(c.regA, c.regB, f);
        else swapField(c.regA, c.regB, f);
        changed = kChgA | kChgB;
        group3HookAfter(sub);
        break;
    case 26: subField(&c.regA, &c.regA, &c.regC, f, carry, radix); changed = kChgA; break;
    case 27: carry = 1; subField(&c.regA, &c.regA, nullptr, f, carry, radix); changed = kChgA; break;
    case 28: addField(c.regA, c.regA, &c.regB, f, carry, radix); changed = kChgA; break;
    case 29:
        group3HookBefore(sub);
        if (hp01_) swapFromA01(c.regA, c.regC, f);
        else swapField(c.regA, c.regC, f);
        changed = kChgA | kChgC;
        group3HookAfter(sub);
        break;
    case 30: addField(c.regA, c.regA, &c.regC, f, carry, radix); changed = kChgA; break;
    default: carry = 1; addField(c.regA, c.regA, nullptr, f, carry, radix); changed = kChgA; break;
    }

    // The carry is marked as changed for every group-3 word, whether or not it moved.
    m_.hooks.iChangeMarks |= changed | kChgCarry;
    if (hp01_) {
        // The watch redraws from its own timer.
        m_.bDisplayChange = false;
    } else if ((changed & (kChgA | kChgB)) && c.bDisplayOn) {
        m_.bDisplayChange = true;
    }
}

void Executor::group5(int operand) {
    TCpuState& c = m_.cpu;
    // Only a P inside 0..iLastDigit takes the digit. P then steps down, wrapping to 13 on
    // Woodstock and to 15 otherwise. For example, P 0 on a non-Woodstock model becomes 15; the
    // next two loads then write nothing while P falls through 15 and 14 back to 13.
    if (c.iP >= 0 && c.iP <= c.iLastDigit) c.regC[c.iP] = static_cast<uint8_t>(operand & 15);
    if (--c.iP < 0) c.iP = woodstock_ ? 13 : 15;
    m_.hooks.iChangeMarks |= kChgC | kChgP;
    // HP-67 program notes: a note key reaches its display routine.
    if (is67_ && m_.iPreExecPgmCnt == 6118 && m_.hooks.bProgramNotes && c.regA[0] == 15 &&
        (c.regA[1] == 15 || c.regA[1] == 1)) {
        // C receives a fixed digit pattern whose lowest digit is 1 when A[1] is 15 and 2 when it
        // is 1. The PC is then redirected, and the change marks record the jump.
        for (int i = 5; i <= 10; ++i) c.regC[i] = 15;
        c.regC[4] = 3;
        c.regC[3] = 5;
        c.regC[2] = 15;
        c.regC[1] = 1;
        c.regC[0] = c.regA[1] == 15 ? 1 : 2;
        c.iPC = 5365;
        m_.hooks.iChangeMarks |= kChgPC;
    }
}

void Executor::clearRegisters() {
    TCpuState& c = m_.cpu;
    // A to D always clear. E and F clear except on the HP-01. M and M2 clear on the HP-19C and the
    // classic models. The f register clears unless the key layout is 31.
    c.regA.fill(0);
    c.regB.fill(0);
    c.regC.fill(0);
    c.regD.fill(0);
    uint32_t changed = kChgA | kChgB | kChgC | kChgD;
    if (!hp01_) {
        c.regE.fill(0);
        c.regF.fill(0);
        changed |= kChgE | kChgF;
    }
    if (type_ == kHP19C || classic_) {
        c.regM.fill(0);
        c.regM2.fill(0);
        changed |= kChgM | kChgM2;
    }
    if (m_.model.desc.iKeyLayout != 31) {
        c.iFReg = 0;
        changed |= kChgFReg;
    }
    m_.hooks.iChangeMarks |= changed;
}

void Executor::group8(int operand) {
    TCpuState& c = m_.cpu;
    const int last = c.iLastDigit;
    // The low three bits select the operation. 0 and 1 exchange C with M and also mark program
    // memory. 2 exchanges C with M2. 3 and 4 copy M into C, 5 copies M2 into C, and 6 and 7 do
    // nothing.
    switch (operand & 7) {
    case 0:
    case 1:
        for (int i = 0; i <= last; ++i) std::swap(c.regC[i], c.regM[i]);
        m_.hooks.iChangeMarks |= kChgC | kChgM | kChgProgMem;
        break;
    case 2:
        for (int i = 0; i <= last; ++i) std::swap(c.regC[i], c.regM2[i]);
        m_.hooks.iChangeMarks |= kChgC | kChgM2;
        break;
    case 3:
    case 4:
        for (int i = 0; i <= last; ++i) c.regC[i] = c.regM[i];
        m_.hooks.iChangeMarks |= kChgC;
        break;
    case 5:
        for (int i = 0; i <= last; ++i) c.regC[i] = c.regM2[i];
        m_.hooks.iChangeMarks |= kChgC;
        break;
    default: break;
    }
}

void Executor::group9(int operand) {
    TCpuState& c = m_.cpu;
    const int last = c.iLastDigit;
    switch (operand & 3) {
    case 0:
        // Stack push: C goes into D while D and E move up, so the old F is lost. Writing F first
        // keeps each source digit intact until it has been copied.
        for (int i = 0; i <= last; ++i) {
            c.regF[i] = c.regE[i];
            c.regE[i] = c.regD[i];
            c.regD[i] = c.regC[i];
        }
        m_.hooks.iChangeMarks |= kChgD | kChgE | kChgF;
        break;
    case 1:
        // Stack pop into A: D goes to A while E and F move down. F keeps its value, so it now also
        // appears in E.
        for (int i = 0; i <= last; ++i) {
            c.regA[i] = c.regD[i];
            c.regD[i] = c.regE[i];
            c.regE[i] = c.regF[i];
        }
        m_.hooks.iChangeMarks |= kChgA | kChgD | kChgE;
        break;
    case 2:
        // Rolls the stack: D, E and F move down into C, D and E, and the old C goes to F.
        for (int i = 0; i <= last; ++i) {
            const uint8_t oldC = c.regC[i];
            c.regC[i] = c.regD[i];
            c.regD[i] = c.regE[i];
            c.regE[i] = c.regF[i];
            c.regF[i] = oldC;
        }
        m_.hooks.iChangeMarks |= kChgC | kChgD | kChgE | kChgF;
        break;
    default: {
        // Rotates A one digit toward the top, with the top digit wrapping round to digit 0. For
        // example, with iLastDigit 13, A[13] moves to A[0].
        const uint8_t top = c.regA[last];
        for (int i = last; i >= 1; --i) c.regA[i] = c.regA[i - 1];
        c.regA[0] = top;
        m_.hooks.iChangeMarks |= kChgA;
        break;
    }
    }
}

void Executor::group15(int operand) {
    TCpuState& c = m_.cpu;
    // Operands above 0x4F are ignored, and they do not reach the watch layer either.
    if (operand > 0x4F) return;
    // The high nibble picks the operation, 0..4, and the low nibble is its constant or field code.
    const int sub = operand >> 4;
    const int op = operand & 15;
    const int last = c.iLastDigit;
    const bool pInRange = c.iP >= 0 && c.iP <= last;
    switch (sub) {
    case 0:
        if (pInRange) c.regA[c.iP] = static_cast<uint8_t>(op);
        // Unlike group 5, P wraps to iMaxRegP.
        if (--c.iP < 0) c.iP = c.iMaxRegP;
        m_.hooks.iChangeMarks |= kChgA | kChgP;
        return;
    case 1:
        swapField(c.regC, c.regD, selectField(op, c.iP, hp01_));
        m_.hooks.iChangeMarks |= kChgC | kChgD;
        return;
    case 2:
        for (int i = 0; i <= last; ++i) c.regC[i] = c.regD[i];
        m_.hooks.iChangeMarks |= kChgC;
        return;
    case 3:
        if (op == 5) {
            for (int i = 0; i <= last; ++i) c.regM[i] = c.regC[i];
            m_.hooks.iChangeMarks |= kChgM;
            return;
        }
        // Any other sub-code of 3 or 4 leaves the switch and goes to the watch layer.
        break;
    case 4:
        if (op == 4) {
            // f is loaded from A[P], and A[P] from the low nibble of f, each only while P is in
            // range; the change mark is set either way.
            if (pInRange) c.iFReg = c.regA[c.iP];
            m_.hooks.iChangeMarks |= kChgFReg;
            return;
        }
        if (op == 5) {
            if (pInRange) c.regA[c.iP] = static_cast<uint8_t>(c.iFReg & 15);
            m_.hooks.iChangeMarks |= kChgA;
            return;
        }
        break;
    default: break;
    }
    // The watch's own operations belong to the timekeeping layer.
    services_->watchOperation(m_, operand);
}

}  // namespace orv

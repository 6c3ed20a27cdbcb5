// Control operations: return, call, go to, status bits, pointer and flags, display
// control, ROM and group selection, key code and jumps.
#include "core/ExecModels.h"
#include "core/Executor.h"
#include "core/Machine.h"

namespace orv {

using namespace calctype;

// Pops the return stack. A usable top entry becomes the PC, the second entry moves up and -1 fills
// the freed slot. An empty stack or a -1 top leaves the PC alone and shows both stack columns as
// empty. On a Classic model, PC 0x3A5 with top 0x1C7 gives PC 0x3C7.
void Executor::doReturn() {
    TCpuState& c = m_.cpu;
    auto& stack = c.aRetStack;
    if (stack.empty() || stack[0] == -1) {
        m_.hooks.cStackCol0 = m_.hooks.cStackCol1 = kStackColEmpty;
    } else {
        // A Classic return stays in the ROM that is current now.
        c.iPC = classic_ ? ((c.iPC & 0xF00) | (stack[0] & 0xFF)) : stack[0];
        m_.hooks.iChangeMarks |= kChgPC;
    }
    if (!stack.empty()) {
        if (stack.size() == 1) {
            stack[0] = -1;
        } else {
            stack[0] = stack[1];
            stack[1] = -1;
        }
    }
    // Any pending delayed ROM or group selection is cancelled here, so it cannot carry over to a
    // later jump.
    c.iDelayedRom = -1;
    c.iDelayedGroup = -1;
    m_.hooks.iChangeMarks |= kChgRetStack;
}

void Executor::group0(int operand) {
    TCpuState& c = m_.cpu;
    switch (operand) {
    case 0:
        if (type_ == kHP19C) {
            const int addr = m_.iPreExecPgmCnt;
            // bRandom_1 is armed here except when all three hold: the switch is not in position 2,
            // status 2 is set, and the top return entry is 198 or 945.
            if (addr == 4435) {
                const bool s2 = c.aStatus.size() > 2 && c.aStatus[2];
                const int ret = c.aRetStack.empty() ? -1 : c.aRetStack[0];
                if (c.iSwitchPos == 2 || !s2 || (ret != 198 && ret != 945)) m_.hooks.bRandom_1 = true;
            } else if (addr == 3677) {
                // The random-number key: push C, fill C and leave through the common exit.
                for (int i = 0; i <= c.iLastDigit; ++i) {
                    // The stack lifts one level, digit by digit: F takes E, E takes D and D takes
                    // C. The old F is dropped and C is then refilled by randomIntoC.
                    c.regF[i] = c.regE[i];
                    c.regE[i] = c.regD[i];
                    c.regD[i] = c.regC[i];
                }
                randomIntoC();
                // Execution resumes at 1378 with the return stack emptied and pending selections
                // cancelled, so no return is left pending.
                c.iPC = 1378;
                for (int& r : c.aRetStack) r = -1;
                c.iDelayedRom = -1;
                c.iDelayedGroup = -1;
                m_.hooks.bRandom_1 = false;
                m_.hooks.iChangeMarks |= kChgC | kChgD | kChgE | kChgF | kChgPC | kChgRetStack;
            }
        }
        break;
    case 1: doReturn(); break;
    case 2:
        // Status bit 5 is cleared only where the model has that many bits; the return happens
        // either way.
        if (c.aStatus.size() > 5) c.aStatus[5] = false;
        m_.hooks.iChangeMarks |= kChgStatus;
        doReturn();
        break;
    default: break;
    }
}

// Calls within the current page. The PC is pushed, then the operand replaces its low byte: PC
// 0x5A3 with operand 0x40 gives 0x540.
void Executor::group1(int operand) {
    TCpuState& c = m_.cpu;
    auto& stack = c.aRetStack;
    if (!stack.empty()) {
        // A filled last slot means this push loses an entry, so both stack columns turn full.
        if (stack.back() != -1) m_.hooks.cStackCol0 = m_.hooks.cStackCol1 = kStackColFull;
        // Only non-Classic models shift the old top into slot 1. Classic models overwrite slot 0
        // and keep a single level.
        if (!classic_ && stack.size() >= 2) stack[1] = stack[0];
        stack[0] = c.iPC;
    }
    c.iPC = (c.iPC & ~0xFF) + operand;
    applyPendingSelects();
    // With flag 7 set, the low six bits of the target are latched into the buffer once and the
    // flag is cleared; target 0x547 stores 0x07.
    if (c.aFlags[7]) {
        c.iBuffer = c.iPC & 0x3F;
        c.aFlags[7] = false;
        m_.hooks.iChangeMarks |= kChgBuffer | kChgFlags;
    }
    m_.hooks.iChangeMarks |= kChgPC | kChgRetStack;
    checkTargetNotAddressWord();
}

// Conditional go-to: a set carry is cleared and the jump is skipped, otherwise the PC is loaded.
// group2Hook runs first and, when it returns true, has already set the PC.
void Executor::group2(int operand) {
    TCpuState& c = m_.cpu;
    if (group2Hook()) return;
    if (c.iCarry == 1) {
        c.iCarry = 0;
        return;
    }
    if (addrWord_) {
        // Address-word form: ten operand bits inside the 1K block of the pre-execution address, so
        // 0x1523 with operand 0x2F0 gives 0x16F0.
        c.iPC = (m_.iPreExecPgmCnt & 0x1C00) + (operand & 0x3FF);
    } else {
        // Short form: the offset left by group11 is added and the sum wraps within the page, so
        // offset 34 with operand 0xF0 gives low byte 0x12. The offset is used only once.
        c.iPC = (c.iPC & 0x1F00) | ((c.iOffset + operand) & 0xFF);
        c.iOffset = 0;
    }
    applyPendingSelects();
    m_.hooks.iChangeMarks |= kChgPC | kChgOffset;
    checkTargetNotAddressWord();
}

namespace {

// P equals n for a pointer test; on some models a test for 0 also matches right
// after the pointer ran past the end twice in the same direction.
inline bool pointerMatches(const TCpuState& c, int n, bool rule) {
    if (c.iP == n) return true;
    // The extra match applies only with the rule enabled and only for a test against 0.
    if (!rule || n != 0) return false;
    // Entries 1 and 2 of aPHistory hold earlier step directions, using the codes group4 writes: 1
    // for an increment and -1 for a decrement.
    return (c.aPHistory[1] == 1 && c.aPHistory[2] == 1 && c.iP == 1) ||
           (c.aPHistory[1] == -1 && c.aPHistory[2] == -1 && c.iP == 13);
}

}  // namespace

// The high nibble of the operand picks the operation and the low nibble n is its argument. Status
// numbers at or above the status size are ignored without an error. A P value above iMaxRegP
// raises an error and leaves P unchanged.
void Executor::group4(int operand) {
    TCpuState& c = m_.cpu;
    const int h = operand >> 4;
    const int n = operand & 15;
    const int bits = static_cast<int>(c.aStatus.size());
    switch (h) {
    case 0:
    case 1:
        if (n < bits) c.aStatus[n] = h == 1;
        m_.hooks.iChangeMarks |= kChgStatus;
        services_->reassertStatusInputs(m_);
        break;
    case 2:
    case 9:
        c.bAddrWordNext = woodstock_;
        // Carry is set when the bit matches the test: h 2 tests for set, h 9 for clear. So a set
        // status 4 gives carry 1 under h 2 and 0 under h 9. An out-of-range n leaves the carry
        // unchanged.
        if (n < bits) c.iCarry = (c.aStatus[n] == (h == 2)) ? 1 : 0;
        m_.hooks.iChangeMarks |= kChgCarry;
        services_->reassertStatusInputs(m_);
        break;
    case 3:
        for (int i = 0; i < bits; ++i) {
            // Woodstock models other than the HP-10 keep status bits 1, 2, 5 and 15 through a
            // clear.
            if (woodstock_ && type_ != kHP10 && (i == 1 || i == 2 || i == 5 || i == 15)) continue;
            c.aStatus[i] = false;
        }
        // The HP-67 continuous-memory load is one-shot. It runs at the first clear-status after
        // b67CMinit is set.
        if (is67_ && m_.hooks.b67CMinit) {
            m_.hooks.b67CMinit = false;
            services_->load67ContinuousMemory(m_);
        }
        m_.hooks.iChangeMarks |= kChgStatus;
        services_->reassertStatusInputs(m_);
        break;
    case 4:
        // The HP-10 accepts 14 even when it is above iMaxRegP.
        if (type_ == kHP10 && n == 14) {
            c.iP = n;
        } else if (n > c.iMaxRegP) {
            c.sExecError = "ERROR: Invalid P register value";
            break;
        } else {
            c.iP = n;
        }
        m_.hooks.iChangeMarks |= kChgP;
        break;
    case 5:
        c.bAddrWordNext = woodstock_;
        c.iCarry = pointerMatches(c, n, pointerRule_) ? 1 : 0;
        m_.hooks.iChangeMarks |= kChgCarry;
        break;
    case 6:
        // Increment and decrement wrap: with iMaxRegP 13, 13 goes to 0 and 0 goes to 13.
        // aPHistory[0] records the direction for pointerMatches.
        if (++c.iP > c.iMaxRegP) c.iP = 0;
        c.aPHistory[0] = 1;
        m_.hooks.iChangeMarks |= kChgP;
        break;
    case 7:
        if (--c.iP < 0) c.iP = c.iMaxRegP;
        c.aPHistory[0] = -1;
        m_.hooks.iChangeMarks |= kChgP;
        break;
    case 8: {
        // Bits 0..2 pick the flag and bit 3 the value, so n 0xB sets flag 3 and n 3 clears it.
        // Clearing a flag that was set also sets status 11.
        const int flag = n & 7;
        const bool value = (n & 8) != 0;
        if (!value && c.aFlags[flag] && c.aStatus.size() > 11) {
            c.aStatus[11] = true;
            m_.hooks.iChangeMarks |= kChgStatus;
        }
        c.aFlags[flag] = value;
        m_.hooks.iChangeMarks |= kChgFlags;
        break;
    }
    case 10:
        c.bAddrWordNext = woodstock_;
        c.iCarry = pointerMatches(c, n, pointerRule_) ? 0 : 1;
        m_.hooks.iChangeMarks |= kChgCarry;
        break;
    default: break;
    }
}

// The low three operand bits select display toggle, off or on, register clears, radix 10 or 16, or
// PC bit 12.
void Executor::group6(int operand) {
    TCpuState& c = m_.cpu;
    switch (operand & 7) {
    case 0:
        c.bDisplayOn = !c.bDisplayOn;
        m_.bDisplayChange = true;
        if (is67_ || type_ == kHP19C) services_->hook(m_, ExecHook::DisplayToggle, m_.iPreExecPgmCnt);
        break;
    case 1:
        c.bDisplayOn = false;
        // The HP-45 blinks its display off and on around 1962; a redraw there flickers.
        if (!(type_ == kHP45 && c.iPC == 1962 && services_->inRunMode(m_))) m_.bDisplayChange = true;
        services_->displaySwitchedOff(m_);
        // On the HP-29C at 3064, switching the display off ends the message pause.
        if (type_ == kHP29C && m_.iPreExecPgmCnt == 3064) m_.hooks.bMsgPause_29C = false;
        break;
    case 2:
        c.bDisplayOn = true;
        m_.bDisplayChange = true;
        break;
    case 3: clearRegisters(); break;
    case 4: clearDataRegisters(); break;
    case 5: c.iRadix = 10; break;
    case 6: c.iRadix = 16; break;
    default:
        // Spice models toggle PC bit 12, others only set it: PC 0x1234 becomes 0x0234 on Spice and
        // stays 0x1234 elsewhere.
        if (spice_) c.iPC ^= 0x1000;
        else c.iPC |= 0x1000;
        m_.hooks.iChangeMarks |= kChgPC;
        break;
    }
}

// The low two operand bits give the kind and bits 4..7 the ROM number k. Kind 0 selects a ROM at
// once, 1 arms a delayed ROM and 2 arms a delayed group.
void Executor::group10(int operand) {
    TCpuState& c = m_.cpu;
    const int kind = operand & 3;
    const int k = (operand >> 4) & 15;
    switch (kind) {
    case 0:
        if (group10Hook(kind)) return;
        if (woodstock_) {
            // Woodstock keeps PC bit 12 and the low byte, and sets bits 8..11 to k: PC 0x1345 with
            // k 5 gives 0x1545.
            c.iPC = (c.iPC & 0x10FF) | (k * 256);
        } else {
            // Here bit 11 and the low byte are kept and k pages are added; a pending group then
            // replaces bit 11. PC 0x845 with k 3 gives 0xB45, and a pending group 0 turns it into
            // 0x345.
            c.iPC = (c.iPC & 0x8FF) + k * 256;
            if (c.iDelayedGroup >= 0) {
                c.iPC = (c.iPC & 0x7FF) + c.iDelayedGroup;
                c.iDelayedGroup = -1;
            }
        }
        m_.hooks.iChangeMarks |= kChgPC;
        // Only an error is raised; the PC keeps the out-of-range value.
        if (c.iPC >= m_.model.desc.iRomSize) c.sExecError = "ERROR: Invalid ROM address";
        break;
    case 1:
        if (is67_ && m_.hooks.bProgramNotes && m_.iPreExecPgmCnt == 211)
            services_->hook(m_, ExecHook::DelayedRomSelect67, m_.iPreExecPgmCnt);
        // Stored as a base address. Classic uses only three bits of k, so k 9 gives 256 there and
        // 2304 elsewhere.
        c.iDelayedRom = (classic_ ? (k & 7) : k) * 256;
        break;
    case 2:
        // Operand bit 4 picks group 1, which is 4096 on the HP-67 and 2048 elsewhere.
        c.iDelayedGroup = (operand & 0x10) == 0 ? 0 : (is67_ ? 4096 : 2048);
        break;
    default: break;
    }
}

// Jumps inside the page of the pre-execution address to the byte held in A digits 2 and 1; A[2] 3
// with A[1] 12 gives low byte 0x3C.
void Executor::jumpToA() {
    TCpuState& c = m_.cpu;
    const int addr = m_.iPreExecPgmCnt;
    if (type_ == kHP19C && addr == 4334) {
        auto& h = m_.hooks;
        const bool s2 = c.aStatus.size() > 2 && c.aStatus[2];
        // With a pending extension function 1..6, aFFnCode becomes its number plus 9, so 2 gives
        // 11.
        if (c.iSwitchPos == 3 && !s2 && h.iExtFunction >= 1 && h.iExtFunction <= 6)
            h.aFFnCode = h.iExtFunction + 9;
        else
            services_->hook(m_, ExecHook::JumpToA19C, addr);
    }
    if ((type_ == kHP19C || type_ == kHP29C) && addr == 3095) {
        // iExtFunction is cleared whether or not a function ran. When one restarted the machine,
        // the jump is skipped.
        const bool takenOver = extensionFunctions();
        m_.hooks.iExtFunction = 0;
        if (takenOver) return;
    }
    c.iPC = (addr & 0x1F00) + c.regA[2] * 16 + c.regA[1];
    applyPendingSelects();
    m_.hooks.iChangeMarks |= kChgPC;
}

void Executor::group11(int operand) {
    TCpuState& c = m_.cpu;
    switch (operand & 15) {
    case 0:
        // A negative key code is stored back as 0 before the jump.
        if (c.iKeyCode < 0) c.iKeyCode = 0;
        c.iPC = (c.iPC & 0x1F00) + c.iKeyCode;
        // This is the same one-shot buffer latch as in group1, taken from the key code.
        if (c.aFlags[7]) {
            c.iBuffer = c.iKeyCode & 0x3F;
            c.aFlags[7] = false;
            m_.hooks.iChangeMarks |= kChgBuffer | kChgFlags;
        }
        m_.hooks.iChangeMarks |= kChgPC | kChgKeyCode;
        break;
    case 2:
        // Program-note codes passing the key decoder at 756 take their own branches.
        if (c.iPC == 757 && c.iBuffer == 39) {
            c.iOffset = 34;
            m_.hooks.iH_Key = 39;
        } else if (c.iPC == 757 && c.iBuffer == 40) {
            c.iOffset = 0;
            m_.hooks.iH_Key = 40;
        } else {
            // The buffer becomes the offset that the next short go-to in group2 adds and then
            // clears.
            c.iOffset = c.iBuffer;
        }
        m_.hooks.iChangeMarks |= kChgOffset;
        break;
    case 3:
        // The HP-10 and HP-19C read the print mode into A[1] and leave A[2] alone. Other models
        // split the key code, so 0x3A gives A[2] 3 and A[1] 10, and -1 gives zeros.
        if (type_ == kHP10 || type_ == kHP19C) {
            c.regA[1] = static_cast<uint8_t>(c.iPrintMode & 15);
        } else if (c.iKeyCode == -1) {
            c.regA[2] = 0;
            c.regA[1] = 0;
        } else {
            c.regA[2] = static_cast<uint8_t>((c.iKeyCode >> 4) & 15);
            c.regA[1] = static_cast<uint8_t>(c.iKeyCode & 15);
        }
        m_.hooks.iChangeMarks |= kChgA;
        break;
    case 4:
        for (int i = 0; i <= c.iLastDigit; ++i) c.regA[i] = c.regD[i];
        m_.hooks.iChangeMarks |= kChgA;
        break;
    case 5: jumpToA(); break;
    case 6: {
        // A[0] and F swap. F receives the whole old digit, while A[0] gets only the low four bits
        // of F.
        const int a0 = c.regA[0];
        c.regA[0] = static_cast<uint8_t>(c.iFReg & 15);
        c.iFReg = a0;
        m_.hooks.iChangeMarks |= kChgA | kChgFReg;
        break;
    }
    case 7:
        c.regA[0] = static_cast<uint8_t>(c.iFReg & 15);
        m_.hooks.iChangeMarks |= kChgA;
        break;
    // Printer operations belong to the printer layer; without it nothing changes.
    case 8:
    case 11:
    case 12: services_->printerOperation(m_, operand); break;
    case 9:
        // The paper never runs out.
        if (c.aStatus.size() > 3) c.aStatus[3] = true;
        m_.hooks.iChangeMarks |= kChgStatus;
        break;
    case 10:
        // Status 3 reports whether a key waits at the head of the queue.
        if (c.aStatus.size() > 3) c.aStatus[3] = c.aKeyQueue[0] != 0;
        m_.hooks.iChangeMarks |= kChgStatus;
        break;
    default: break;
    }
}

}  // namespace orv

/*
 * Implements the microcode hooks that record program-letter and extension-function state, and the
 * dispatcher that routes each executor hook to them. On type 2 the jump hook stores an extension
 * code in aFFnCode and a letter index, the B-exchange-C hook later rewrites register A from
 * aFFnCode, and the display-toggle hook sets bShowText. On type 22 the delayed-ROM-select hook
 * picks the letter index from A and the status bits. All shared state lives in m.hooks and
 * m.display.letters.
 */
#include "display/ProgramLetterHooks.h"

#include "core/Machine.h"
#include "display/ProgramLetterSources.h"
#include "display/ProgramLetters.h"

namespace orv {

namespace {
// A bit number outside aStatus reads as clear instead of indexing past it.
bool status(const Machine& m, int bit) {
    return bit >= 0 && bit < static_cast<int>(m.cpu.aStatus.size()) && m.cpu.aStatus[static_cast<size_t>(bit)];
}
// Register number from two M2 digits, e.g. M2[1] = 2 and M2[0] = 3 give register 35.
int hp19StepRegister(const Machine& m) { return m.cpu.regM2[1] * 16 + m.cpu.regM2[0]; }
}  // namespace

void letterHookJumpThroughA(Machine& m, int address) {
    if (m.iCalcType != 2 || address != 4334) return;
    auto& h = m.hooks;
    const auto& cpu = m.cpu;
    // At RUN (3) with S2 clear, a pending extension function 1..6 becomes code 10..15 and no step
    // lookup follows.
    if (cpu.iSwitchPos == 3 && !status(m, 2) && h.iExtFunction >= 1 && h.iExtFunction <= 6) {
        h.aFFnCode = h.iExtFunction + 9;
        return;
    }
    const int r = hp19StepRegister(m);
    if (cpu.regM2[2] <= 6) {
        const int code = packedStepCode(m, r, cpu.regM2[2]);
        // Only step codes 250 to 255 (high digit 15, low digit 10 or more) count, and only when a
        // first break word exists to read.
        if (code >= 0 && code / 16 == 15 && code % 16 >= 10 && !m.aBreaks.empty()) {
            // The two microcode versions keep the function number in different places.
            const int word0 = m.aBreaks[0].tbHex;
            // A first break word other than 198 or 945 leaves aFFnCode unchanged.
            if (word0 == 198) h.aFFnCode = code % 16;
            else if (word0 == 945) h.aFFnCode = cpu.regM[0];
        }
    }
    // Registers 32..45 hold program steps; the step code itself becomes the pgmTexts entry to
    // show.
    if (h.bPgmLetters && r >= 32 && r <= 45) {
        const int code = packedStepCode(m, r, cpu.regM2[2]);
        if (code >= 0) m.display.letters.iPgmTextIdx = code;
    }
}

void letterHookDisplayToggle(Machine& m, int address) {
    if (!m.hooks.bPgmLetters) return;
    auto& l = m.display.letters;
    if (m.iCalcType == 2) {
        // The toggle address depends on the switch; letters are requested only if an index was
        // stored earlier.
        const int at = m.cpu.iSwitchPos == 3 ? 226 : 104;
        if (address == at && l.iPgmTextIdx >= 0) l.bShowText = true;
    } else if (m.iCalcType == 22 && address == 115 && status(m, 11)) {
        const auto& ram = m.cpu.aRAM;
        // Letters are requested only while RAM register 61 exists and its three lowest digits are
        // not all zero.
        l.bShowText = ram.size() > 61 && (ram[61][0] != 0 || ram[61][1] != 0 || ram[61][2] != 0);
    }
}

void letterHookDelayedRomSelect(Machine& m, int address) {
    if (m.iCalcType != 22 || address != 211 || !m.hooks.bPgmLetters || !m.hooks.bProgramNotes) return;
    auto& l = m.display.letters;
    const auto& A = m.cpu.regA;
    // Low A digits 15,15 mark function 1 and 15,1 function 2; anything else is 0.
    l.iFuncABC = (A[0] == 15 && A[1] == 15) ? 1 : (A[0] == 15 && A[1] == 1) ? 2 : 0;
    const int code = A[1] * 16 + A[0];
    // S11 shows A's code at once, S2 cancels any pending letters, otherwise a new request is taken
    // only when none is pending, with functions 1 and 2 mapped to entries 255 and 31.
    if (status(m, 11)) {
        l.iPgmTextIdx = code;
        l.bShowText = true;
    } else if (status(m, 2)) {
        l.bShowText = false;
    } else if (!l.bShowText) {
        l.iPgmTextIdx = l.iFuncABC == 1 ? 255 : l.iFuncABC == 2 ? 31 : code;
        l.bShowText = true;
    }
}

void letterHookBeforeBExchangeC(Machine& m, int address) {
    if (m.iCalcType != 2 || address != 224) return;
    auto& h = m.hooks;
    // Runs only after the jump hook stored a function code.
    if (h.aFFnCode <= 0) return;
    auto& A = m.cpu.regA;
    static constexpr uint8_t kKeyCodes[7] = {15, 1, 6, 15, 1, 6, 15};   // A[9..3]: " 16 16 "
    // Fills A[9] down to A[3] from the table, so A[9] and A[3] both get 15.
    for (int i = 0; i < 7; ++i) A[static_cast<size_t>(9 - i)] = kKeyCodes[i];
    // Codes 10 to 14 set A[2] and A[1]; code 15 keeps their current values.
    switch (h.aFFnCode) {
        case 10: A[2] = 6; A[1] = 2; break;
        case 11: A[2] = 5; A[1] = 2; break;
        case 12: A[2] = 5; A[1] = 3; break;
        case 13: A[2] = 5; A[1] = 4; break;
        case 14: A[2] = 4; A[1] = 3; break;
        default: break;
    }
    A[0] = 15;
    // Without PGM Letters the code is used once and cleared here with the letter state; with them
    // both stay until drawProgramLetters resets them.
    if (!h.bPgmLetters) h.aFFnCode = 0;
    m.cpu.regC[10] = 2;
    m.cpu.regC[11] = 0;
    if (!h.bPgmLetters) resetProgramLetters(m);
}

}  // namespace orv

namespace orv {

// Each handler checks its own model and address, so any hook and address may be passed; unlisted
// hooks are ignored.
void programLetterHook(Machine& m, ExecHook hook, int address) {
    switch (hook) {
        case ExecHook::DisplayToggle: letterHookDisplayToggle(m, address); break;
        case ExecHook::DelayedRomSelect67: letterHookDelayedRomSelect(m, address); break;
        case ExecHook::JumpToA19C: letterHookJumpThroughA(m, address); break;
        case ExecHook::BExchangeC19C: letterHookBeforeBExchangeC(m, address); break;
        default: break;
    }
}

}  // namespace orv

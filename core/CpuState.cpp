/*
 * Holds the emulated processor's state for each model: resizeForModel sizes the arrays the
 * microcode can address, configureForType sets the digit width and per-type inputs, and reset
 * clears the registers for power-on. reset clears digits only up to iLastDigit and refills the
 * status and stack arrays at their current sizes. So it gives the intended state only after the
 * other two have run for the new model. The text helpers format registers, status bits and flags
 * for display, showing X while the power is off.
 */
#include "core/CpuState.h"

#include <algorithm>

#include "models/Catalogue.h"

namespace orv {

namespace {

// Digits 0..iLastDigit of a register get `value`; digits above keep what they hold.
void clearDigits(TregData& reg, int lastDigit) {
    // The clamp keeps an out-of-range iLastDigit inside the register; a negative value still
    // clears digit 0.
    const int last = std::clamp(lastDigit, 0, kRegDigits - 1);
    for (int d = 0; d <= last; ++d) reg[static_cast<size_t>(d)] = 0;
}

}  // namespace

void TCpuState::reset() {
    iPC = iP = iRamAddr = iFReg = iCarry = iOffset = iBusyCount = iBuffer = 0;
    aFlags.fill(false);
    std::fill(aStatus.begin(), aStatus.end(), false);
    // The return stack keeps its depth; each entry becomes -1, which marks it empty.
    std::fill(aRetStack.begin(), aRetStack.end(), -1);
    aPHistory.fill(0);
    for (TregData* reg : {&regA, &regB, &regC, &regD, &regE, &regF, &regM, &regM2, &regCrc99, &regCrc9B})
        clearDigits(*reg, iLastDigit);
    iRadix = 10;
    iDelayedRom = iDelayedGroup = -1;
    iKeyCode = -1;
    bAddrWordNext = false;
    aKeyQueue.fill(0);
    sExecError.clear();
}

void TCpuState::resizeForModel(int regCount, int statusBits, int stackDepth, int memWords, int romSize) {
    // The ROM itself is the assembler's image; the processor state only needs the
    // arrays the microcode can address.
    (void)romSize;
    // Resizing keeps the existing data registers and pads new ones with zeros, while the status
    // bits and the return stack are rebuilt from scratch. Negative counts become 0.
    aRAM.resize(static_cast<size_t>(std::max(0, regCount)), TregData{});
    aStatus.assign(static_cast<size_t>(std::max(0, statusBits)), false);
    aRetStack.assign(static_cast<size_t>(std::max(0, stackDepth)), -1);
    aMemWords.resize(static_cast<size_t>(std::max(0, memWords)), 0);
    // A RAM pointer beyond the new size goes back to 0; for example, 12 after shrinking to 10
    // registers.
    if (iRamAddr >= static_cast<int>(aRAM.size())) iRamAddr = 0;
}

void TCpuState::configureForType(int type, int maxRegP) {
    const TcalcModel& m = calcModel(type);
    iLastDigit = isHp01(type) ? 11 : 13;
    // Spice and Woodstock models use bit 15 as iKeyDownBit, and all other types use bit 0.
    iKeyDownBit = (m.bSpice || m.bWoodstockCPU) ? 15 : 0;
    iSwitchPos = 3;
    bBankFold = type == 22;
    iMaxRegP = maxRegP;
    // The watch has no power switch.
    if (isHp01(type)) bPowerOn = true;
}

void TCpuState::clearDataRegisters() {
    for (auto& reg : aRAM) clearDigits(reg, iLastDigit);
    iRamAddr = 0;
}

void TCpuState::randomiseDataRegisters(int first, int last, Rng& rng) {
    const int lo = std::max(first, 0);
    // Both bounds are clipped to the existing registers. With no registers, hi is -1 and nothing
    // changes.
    const int hi = std::min(last, static_cast<int>(aRAM.size()) - 1);
    const int lastDigit = std::clamp(iLastDigit, 0, kRegDigits - 1);
    for (int r = lo; r <= hi; ++r)
        for (int d = 0; d <= lastDigit; ++d)
            aRAM[static_cast<size_t>(r)][static_cast<size_t>(d)] = static_cast<uint8_t>(rng.below(15));
    iRamAddr = 0;
}

std::string registerText(const TregData& reg, int lastDigit, bool powerOn) {
    static const char kHex[] = "0123456789ABCDEF";
    const int last = std::clamp(lastDigit, 0, kRegDigits - 1);
    std::string text;
    text.reserve(static_cast<size_t>(last) + 1);
    // Writes the most significant digit first, each masked to four bits.
    for (int d = last; d >= 0; --d) text += powerOn ? kHex[reg[static_cast<size_t>(d)] & 15] : 'X';
    return text;
}

std::string bitsText(const std::vector<bool>& bits, bool powerOn) {
    std::string text;
    text.reserve(bits.size());
    // Counts down with i-- > 0, so the unsigned index reaches 0 without wrapping.
    for (size_t i = bits.size(); i-- > 0;) text += powerOn ? (bits[i] ? '1' : '0') : 'X';
    return text;
}

std::string flagsText(const std::array<bool, 8>& flags, bool powerOn) {
    return bitsText(std::vector<bool>(flags.begin(), flags.end()), powerOn);
}

}  // namespace orv

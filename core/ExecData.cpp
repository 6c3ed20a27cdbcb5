// Data memory: data address, data registers, the HP-67 card registers, the printing
// models' key queue and the program-memory mirror of the card machines.
#include <string>

#include "core/ExecModels.h"
#include "core/Executor.h"
#include "core/Machine.h"

namespace orv {

using namespace calctype;

void Executor::raiseRamError(int addr) {
    m_.cpu.sExecError = "ERROR: Invalid RAM address  " + std::to_string(addr);
}

// Clears the 16-register bank that holds iRamAddr, clipped to aRAM: iRamAddr 0x23 clears registers
// 32..47. The HP-25C keeps its registers.
void Executor::clearDataRegisters() {
    TCpuState& c = m_.cpu;
    if (type_ == kHP25C) return;
    const int from = c.iRamAddr & 0x30;
    const int end = std::min<int>(from + 16, static_cast<int>(c.aRAM.size()));
    for (int r = from; r < end; ++r)
        for (int i = 0; i <= c.iLastDigit; ++i) c.aRAM[r][i] = 0;
    m_.hooks.iChangeMarks |= kChgRam;
}

// Clears C, then moves the head key of the queue into C digits and shifts the queue forward, with
// 0 entering at the end. An empty head (0) leaves C zero and the queue unchanged.
void Executor::readKeyQueue() {
    TCpuState& c = m_.cpu;
    for (int i = 0; i <= c.iLastDigit; ++i) c.regC[i] = 0;
    const int q = c.aKeyQueue[0];
    if (q > 0) {
        auto digit = [](int v) { return static_cast<uint8_t>(v & 15); };
        if (type_ == kHP19C) {
            // The low byte goes in as two decimal digits and the high byte becomes the pending
            // extension function: 2*256+47 gives C[2] 4, C[1] 7 and iExtFunction 2.
            c.regC[2] = digit((q & 0xFF) / 10);
            c.regC[1] = digit((q & 0xFF) % 10);
            m_.hooks.iExtFunction = q / 256;
        } else if (type_ == kType29) {
            // Hex digits are used here: 0x3A gives C[2] 3 and C[1] 10.
            c.regC[2] = digit(q / 16);
            c.regC[1] = digit(q % 16);
        } else if (type_ == kType28) {
            c.regC[1] = digit(q / 16);
            c.regC[0] = digit(q % 16);
        } else {
            c.regC[2] = digit(q / 10);
            c.regC[1] = digit(q % 10);
        }
        for (size_t i = 0; i + 1 < c.aKeyQueue.size(); ++i) c.aKeyQueue[i] = c.aKeyQueue[i + 1];
        c.aKeyQueue.back() = 0;
    }
    m_.hooks.iChangeMarks |= kChgC | kChgKeyQueue;
}

// Writes C into register `addr` (inside aRAM), honouring the simulated failing range.
void Executor::writeDataRegister(int addr) {
    TCpuState& c = m_.cpu;
    TregData& reg = c.aRAM[addr];
    // A register in the failing range stores zeros, and a range with iRAMFailFrom above iRAMFailTo
    // fails nothing. addr is not checked here; group12 checks it first.
    const bool failing = addr >= m_.hooks.iRAMFailFrom && addr <= m_.hooks.iRAMFailTo;
    for (int i = 0; i <= c.iLastDigit; ++i) reg[i] = failing ? 0 : c.regC[i];
    m_.hooks.iChangeMarks |= kChgRam;
}

void Executor::readDataRegister(int addr) {
    TCpuState& c = m_.cpu;
    const TregData& reg = c.aRAM[addr];
    for (int i = 0; i <= c.iLastDigit; ++i) c.regC[i] = reg[i];
    m_.hooks.iChangeMarks |= kChgC;
}

namespace {

// Seven two-digit key codes per register, digits (1,0) up to (13,12).
void mirrorWrite(TCpuState& c, int first) {
    // Program word j is the decimal pair C[2j+1], C[2j], so digits 3 and 5 give 35. The start must
    // lie before the last word, and the run stops at the end of the words.
    auto& words = c.aMemWords;
    if (first < 0 || first >= static_cast<int>(words.size()) - 1) return;
    for (int j = 0; j < 7 && first + j < static_cast<int>(words.size()); ++j)
        words[first + j] = c.regC[2 * j + 1] * 10 + c.regC[2 * j];
}

void mirrorRead(TCpuState& c, int first) {
    const auto& words = c.aMemWords;
    if (first < 0 || first >= static_cast<int>(words.size()) - 1) return;
    for (int j = 0; j < 7 && first + j < static_cast<int>(words.size()); ++j) {
        const int w = words[first + j];
        // This is the inverse split: 35 gives C[0] 5 and C[1] 3. Digits beyond iLastDigit are
        // skipped.
        if (2 * j <= c.iLastDigit) c.regC[2 * j] = static_cast<uint8_t>((w % 10) & 15);
        if (2 * j + 1 <= c.iLastDigit) c.regC[2 * j + 1] = static_cast<uint8_t>((w / 10) & 15);
    }
}

}  // namespace

void Executor::group12(int operand) {
    TCpuState& c = m_.cpu;
    const int regCount = static_cast<int>(c.aRAM.size());
    const int k = operand >> 4;
    const TcalcDesc& desc = m_.model.desc;
    // The low three bits pick the operation. k (bits 4..7) names a register within the current
    // 16-register bank.
    switch (operand & 7) {
    case 0: {
        int addr;
        // The HP-55 builds a decimal address from C[12] and C[11], so 1 and 7 give 17. Other
        // Classic models use C[12] alone. Woodstock builds a hex address from C[1] and C[0], so 2
        // and 5 give 37.
        if (type_ == kHP55) addr = c.regC[12] * 10 + c.regC[11];
        else if (!woodstock_) addr = c.regC[12];
        else addr = c.regC[1] * 16 + c.regC[0];
        // Spice masks an overlarge address into range, so 45 with 32 registers becomes 13.
        if (spice_ && addr >= regCount && regCount > 0) addr &= regCount - 1;
        // The address is kept even when invalid; the error follows below.
        c.iRamAddr = addr;
        m_.hooks.iChangeMarks |= kChgRamAddr;
        if (is67_ && m_.hooks.bProgramNotes && m_.iPreExecPgmCnt == 2965) {
            // Program-note keys reach the microcode as the codes of the A/a keys.
            auto& h = m_.hooks;
            if (h.iH_Key == 2 || h.iH_Key == 3) {
                // Key 2 becomes A[1..0] 15,15 and key 3 becomes 1,15, then the key is consumed.
                c.regA[1] = h.iH_Key == 2 ? 15 : 1;
                c.regA[0] = 15;
                h.iH_Key = 0;
                h.iChangeMarks |= kChgA;
            }
        }
        const bool valid = addr < regCount || (printing_ && addr == 255) || isSpecialAddr67(addr);
        if (!valid) raiseRamError(addr);
        break;
    }
    case 1: {
        const int addr = c.iRamAddr;
        // Address 0x99 selects regCrc99; any other special address selects regCrc9B.
        if (isSpecialAddr67(addr)) {
            (addr == 0x99 ? c.regCrc99 : c.regCrc9B) = c.regC;
            m_.hooks.iChangeMarks |= kChgCrc;
        } else if (addr >= 0 && addr < regCount) {
            writeDataRegister(addr);
            // Writes into program registers also update the word mirror: iFirstPrgReg 32 with addr
            // 34 fills words 14..20.
            if ((type_ == kHP65 || calcModel(type_).iProgMemType == 0) && desc.iFirstPrgReg >= 1 &&
                addr >= desc.iFirstPrgReg && addr <= desc.iLastPrgReg) {
                mirrorWrite(c, (addr - desc.iFirstPrgReg) * 7);
                m_.hooks.iChangeMarks |= kChgProgMem;
            }
        } else {
            raiseRamError(addr);
        }
        break;
    }
    case 2: {
        const int addr = c.iRamAddr;
        if (printing_ && addr == 255) {
            readKeyQueue();
        } else if (isSpecialAddr67(addr)) {
            c.regC = addr == 0x99 ? c.regCrc99 : c.regCrc9B;
            m_.hooks.iChangeMarks |= kChgC;
        } else if (addr >= 0 && addr < regCount) {
            readDataRegister(addr);
            // On non-Woodstock models, reads at or above iFirstPrgReg then replace C's digits from
            // the mirror.
            if (!woodstock_ && desc.iFirstPrgReg >= 1 && addr >= desc.iFirstPrgReg)
                mirrorRead(c, (addr - desc.iFirstPrgReg) * 7);
        } else {
            raiseRamError(addr);
        }
        break;
    }
    case 3: {
        // k replaces the low nibble, so address 0x25 with k 3 gives 0x23. iRamAddr changes only
        // when the address is valid.
        const int addr = (c.iRamAddr & 0xF0) | k;
        if (isSpecialAddr67(addr)) {
            c.iRamAddr = addr;
            (addr == 0x99 ? c.regCrc99 : c.regCrc9B) = c.regC;
            m_.hooks.iChangeMarks |= kChgCrc | kChgRamAddr;
        } else if (addr < regCount) {
            c.iRamAddr = addr;
            writeDataRegister(addr);
            m_.hooks.iChangeMarks |= kChgRamAddr;
        } else {
            raiseRamError(addr);
        }
        break;
    }
    case 4: {
        // k 0 reads at the current address.
        const int addr = k != 0 ? ((c.iRamAddr & 0xF0) | k) : c.iRamAddr;
        if (printing_ && addr == 255) {
            readKeyQueue();
        } else if (isSpecialAddr67(addr)) {
            c.iRamAddr = addr;
            c.regC = addr == 0x99 ? c.regCrc99 : c.regCrc9B;
            m_.hooks.iChangeMarks |= kChgC | kChgRamAddr;
        } else if (addr >= 0 && addr < regCount) {
            c.iRamAddr = addr;
            readDataRegister(addr);
            m_.hooks.iChangeMarks |= kChgRamAddr;
        } else {
            raiseRamError(addr);
        }
        break;
    }
    default: break;
    }
}

}  // namespace orv

#pragma once
// The single emulated processor state and the machine inputs kept beside it.
#include <array>
#include <string>
#include <vector>

#include "core/RegData.h"
#include "core/Rng.h"

namespace orv {

struct TCpuState {
    // Working, stack and memory registers.
    TregData regA{}, regB{}, regC{}, regD{}, regE{}, regF{}, regM{}, regM2{};
    TregData regCrc99{}, regCrc9B{};   // HP-67 card-reader registers at data addresses 0x99, 0x9B

    std::vector<bool> aStatus;          // S0..S(n-1), n = iStatusBits
    std::array<bool, 8> aFlags{};       // f0..f7
    int iFReg = 0;                      // Woodstock 4-bit f register
    int iP = 0;                         // digit pointer, 0..iMaxRegP
    int iCarry = 0;
    int iRadix = 10;
    int iPC = 0;
    std::vector<int> aRetStack;         // -1 marks an empty entry
    std::vector<TregData> aRAM;         // data registers, length iRegCount
    int iRamAddr = 0;
    int iKeyCode = -1;
    std::array<int, 7> aKeyQueue{};     // type-ahead of the printing models; 0 = free
    int iBuffer = 0;
    int iPtrMark = 0;
    std::vector<int> aMemWords;         // card-machine program memory as key codes
    int iOffset = 0;
    int iDelayedRom = -1;
    int iDelayedGroup = -1;
    bool bAddrWordNext = false;
    std::array<int, 3> aPHistory{};
    bool bDisplayOn = false;
    int iBusyCount = 0;
    bool bBankFold = false;
    std::string sExecError;

    // Set by the model switch.
    int iLastDigit = 13;                // 11 on the HP-01
    int iMaxRegP = 13;

    // Machine inputs kept by the keyboard, switches and power control.
    bool bPowerOn = false;
    bool bKeyDown = false;
    int iKeyDownBit = 0;
    int iSwitchPos = 3;
    int iPrintMode = 4;
    bool bLowBattery = false;

    // Processor reset at power-on; aRAM is left alone.
    void reset();
    // Re-dimensions the arrays for a model; the return stack is filled with -1.
    void resizeForModel(int regCount, int statusBits, int stackDepth, int memWords, int romSize);
    // Sets iLastDigit, iKeyDownBit, iSwitchPos, bBankFold, iMaxRegP for a type.
    void configureForType(int type, int maxRegP);

    void clearDataRegisters();
    // Digits 0..iLastDigit of registers first..last get random values 0..14.
    void randomiseDataRegisters(int first, int last, Rng& rng);

    // Digit arithmetic with iCarry and iRadix: one digit, carry in and out through
    // iCarry. Inline because the executor calls them for every digit of a field.
    int digitAdd(int x, int y) {
        const int s = x + y + iCarry;
        if (s < iRadix) {
            iCarry = 0;
            return s;
        }
        iCarry = 1;
        return s - iRadix;
    }
    int digitSub(int x, int y) {
        const int d = x - y - iCarry;
        if (d >= 0) {
            iCarry = 0;
            return d;
        }
        iCarry = 1;
        return d + iRadix;
    }
};

// A register's digits from iLastDigit down to 0 as hexadecimal characters, or all
// "X" while the calculator is off.
std::string registerText(const TregData& reg, int lastDigit, bool powerOn);
// Bits, the highest first, as "1"/"0" (or "X" while off).
std::string bitsText(const std::vector<bool>& bits, bool powerOn);
std::string flagsText(const std::array<bool, 8>& flags, bool powerOn);

}  // namespace orv

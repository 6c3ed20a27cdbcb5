#pragma once
// State of the model hooks that the executor applies at fixed microcode addresses,
// plus the few main-window fields those hooks and the debugger marks need.
#include <cstdint>

namespace orv {

// Return-address display colours (0xRRGGBB).
inline constexpr uint32_t kStackColNormal = 0x008080;   // teal
inline constexpr uint32_t kStackColFull = 0xFFC90E;     // orange: a call found the stack full
inline constexpr uint32_t kStackColEmpty = 0xFF0000;    // red: a return found it empty

// Debugger change marks: one bit per piece of state an instruction changed.
enum ChangeMark : uint32_t {
    kChgA = 1u << 0, kChgB = 1u << 1, kChgC = 1u << 2, kChgD = 1u << 3,
    kChgE = 1u << 4, kChgF = 1u << 5, kChgM = 1u << 6, kChgM2 = 1u << 7,
    kChgStatus = 1u << 8, kChgFlags = 1u << 9, kChgP = 1u << 10, kChgPC = 1u << 11,
    kChgRamAddr = 1u << 12, kChgRam = 1u << 13, kChgFReg = 1u << 14, kChgCarry = 1u << 15,
    kChgKeyCode = 1u << 16, kChgBuffer = 1u << 17, kChgOffset = 1u << 18,
    kChgRetStack = 1u << 19, kChgCrc = 1u << 20, kChgProgMem = 1u << 21,
    kChgKeyQueue = 1u << 22,
};

struct ExecHookState {
    // HP-25/25C program-step key marks (set by the C -> A hook, read by 0 -> C).
    bool bgGTOflag = false, bgBSTflag = false, bgSSTflag = false;
    int iSavedM4 = 0, iSavedM3 = 0;   // HP-25 M[4], M[3] kept across the 1039/1038 pair

    bool bRandom_1 = false, bRandom_2 = false;
    bool b33FF0 = false;              // HP-33E/33C: f-prefix mark from the keyboard
    int iExtFunction = 0;             // HP-19C/29C pending extension-function number
    int iFileError19C = 15;           // state-file result code of the HP-19C/29C
    int aFFnCode = 0;                 // HP-19C extension code whose keys are shown
    int iH_Key = 0;                   // program-note key state
    bool bMsgPause_29C = false;       // HP-29C program message on the display
    bool b67CMinit = false;           // HP-67 continuous-memory read pending
    bool bSstBstRSdown = false;       // SST, BST or R/S held

    // Options.
    bool bPgmLetters = false;         // "PGM Letters" ticked
    bool bProgramNotes = false;       // program notes enabled

    uint32_t cStackCol0 = kStackColNormal, cStackCol1 = kStackColNormal;

    // Simulated failing RAM range ("Memory Fail").
    int iRAMFailFrom = 0xFF, iRAMFailTo = 0xFF;

    int iHP55Step = -1;               // HP-55 current program step
    int iInsertCount = 0;             // program-memory insertions since reset
    bool bFirstStepDone = false;      // the first pointer step after reset was recorded

    uint32_t iChangeMarks = 0;        // ChangeMark bits, accumulated until the debugger reads them

    // Power-on: the per-run marks go back to their start values (options kept).
    void resetForPowerOn();
};

}  // namespace orv

#pragma once
// Everything the display keeps between redraws: options, blink phase, the canvas and
// its blank picture, the display text and the program-letter state.
#include <string>

#include "display/Canvas.h"
#include "files/TextList.h"

namespace orv {

// Windows colour numbers (0x00BBGGRR), as the settings file keeps them.
using WinColor = int;
inline constexpr WinColor kPenRed = 255;

// The program-letter state of the display. The reset that clears it also clears the
// step-key and hook marks the executor keeps (Machine::hooks); see resetProgramLetters.
struct ProgramLetterState {
    bool bShowText = false;       // letters are due at the next redraw
    int iPgmTextIdx = -1;         // entry of pgmTexts to show; -1 none
    int iFuncABC = 0;             // HP-67 A/B/C function mark
    int iFGHkey = 0;              // Spice prefix key last pressed (3, 4 or 9)
    bool bMSG_RS = false;         // HP-67 note step armed
};

struct DisplayState {
    // Options (the first three are kept by the settings file).
    bool bEuropean = false;       // "European" checked, else "Standard"
    bool bHp01DisplayOption = false;  // "HP-01 Display ON"
    WinColor penColor = kPenRed;
    bool bLowPower = false;       // "Low Battery Display" ("PGM Letters" is hooks.bPgmLetters)

    // Blink clock (300 ms) and phase; the display is lit while bBlink is set.
    bool bBlinkTimer = false;
    bool bBlink = false;

    int iHP1option_ON = 0;        // HP-01 display option state: 2 keeps the display lit
    bool bHP01display = true;     // the HP-01 watch display is lit (always set on the others)
    bool bParkProgram = false;    // a card program is parked

    // The canvas the display is painted on, and the family's blank picture.
    Canvas dispImage;
    Canvas blankImage;

    std::string sDisplayText = "???";
    TextList pgmTexts;            // one mnemonic per step code; empty when the model has none
    ProgramLetterState letters;
};

}  // namespace orv

#pragma once
// "PGM Letters": the mnemonic of the current program step painted as letters over the
// right part of the display, and the state that goes with it.
#include <string>

#include "display/Canvas.h"

namespace orv {

struct Machine;

// Reads the model's program-letter file from `folder` into display.pgmTexts (emptied
// when the model has none or the file cannot be read). False only when the model has
// a letter file and it could not be read.
bool loadProgramLetters(Machine& m, const std::string& folder);

// Clears the program-letter state and the step-key and hook marks that go with it.
void resetProgramLetters(Machine& m);

// Paints entry iPgmTextIdx of pgmTexts over the right part of the display, then
// resets the program-letter state whether or not anything was drawn.
void drawProgramLetters(Machine& m, Rgb pen);

// One text in the letter font, right-aligned in seven 13-pixel cells from x0;
// returns the x of the cell after the last one.
int paintLetterText(Canvas& c, int x0, const std::string& text, int w, int h, Rgb pen);

}  // namespace orv

#pragma once
// Where each model keeps the code of the program step being shown, for "PGM Letters".
namespace orv {

struct Machine;

// The step code (high digit x 16 + low digit) the model's program memory holds for
// the step now shown, or -1 when there is none: the HP-25/25C (through M1), the
// HP-29C (through M2) and the Spice models with program memory (through their data
// registers). Requires the switch at PRGM or a step key held, as the model defines.
int programStepCode(const Machine& m);

// The models whose step code the renderer looks up itself (the HP-19C and HP-67 get
// theirs from executor hooks).
bool hasRenderedLetterSource(int type);

// The code of the i-th step (i = 0..6) of data register `reg`, or -1 when the register
// or digit does not exist. The high nibble is at digit 13, 11, ..., 1 for i = 0..6.
int packedStepCode(const Machine& m, int reg, int i);
// The code at digits hi, hi - 1 of a data register, or -1 when out of range.
int stepCodeAt(const Machine& m, int reg, int hiDigit);

}  // namespace orv

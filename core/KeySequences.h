#pragma once
// Per-model key bookkeeping done on every key press: the program-step key marks that
// "PGM Letters" reads, and the prefix-key sequences that select extension functions.
namespace orv {

struct Machine;

// Sets bSstBstRSdown and iFGHkey for the pressed key (HP-25/25C, HP-29C and the Spice
// models with program memory).
void updateStepKeyMarks(Machine& m, int keyIndex);

// Counts prefix presses and acts on the key that follows two of them. Returns the
// HP-19C extension number (1..5) the key carries into the key queue, else 0.
int processExtensionSequence(Machine& m, int keyIndex);

}  // namespace orv

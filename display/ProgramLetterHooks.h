#pragma once
// Program-letter and extension-function hooks the executor calls at fixed microcode
// addresses of the HP-19C and the HP-67. Each checks the model and address itself and
// does nothing elsewhere.
namespace orv {

struct Machine;

// HP-19C, jump through A at 4334: remembers the extension function whose key codes are
// to be shown, then (with "PGM Letters") the letter index of the step in M2.
void letterHookJumpThroughA(Machine& m, int address);

// HP-19C, display toggle at 226 (switch at RUN) or 104; HP-67 display toggle at 115
// with S11 set.
void letterHookDisplayToggle(Machine& m, int address);

// HP-67, delayed ROM select at 211 (program notes enabled).
void letterHookDelayedRomSelect(Machine& m, int address);

// HP-19C, before B exchange C at 224: shows the key codes of a pending extension function.
void letterHookBeforeBExchangeC(Machine& m, int address);

}  // namespace orv

#include "core/ExecServices.h"

namespace orv {

// Dispatches the executor's display-side hooks to the functions above; other hooks
// are left to their own parts.
void programLetterHook(Machine& m, ExecHook hook, int address);

}  // namespace orv

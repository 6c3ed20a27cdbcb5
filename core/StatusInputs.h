#pragma once
// The model's hardware inputs (switch positions, held key, key-queue overflow, battery)
// written into the status bits after every status instruction and after a model switch.
namespace orv {

struct Machine;

// Does nothing while the calculator is off. Bits are only set by these rules, except
// where a rule states the bit's value outright.
void assertStatusInputs(Machine& m);

}  // namespace orv

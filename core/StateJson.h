#pragma once
// The machine state as one line of JSON, for tools and tests that compare runs.
#include <string>

namespace orv {

struct Machine;

// Registers regA..regF, regM, regM2 and every data register as 14 hexadecimal digits
// (digit 13 first); aStatus and aFlags as "0"/"1" strings, highest bit first; the
// return stack, the counters and latches as numbers; the power and display flags as
// booleans; sExecError as an escaped string.
std::string machineStateJson(const Machine& machine);

// JSON string literal of `text` (quotes included).
std::string jsonString(const std::string& text);

}  // namespace orv

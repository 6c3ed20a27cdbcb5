#pragma once
// The plain-text form of the display, as "Copy Display" and the command line show it.
#include <string>

namespace orv {

struct Machine;

// The text of the last decoded display ("???" after start-up and after power-off),
// as the renderer left it. Call renderDisplay (display/DisplayRender.h) first when
// the registers may have changed since.
std::string displayText(const Machine& m);

// Decodes the display registers now, without the render gate and without changing
// anything: the text the display would show if it were lit.
std::string currentDisplayText(const Machine& m);

}  // namespace orv

#pragma once
// The executor services that the keyboard, switches and display answer: status inputs
// after status instructions, the blink clock at display-off, and the program-letter
// hooks. A window or headless host derives from this and adds its devices.
#include "core/ExecServices.h"
#include "core/StatusInputs.h"
#include "display/DisplayRender.h"
#include "display/ProgramLetterHooks.h"

namespace orv {

class PanelServices : public ExecServices {
public:
    void reassertStatusInputs(Machine& m) override { assertStatusInputs(m); }
    void displaySwitchedOff(Machine& m) override { stopBlink(m); }
    void hook(Machine& m, ExecHook hook, int value) override { programLetterHook(m, hook, value); }
};

}  // namespace orv

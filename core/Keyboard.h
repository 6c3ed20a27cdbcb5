#pragma once
// Calculator key press and release, from the mouse on the face or from the PC keyboard.
#include <string>

namespace orv {

struct Machine;

// What the caller carries out after a press (other parts' state and the window).
struct KeyPressResult {
    bool pressed = false;          // a key went down (the pressed-key picture is shown)
    bool clearWData = false;       // the HP-67 W/DATA card-write wait ends
    bool programModified = false;  // the program is marked modified
    bool hp55ProgramCleared = false;   // HP-55 program memory cleared: iHP55Step = -1
    bool refreshDebugger = false;
    bool armBreakpoints = false;   // break-point testing is armed
    bool clearTrace = false;       // unless "Freeze trace" is down
    bool clearRomExecs = false;
};

enum class KeyReleaseSource { MouseOrKey, StickyButton };

struct KeyReleaseResult {
    bool released = false;
    bool wakeWatch = false;        // HP-01: the key went to the calculator
    bool refreshDebugger = false;
};

// Presses key index `keyIndex` (0..41; -1 presses nothing). Ignored while a key is down.
KeyPressResult pressKey(Machine& m, int keyIndex);
KeyReleaseResult releaseKey(Machine& m, KeyReleaseSource source = KeyReleaseSource::MouseOrKey);

// The key under a point of the picture that received the click, with the model's geometry.
int keyAt(const Machine& m, int x, int y);

// A mouse press on the face: any button stops the blink clock; the left button then
// presses the key under the pointer.
KeyPressResult mouseDownOnFace(Machine& m, int x, int y, bool leftButton);

// The calculator key a PC key (Windows virtual-key code) maps to, -1 for none.
int pcKeyToKeyIndex(const Machine& m, int virtualKey);
// A PC key going down while the keyboard belongs to the calculator.
KeyPressResult pcKeyDown(Machine& m, int virtualKey);

// "Set sticky key mode": raising the button releases a held key.
void setStickyMode(Machine& m, bool down);

// The legend of the key under the pointer ("Calculator Key Legend"), empty elsewhere;
// also stored in keys.sLegend.
std::string updateKeyLegend(Machine& m, int x, int y);

}  // namespace orv

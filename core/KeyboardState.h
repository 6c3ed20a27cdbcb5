#pragma once
// Keyboard and slide-switch state kept beside the processor.
#include <string>

namespace orv {

struct SwitchState {
    // The power knob is taken off the face at once when OFF is clicked, before the
    // power-off request is carried out; the display goes blank with it.
    bool bPowerOffClicked = false;
    bool bSoundOption = false;    // the "Sound" option is ticked
};

// Where the pressed-key picture lies over the face; left 300 is off the face.
struct PressedKeyPicture {
    int srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;
    bool fromFace = false;        // the piece comes from the face picture (HP-35 Red Dot)
    int left = 300, top = 0;
    bool visible() const { return left != 300; }
};

struct KeyboardState {
    int iKeyPress = -1;           // key index being pressed; -1 none
    bool bCalcKey = false;        // the last key event went to the calculator
    bool bSticky = false;         // "Set sticky key mode" is down
    bool bQueueFull10 = false;    // HP-10 type-ahead overflowed; turned into S6 at re-assertion
    int i19CKeyF_Count = 0;       // HP-19C/HP-29C prefix presses, up to 2
    int i33CKeyF_Count = 0;       // HP-33E/C prefix presses, up to 2
    int iPrevKeyCode = -1;        // key code of the previous press (HP-55 program clear)
    PressedKeyPicture pressed;
    std::string sLegend;          // legend under the display; empty hides it
    SwitchState switches;
};

}  // namespace orv

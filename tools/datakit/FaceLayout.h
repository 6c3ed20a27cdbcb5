#pragma once
// Where everything of a calculator picture lies, in the coordinates of the whole
// calculator picture (the family picture, with the face laid over it). The model
// records of the calculator data files carry the same face, display and switch
// positions; the pictures are drawn from here.
#include <string>

namespace orv::datakit {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct FaceLayout {
    std::string family;        // face family: "Clas", "Wstk", "Spic", "What", "PWst", "PMtn"
    int pictureWidth = 0;      // size of the family (calculator) picture
    int pictureHeight = 0;
    bool hasFace = true;       // types 1 and 2: the keyboard is part of the family picture
    Rect face;                 // where the face picture lies
    int displayLeft = 0, displayTop = 0;
    int displayWidth = 0, displayHeight = 0;
    // Power switch: the off and on position pictures side by side, and the power
    // picture (the switch with its knob at ON) laid from its own position to the
    // right end of the on picture.
    bool hasPowerSwitch = false;
    Rect offSwitch, onSwitch;
    int powerLeft = 0, powerTop = 0;
    Rect modeSwitchArea;       // the printing models' recess for their switches, empty when none
};

// The layout of a calculator type, with the HP-35 Red Dot's record corrections applied.
FaceLayout faceLayout(int type);

// The model-record positions (fields 0, 1 and 6..11, 17, 18) as the data file carries
// them, before any correction: "faceLeft~faceTop~...". Used to check the data files.
struct RecordPositions {
    int faceLeft, faceTop, offLeft, offTop, onLeft, onTop, powerLeft, powerTop, displayLeft, displayTop;
};
RecordPositions recordPositions(int type);

}  // namespace orv::datakit

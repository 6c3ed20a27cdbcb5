#pragma once
// The slide switches: their positions per model with the hints of the position
// pictures, what a click on a position does, and the switch sounds.
#include <string>
#include <vector>

namespace orv {

struct Machine;
class Sound;

enum class SwitchKind { Mode, Print, Power };

struct SwitchPositionSpec {
    SwitchKind kind;
    int value;          // iSwitchPos / iPrintMode value; Power: 1 ON, 0 OFF
    const char* hint;   // hint of the position picture
    int slot;           // order on the face, from 0
};

// Every position picture of the model, the power switch included where it has one.
std::vector<SwitchPositionSpec> switchPositions(int type);
bool hasPowerSwitch(int type);   // every model but the HP-01 and the HP-19C

// The power knob stands at OFF: the calculator is off, or OFF was clicked and the
// power-off request is not yet carried out.
bool powerSwitchAtOff(const Machine& m);

// What the caller carries out after a click (requests, dialogs, other parts' state).
struct SwitchClickResult {
    bool moved = false;
    std::string sound;                 // "swwav1", "swwav2" or empty (also when not played)
    bool saveProgramLog = false;       // the program log is saved (Program position)
    bool requestPowerOn = false;       // power-on request, power-on mode 1
    bool requestPowerOff = false;
    bool askSaveProgram = false;       // ask to save a changed program first; on cancel call cancelPowerOffClick
    bool startNotesRecording = false;  // HP-67 program notes
    bool clearNotesState = false;
    bool read67ContinuousMemory = false;   // HP-67: when "67 Continuous Memory" is on
};

// A click on the position picture (kind, value). Unknown positions do nothing.
SwitchClickResult clickSwitch(Machine& m, SwitchKind kind, int value, Sound& sound);

// The save question after a click on OFF was cancelled: the knob goes back to ON.
void cancelPowerOffClick(Machine& m);

// Called by power control after every power change: a sticky key is released, the
// knob follows the power and, when off, the display text becomes "???".
void onPowerChanged(Machine& m);

}  // namespace orv

/*
 * Handles clicks on the model's switches: mode, print mode and power. switchPositions lists each
 * model's positions with their tooltip text and slot. clickSwitch checks the clicked value against
 * that list, plays the switch sound and applies the change to the machine. Effects that belong to
 * other areas, such as power on or off, saving the log and notes, are returned as flags in
 * SwitchClickResult for the caller to carry out. cancelPowerOffClick and onPowerChanged clear the
 * pending off-click that keeps the power knob drawn at off.
 */
#include "core/Switches.h"

#include "core/Keyboard.h"
#include "core/Machine.h"
#include "display/DisplayRender.h"
#include "display/ProgramLetters.h"
#include "platform/Sound.h"

namespace orv {

namespace {
constexpr const char* kProgram = "Click for Program mode";
constexpr const char* kRun = "Click for Run mode";

// The power switch counts as off while the calculator is off or while an off-click is still
// waiting for the power-off.
int currentValue(const Machine& m, SwitchKind kind) {
    switch (kind) {
        case SwitchKind::Mode: return m.cpu.iSwitchPos;
        case SwitchKind::Print: return m.cpu.iPrintMode;
        case SwitchKind::Power: break;
    }
    return powerSwitchAtOff(m) ? 0 : 1;
}

bool savesLogAtProgram(int type) {
    switch (type) {
        case 5: case 6: case 8: case 11: case 12: case 13: case 20: case 21: case 22: return true;
        default: return false;
    }
}

void redraw(Machine& m) {
    m.bDisplayChange = true;
    renderDisplay(m);
}

// The new position is stored first, then program letters and each model's pending key and flag
// state are reset. Effects outside the machine are only marked in r.
void applyModeEffects(Machine& m, int value, SwitchClickResult& r) {
    const int type = m.iCalcType;
    auto& h = m.hooks;
    m.cpu.iSwitchPos = value;
    resetProgramLetters(m);
    if (value == 2 && savesLogAtProgram(type)) r.saveProgramLog = true;
    if (type == 2) {
        if (value == 0) r.requestPowerOff = true;
        else if (!m.cpu.bPowerOn) r.requestPowerOn = true;
    }
    if ((type == 5 || type == 6) && value == 3) {
        h.bgGTOflag = h.bgBSTflag = h.bgSSTflag = false;
        h.bSstBstRSdown = false;
    }
    if (type == 8) {
        h.bMsgPause_29C = false;
        m.keys.i19CKeyF_Count = 0;
    }
    if (type == 11 || type == 12 || type == 13) {
        h.bRandom_1 = h.bRandom_2 = false;
        h.b33FF0 = false;
        m.display.letters.iFGHkey = 0;
        m.keys.i33CKeyF_Count = 0;
    }
    if (type == 22 && value == 2) r.startNotesRecording = true;
    if ((type == 21 || type == 22) && value == 3) r.clearNotesState = true;
    redraw(m);
}
}  // namespace

// Types 0 and 2 get no power positions. The HP-19C's mode switch serves as its power switch.
bool hasPowerSwitch(int type) { return type != 0 && type != 2; }

// Slot numbers run from 0 in the listed order, and clickSwitch uses them to measure the distance
// of a move.
std::vector<SwitchPositionSpec> switchPositions(int type) {
    using K = SwitchKind;
    std::vector<SwitchPositionSpec> s;
    switch (type) {
        case 1:
            s = {{K::Print, 4, "Click for Display Only mode", 0},
                 {K::Print, 1, "Click for Display and Print mode", 1},
                 {K::Print, 2, "Click for Print Only mode", 2}};
            break;
        case 2:
            s = {{K::Mode, 0, "Click turns OFF", 0}, {K::Mode, 2, kProgram, 1}, {K::Mode, 3, kRun, 2},
                 {K::Print, 4, "Click for Manual print", 0}, {K::Print, 1, "Click for Trace print", 1},
                 {K::Print, 2, "Click for Normal print", 2}};
            break;
        case 3: s = {{K::Mode, 3, "Click for Degree mode", 0}, {K::Mode, 2, "Click for Radian mode", 1}}; break;
        case 4: s = {{K::Mode, 2, "Click for Begin mode", 0}, {K::Mode, 3, "Click for End mode", 1}}; break;
        case 5: case 6: case 8: case 11: case 12: case 13: case 21: case 22:
            s = {{K::Mode, 2, kProgram, 0}, {K::Mode, 3, kRun, 1}};
            break;
        case 16: s = {{K::Mode, 3, "Click for Begin mode", 0}, {K::Mode, 2, "Click for End mode", 1}}; break;
        case 17: case 18:
            s = {{K::Mode, 2, "Click for Begin DMY mode", 0}, {K::Mode, 3, "Click for End MDY mode", 1}};
            break;
        case 20:
            s = {{K::Mode, 1, "Click for Timer mode", 0}, {K::Mode, 2, kProgram, 1}, {K::Mode, 3, kRun, 2}};
            break;
        default: break;
    }
    if (hasPowerSwitch(type)) {
        s.push_back({K::Power, 0, "Click turns OFF", 0});
        s.push_back({K::Power, 1, "Click turns ON", 1});
    }
    return s;
}

bool powerSwitchAtOff(const Machine& m) { return !m.cpu.bPowerOn || m.keys.switches.bPowerOffClicked; }

SwitchClickResult clickSwitch(Machine& m, SwitchKind kind, int value, Sound& sound) {
    SwitchClickResult r;
    const auto positions = switchPositions(m.iCalcType);
    const SwitchPositionSpec* target = nullptr;
    int fromSlot = -1, count = 0;
    const int current = currentValue(m, kind);
    // One pass over the positions of this kind counts them, finds the clicked position and finds
    // the slot of the current value.
    for (const auto& p : positions) {
        if (p.kind != kind) continue;
        ++count;
        if (p.value == value) target = &p;
        if (p.value == current) fromSlot = p.slot;
    }
    // A value not listed for this model changes nothing and returns an empty result.
    if (!target) return r;
    r.moved = current != value;
    if (!r.moved) {
        // The HP-19C's mode switch is its power switch: a click turns a calculator
        // switched off by other means back on.
        if (m.iCalcType == 2 && kind == SwitchKind::Mode && value != 0 && !m.cpu.bPowerOn) r.requestPowerOn = true;
        return r;
    }
    if (m.keys.switches.bSoundOption && m.iCalcType != 0) {
        // Example: on a three-position switch, moving from slot 0 to slot 2 crosses the middle and
        // plays "swwav2". A move from slot 1 to slot 2 plays "swwav1".
        const bool acrossMiddle = count == 3 && fromSlot >= 0 && (fromSlot - target->slot == 2 || target->slot - fromSlot == 2);
        r.sound = acrossMiddle ? "swwav2" : "swwav1";
        sound.play(r.sound);
    }
    switch (kind) {
        case SwitchKind::Mode: applyModeEffects(m, value, r); break;
        case SwitchKind::Print:
            m.cpu.iPrintMode = value;
            if (m.iCalcType == 1) redraw(m);
            break;
        case SwitchKind::Power:
            if (value == 1) {
                m.keys.switches.bPowerOffClicked = false;
                r.requestPowerOn = true;
                r.read67ContinuousMemory = m.iCalcType == 22;
            } else {
                // Saving is offered only when the model has a program memory type.
                r.askSaveProgram = m.calc().iProgMemType != 0;
                r.requestPowerOff = true;
                m.keys.switches.bPowerOffClicked = true;   // the knob leaves at once
                redraw(m);
            }
            break;
    }
    return r;
}

// This puts the knob back at on when the caller does not go ahead with the power-off.
void cancelPowerOffClick(Machine& m) {
    m.keys.switches.bPowerOffClicked = false;
    redraw(m);
}

void onPowerChanged(Machine& m) {
    m.keys.switches.bPowerOffClicked = false;
    if (m.keys.iKeyPress >= 0) releaseKey(m, KeyReleaseSource::StickyButton);
    if (!m.cpu.bPowerOn) m.display.sDisplayText = "???";
}

}  // namespace orv

/*
 * Both functions branch on m.iCalcType and carry state from one press to the next in Machine
 * fields. updateStepKeyMarks sets m.hooks.bSstBstRSdown and keeps the last prefix key in
 * m.display.letters.iFGHkey. processExtensionSequence counts prefix presses in m.keys and maps the
 * key after two of them through extensionFor.
 */
#include "core/KeySequences.h"

#include "core/Machine.h"
#include "display/ProgramLetters.h"

namespace orv {

namespace {
bool s2(const Machine& m) { return m.cpu.aStatus.size() > 2 && m.cpu.aStatus[2]; }

// Key index -> extension selected after two prefix presses; 0 for none.
int extensionFor(int type, int key) {
    if (type == 2) {
        switch (key) { case 27: return 1; case 22: return 2; case 23: return 3; case 24: return 4; case 17: return 5; default: return 0; }
    }
    if (type == 8) {
        switch (key) { case 27: return 1; case 23: return 2; case 24: return 3; case 25: return 4; case 19: return 5; case 20: return 6; default: return 0; }
    }
    return key == 27 ? 1 : 0;   // HP-33E/33C
}
}  // namespace

void updateStepKeyMarks(Machine& m, int key) {
    const int type = m.iCalcType;
    bool& held = m.hooks.bSstBstRSdown;
    int& fgh = m.display.letters.iFGHkey;
    if (type == 5 || type == 6) {
        held = key == 0 || key == 1 || key == 29;
        return;
    }
    if (type == 8) {
        held = key == 0 || key == 29;
        return;
    }
    const bool is33 = type == 11 || type == 12, is34 = type == 13, is38 = type == 17 || type == 18;
    if (!is33 && !is34 && !is38) return;
    if (s2(m)) {
        if (is38) held = false;
        return;
    }
    if (is33) {
        held = (key == 29 && fgh == 0) || (key == 0 && (fgh == 0 || fgh == 4));
        // Only keys 3 and 4 are remembered, so key 4 then key 0 marks the step key held, while key
        // 3 then key 0 does not.
        fgh = (key == 3 || key == 4) ? key : 0;
        return;
    }
    const int stepA = is34 ? 7 : 16, stepB = is34 ? 8 : 17;
    held = (key == 29 && fgh == 0) || ((key == stepA || key == stepB) && fgh == 9);
    fgh = key == 9 ? 9 : 0;
}

int processExtensionSequence(Machine& m, int key) {
    const int type = m.iCalcType;
    const bool is33 = type == 11 || type == 12;
    if (type != 2 && type != 8 && !is33) return 0;
    int& count = is33 ? m.keys.i33CKeyF_Count : m.keys.i19CKeyF_Count;
    const int prefix = type == 2 ? 5 : 3;
    if (key == prefix) {
        if (is33 && s2(m)) return 0;
        // The count stops at 2, so extra prefix presses keep the sequence armed; program letters
        // reset on the first press only.
        if (count < 2) ++count;
        if (count == 1) resetProgramLetters(m);
        return 0;
    }
    // Any key other than the prefix resets the count, so only prefix, prefix, key selects an
    // extension: on type 8, presses 3, 3, 25 put extension 4 in iExtFunction, while 3, 25 gives
    // nothing.
    const int extension = count >= 2 ? extensionFor(type, key) : 0;
    count = 0;
    if (extension == 0) return 0;
    if (type == 8) m.hooks.iExtFunction = extension;
    if (is33) m.hooks.b33FF0 = true;
    return type == 2 ? extension : 0;
}

}  // namespace orv

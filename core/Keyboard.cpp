/*
 * Mouse clicks on the face (mouseDownOnFace through keyAt) and PC keys (pcKeyDown through
 * pcKeyToKeyIndex) both end in pressKey. pressKey records the key in m.keys, shows its picture and
 * runs the KeySequences bookkeeping. With power on, it also stores the key code, sets the key-down
 * status bit and fills the queue. releaseKey undoes the press, and both return flags telling the
 * caller what else to update.
 */
#include "core/Keyboard.h"

#include "core/KeyGeometry.h"
#include "core/KeySequences.h"
#include "core/Machine.h"
#include "display/DisplayRender.h"

namespace orv {

namespace {
constexpr int kMaxKeyIndex = 41;
constexpr int kHp55ClearPC = 2297;

KeyGeometry geometryOf(const Machine& m) { return keyGeometryFor(m.iCalcType, m.model.desc.iKeyLayout); }

void setStatus(Machine& m, int bit, bool value) {
    auto& s = m.cpu.aStatus;
    if (bit >= 0 && bit < static_cast<int>(s.size())) s[static_cast<size_t>(bit)] = value;
}
bool status(const Machine& m, int bit) {
    const auto& s = m.cpu.aStatus;
    return bit >= 0 && bit < static_cast<int>(s.size()) && s[static_cast<size_t>(bit)];
}

// HP-55: the key after the one with code 14 clears program memory when its code is 0
// and the switch is at PRGM; every step then reads 50.
bool hp55ProgramClear(Machine& m, int code) {
    auto& cpu = m.cpu;
    // cpu.iKeyCode still holds the previous press here, because pressKey stores the new code only
    // after this call; so this fires on a code-0 key right after a code-14 key.
    if (m.iCalcType != 20 || cpu.iKeyCode != 14 || code != 0 || cpu.iSwitchPos != 2) return false;
    cpu.regC[4] = cpu.regC[3] = 0;
    for (size_t r = 23; r <= 29 && r < cpu.aRAM.size(); ++r)
        for (size_t d = 0; d < 14; ++d) cpu.aRAM[r][d] = (d % 2 == 1) ? 5 : 0;
    m.hooks.iHP55Step = -1;
    // Returning true makes pressKey stop before it stores the key code or sets the key-down status
    // bit.
    cpu.bKeyDown = false;
    cpu.iPC = kHp55ClearPC;
    return true;
}

// The type-ahead queue of the printing models; the HP-10 marks an overflow.
void queueKey(Machine& m, int code, int extension) {
    auto& q = m.cpu.aKeyQueue;
    const bool hp10 = m.iCalcType == 1;
    const size_t entries = hp10 ? 6 : 7;
    size_t i = 0;
    while (i < entries && q[i] != 0) ++i;
    if (i < entries) q[i] = code + (hp10 ? 0 : extension * 256);
    if (hp10) m.keys.bQueueFull10 = i == entries;
}

// HP-67 with program notes: key code 16 in program mode, then 164 or 163.
void noteKeyState(Machine& m, int code) {
    auto& h = m.hooks;
    if (m.iCalcType != 22) {
        h.iH_Key = 0;
        return;
    }
    if (!h.bProgramNotes) return;
    // After code 16 in PRGM, the next code picks state 2 (164) or 3 (163), else 0; states 2 and 3
    // stay until another code 16 in PRGM.
    if (h.iH_Key == 1) h.iH_Key = code == 164 ? 2 : code == 163 ? 3 : 0;
    else if (m.cpu.iSwitchPos == 2 && code == 16) h.iH_Key = 1;
}
}  // namespace

KeyPressResult pressKey(Machine& m, int keyIndex) {
    KeyPressResult r;
    auto& keys = m.keys;
    auto& cpu = m.cpu;
    const auto& codes = m.model.aKeyCodes;
    // One key at a time: index -1, an out-of-range index or a second press while one is down is
    // dropped before any state changes.
    if (keys.iKeyPress >= 0 || keyIndex < 0 || keyIndex > kMaxKeyIndex ||
        keyIndex >= static_cast<int>(codes.size()))
        return r;
    keys.iKeyPress = keyIndex;
    keys.bCalcKey = true;
    r.clearWData = true;

    const auto& desc = m.model.desc;
    keys.pressed = pressedKeyPiece(geometryOf(m), keyIndex, desc.iFaceLeft, desc.iFaceTop);
    cpu.bKeyDown = true;
    r.pressed = true;
    // Runs before the power test, so step marks and the pressed picture follow presses even with
    // power off.
    updateStepKeyMarks(m, keyIndex);
    if (!cpu.bPowerOn) return r;

    const int code = codes[static_cast<size_t>(keyIndex)];
    if (hp55ProgramClear(m, code)) {
        r.hp55ProgramCleared = true;
        r.refreshDebugger = true;
        return r;
    }
    const int type = m.iCalcType;
    if (type == 2 || type == 8) {
        m.hooks.bRandom_1 = false;
        m.display.letters.iPgmTextIdx = -1;
    }
    // Must run before queueKey, which needs the extension it returns.
    const int extension = processExtensionSequence(m, keyIndex);
    cpu.iKeyCode = code;
    if (type == 1 || type == 2) queueKey(m, code, extension);
    // The HP-10 skips the key-down status bit, and releaseKey skips it likewise.
    if (type != 1) setStatus(m, cpu.iKeyDownBit, true);

    if (m.calc().iProgMemType != 0)
        r.programModified = (type == 17 || type == 18) ? status(m, 4) : cpu.iSwitchPos == 2;
    noteKeyState(m, code);
    r.armBreakpoints = true;
    r.clearTrace = !keys.bSticky;
    r.clearRomExecs = true;
    return r;
}

KeyReleaseResult releaseKey(Machine& m, KeyReleaseSource source) {
    KeyReleaseResult r;
    auto& keys = m.keys;
    auto& cpu = m.cpu;
    m.hooks.bSstBstRSdown = false;
    if (keys.iKeyPress < 0) return r;
    // In sticky mode only lowering the sticky button (setStickyMode) releases the key.
    if (keys.bSticky && source != KeyReleaseSource::StickyButton) return r;
    keys.pressed = PressedKeyPicture{};
    keys.iKeyPress = -1;
    cpu.bKeyDown = false;
    r.released = true;
    if (cpu.aStatus.size() >= 2 && m.iCalcType != 1) setStatus(m, cpu.iKeyDownBit, false);
    if (m.iCalcType == 0 && keys.bCalcKey) r.wakeWatch = true;
    r.refreshDebugger = cpu.bPowerOn;
    return r;
}

int keyAt(const Machine& m, int x, int y) {
    const auto& desc = m.model.desc;
    return hitTestKey(geometryOf(m), x, y, desc.iFaceLeft, desc.iFaceTop);
}

KeyPressResult mouseDownOnFace(Machine& m, int x, int y, bool leftButton) {
    stopBlink(m);
    if (!leftButton) return {};
    return pressKey(m, keyAt(m, x, y));
}

int pcKeyToKeyIndex(const Machine& m, int virtualKey) {
    const auto& map = m.model.aPcKeyMap;
    // The position of the first matching entry in aPcKeys indexes the model's map; a map too short
    // for it yields -1.
    for (int i = 0; i < kMaxPcKeys; ++i) {
        if (aPcKeys[i] != virtualKey) continue;
        return i < static_cast<int>(map.size()) ? map[static_cast<size_t>(i)] : -1;
    }
    return -1;
}

KeyPressResult pcKeyDown(Machine& m, int virtualKey) {
    const int index = pcKeyToKeyIndex(m, virtualKey);
    if (index < 0) return {};
    return pressKey(m, index);
}

void setStickyMode(Machine& m, bool down) {
    m.keys.bSticky = down;
    if (!down) releaseKey(m, KeyReleaseSource::StickyButton);
}

std::string updateKeyLegend(Machine& m, int x, int y) {
    const int key = keyAt(m, x, y);
    const auto& legends = m.model.aKeyLegends;
    m.keys.sLegend = (key >= 0 && key < static_cast<int>(legends.size())) ? legends[static_cast<size_t>(key)] : "";
    return m.keys.sLegend;
}

}  // namespace orv

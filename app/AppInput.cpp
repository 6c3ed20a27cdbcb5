// Mouse and keyboard input of the application owner: keys, switches, legend, power.
#include "app/CalculatorApp.h"

#include <algorithm>

#include "core/Keyboard.h"
#include "core/Switches.h"

namespace orv {

namespace {
constexpr int kVkF2 = 0x71;
constexpr int kVkP = 0x50;

// The face picture receives the clicks; the HP-10 and HP-19C have none and take
// them on the calculator picture itself.
bool clicksOnCalculatorPicture(int type) { return type == 1 || type == 2; }
}  // namespace

// Each flag of the result is applied to the run state independently. An actual press restarts the
// hold count and cancels any pending release, so deferral is always timed from the latest press.
void CalculatorApp::applyKeyPress(const KeyPressResult& r) {
    if (r.armBreakpoints) m_.run.bTestBreakPoint = true;
    // A frozen trace is kept even when the key asks for it to be cleared.
    if (r.clearTrace && !m_.run.bFreezeTrace) m_.run.trace.clear();
    if (r.clearRomExecs) m_.run.aROMexecs.fill(false);
    if (r.hp55ProgramCleared) m_.hooks.iHP55Step = -1;
    if (r.pressed) {
        slicesSincePress_ = 0;
        releasePending_ = false;
        markDirty();
    }
}

// A release is deferred only in run mode and only while fewer than 2 run slices have passed since
// the press. Example: a release arriving before any slice tick sees a count of 0, so it is marked
// pending and onTimer finishes it later. Outside run mode, the key is released at once.
void CalculatorApp::releaseOrDefer() {
    if (m_.run.iRunMode == kModeRun && slicesSincePress_ < kMinSlicesHeld) {
        releasePending_ = true;
        return;
    }
    releaseHeldKey();
}

void CalculatorApp::releaseHeldKey() {
    // The pending flag is cleared first, so later timer ticks and presses do not release the same
    // key again. The view repaints only when releaseKey reports a key was actually let go.
    releasePending_ = false;
    if (releaseKey(m_).released) markDirty();
}

void CalculatorApp::mouseDown(int x, int y, bool leftButton) {
    if (!modelLoaded_ || closed_) return;
    // The previous key is released before the new press is handled, so two keys are never held
    // together.
    if (releasePending_) releaseHeldKey();
    // Switch areas are tested before the key face and take any click on them. A right click on a
    // switch is swallowed.
    if (const SwitchArea* a = switchAreaAt(switchAreas_, x, y)) {
        if (!leftButton) return;
        const SwitchClickResult r = clickSwitch(m_, a->kind, a->value, platform_.sound);
        if (r.saveProgramLog) features_->saveProgramLog(m_);
        if (r.read67ContinuousMemory && settings_.i67ContinuousMemory == 1) m_.hooks.b67CMinit = true;
        // The save question is asked only when the switch result requests it. Cancel undoes the
        // power-off click; otherwise a requested power-off is posted rather than done here.
        if (r.askSaveProgram && features_->askSaveProgram(m_) == Answer::Cancel) {
            cancelPowerOffClick(m_);
        } else if (r.requestPowerOff) {
            rc_.post(req::kPowerSwitchOff);
        }
        if (r.requestPowerOn) {
            // Power-on mode 1 and the run-or-step choice match togglePower. The machine runs only
            // if the microcode is assembled, and steps otherwise.
            m_.run.iPowerOnMode = 1;
            rc_.post(m_.bAssembled ? req::kPowerOn | req::kRun : req::kPowerOn | req::kStep);
        }
        markDirty();
        return;
    }
    const auto& d = m_.model.desc;
    // Types 1 and 2 take picture coordinates unchanged. Other types are shifted by the face's
    // offset and clipped to the face picture.
    if (clicksOnCalculatorPicture(m_.iCalcType)) {
        applyKeyPress(mouseDownOnFace(m_, x, y, leftButton));
        return;
    }
    const Canvas& face = pictures_.face;
    const int fx = x - d.iFaceLeft, fy = y - d.iFaceTop;
    // Example: with iFaceLeft 30, a click at x 20 gives fx of -10 and is ignored.
    if (fx < 0 || fy < 0 || fx >= face.width() || fy >= face.height()) return;
    applyKeyPress(mouseDownOnFace(m_, fx, fy, leftButton));
}

void CalculatorApp::mouseUp(bool leftButton, bool dragged) {
    // Only a plain left-button release ends a key press; drags and other buttons leave the key
    // held.
    if (!modelLoaded_ || closed_ || !leftButton || dragged) return;
    releaseOrDefer();
}

void CalculatorApp::mouseMove(int x, int y) {
    if (!modelLoaded_ || !settings_.bKeyLegend) return;
    const std::string before = m_.keys.sLegend;
    if (const SwitchArea* a = switchAreaAt(switchAreas_, x, y)) {
        // Only the power switch shows its hint as the legend; any other switch area blanks it.
        m_.keys.sLegend = a->kind == SwitchKind::Power ? a->hint : "";
    } else if (clicksOnCalculatorPicture(m_.iCalcType)) {
        updateKeyLegend(m_, x, y);
    } else {
        const auto& d = m_.model.desc;
        const int fx = x - d.iFaceLeft, fy = y - d.iFaceTop;
        if (fx < 0 || fy < 0 || fx >= pictures_.face.width() || fy >= pictures_.face.height()) m_.keys.sLegend.clear();
        else updateKeyLegend(m_, fx, fy);
    }
    // The legend is compared with its earlier text so that plain mouse movement does not cause
    // repaints.
    if (m_.keys.sLegend != before) markDirty();
}

void CalculatorApp::mouseLeave() {
    if (m_.keys.sLegend.empty()) return;
    m_.keys.sLegend.clear();
    markDirty();
}

std::string CalculatorApp::hintAt(int x, int y) const {
    // Unlike the legend, this returns the hint of any switch kind.
    const SwitchArea* a = switchAreaAt(switchAreas_, x, y);
    return a ? a->hint : "";
}

int CalculatorApp::legendTop() const {
    // Example: iDisplayTop 20 and a display 25 high give 47. A Spice model raises this to 53; a
    // display 40 high gives 62, which is kept.
    const int under = m_.model.desc.iDisplayTop + m_.display.dispImage.height() + 2;
    // The Spice models' label has its own place, kept only while it clears the display
    // glass: a deeper display pushes it down rather than covering the digits' feet.
    if (modelLoaded_ && m_.calc().bSpice) return std::max(53, under);
    return under;
}

void CalculatorApp::keyDown(int virtualKey, bool ctrl) {
    if (!modelLoaded_ || closed_) return;
    // With Ctrl held, only P does anything; every other Ctrl combination is dropped.
    if (ctrl) {
        if (virtualKey == kVkP) togglePower();
        return;
    }
    if (virtualKey == kVkF2) return;   // closes on key up
    if (releasePending_) releaseHeldKey();
    applyKeyPress(pcKeyDown(m_, virtualKey));
}

void CalculatorApp::keyUp(int virtualKey) {
    // F2 on key up closes even before a model has loaded; only an already closed application
    // ignores it.
    if (closed_) return;
    if (virtualKey == kVkF2) {
        requestClose();
        return;
    }
    if (modelLoaded_) releaseOrDefer();
}

void CalculatorApp::togglePower() {
    // Power is never switched here. The request is posted, and the power state changes when the
    // run control handles it.
    if (!modelLoaded_) return;
    if (m_.cpu.bPowerOn) {
        rc_.post(req::kPowerSwitchOff);
    } else {
        m_.run.iPowerOnMode = 1;
        rc_.post(m_.bAssembled ? req::kPowerOn | req::kRun : req::kPowerOn | req::kStep);
    }
}

}  // namespace orv

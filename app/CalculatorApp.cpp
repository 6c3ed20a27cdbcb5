/*
 * Owns the machine's timers, the run-control callbacks and the composed picture for the
 * application owner. The constructor sets the machine to its pre-settings defaults and routes
 * every platform timer to onTimer. onTimer hands request, slow-step and run-slice ticks to the run
 * control and finishes any key release that was deferred. Changes go through markDirty, which sets
 * dirty_ and asks the view to repaint; picture() recomposes only while dirty_ is set. postDeferred
 * ORs request bits into iCodeLoopControl and starts the request timer unless the machine is
 * running.
 */
#include "app/CalculatorApp.h"

#include <chrono>
#include <thread>

#include "app/FaceComposer.h"
#include "display/DisplayRender.h"

namespace orv {

// A null features pointer is replaced by defaultFeatures_, whose hooks all do nothing, so
// features_ is never null. exec_ and rc_ both take m_, which works because m_ is declared before
// them and so is constructed first.
CalculatorApp::CalculatorApp(std::string folder, Platform platform, AppView& view, AppFeatures* features)
    : folder_(std::move(folder)),
      platform_(platform),
      view_(view),
      features_(features ? features : &defaultFeatures_),
      exec_(m_),
      rc_(m_, exec_, *this) {
    exec_.setServices(&panelServices_);
    // Window creation: the defaults before the settings are read.
    m_.cpu.bPowerOn = false;
    m_.run.iRunMode = kModeOff;
    m_.run.iRunTo = kNoRunTo;
    m_.run.bDebugView = false;
    m_.keys.iKeyPress = -1;
    m_.display.penColor = kPenRed;
    m_.display.bLowPower = false;
    // The sound option comes from the default-constructed settings here; applySettings overwrites
    // it once the settings file has been read.
    m_.keys.switches.bSoundOption = settings_.bSound;
    rc_.setTuner(kDefaultTuner);
    // The handler captures this; the destructor clears it before stopping the timers, so no tick
    // reaches a destroyed object.
    platform_.timers.setHandler([this](int id) { onTimer(id); });
}

CalculatorApp::~CalculatorApp() {
    platform_.timers.setHandler(nullptr);
    for (int id : {kTimerRequest, kTimerSlowStep, kTimerRunSlice, kTimerBlink, kTimerHp01Display, kTimerMidiOff})
        platform_.timers.stop(id);
}

int CalculatorApp::moduleCount() const {
    int n = 0;
    for (bool b : modules_) n += b ? 1 : 0;
    return n;
}

// ---- Timers ---------------------------------------------------------------------

void CalculatorApp::onTimer(int id) {
    // After close, every tick is ignored, including any still queued.
    if (closed_) return;
    switch (id) {
        case kTimerRequest: rc_.processRequests(); break;
        case kTimerSlowStep: rc_.slowTick(); break;
        case kTimerRunSlice:
            rc_.runSliceTick();
            // The hold count stops at kMinSlicesHeld (2). Example: a key pressed at count 0 whose
            // release was deferred is released on the second run-slice tick, when the count
            // reaches 2.
            if (slicesSincePress_ < kMinSlicesHeld) ++slicesSincePress_;
            if (releasePending_ && (slicesSincePress_ >= kMinSlicesHeld || m_.run.iRunMode != kModeRun))
                releaseHeldKey();
            break;
        case kTimerBlink:
            blinkTick(m_);
            markDirty();
            break;
        default: break;
    }
    // This runs after any timer, so a pending release is not left waiting once run mode ends and
    // run slices stop.
    if (releasePending_ && m_.run.iRunMode != kModeRun) releaseHeldKey();
    syncBlinkTimer();
}

void CalculatorApp::syncBlinkTimer() {
    if (closed_) return;
    const bool want = m_.display.bBlinkTimer;
    // The timer is started or stopped only when its state differs from bBlinkTimer, so a repeating
    // blink timer already running is not restarted.
    if (want != platform_.timers.active(kTimerBlink)) {
        if (want) platform_.timers.start(kTimerBlink, kBlinkTimerMs, true);
        else platform_.timers.stop(kTimerBlink);
    }
}

// ---- Run host -------------------------------------------------------------------

void CalculatorApp::showMessage(const std::string& text) { platform_.dialogs.message(text); }

void CalculatorApp::redrawDisplay() {
    if (!modelLoaded_) return;
    if (renderDisplay(m_)) markDirty();
    syncBlinkTimer();
}

void CalculatorApp::updateControls() { markDirty(); }

void CalculatorApp::copyTraceToClipboard(const std::string& text) { platform_.clipboard.setText(text); }

void CalculatorApp::startRequestTimer() { platform_.timers.start(kTimerRequest, kRequestTimerMs, false); }

bool CalculatorApp::requestTimerPending() const { return platform_.timers.active(kTimerRequest); }

void CalculatorApp::startSlowTimer(int intervalMs) { platform_.timers.start(kTimerSlowStep, intervalMs, true); }

void CalculatorApp::stopSlowTimer() { platform_.timers.stop(kTimerSlowStep); }

// A zero-interval one-shot timer runs the next slice on a later event-loop turn rather than inside
// this call.
void CalculatorApp::scheduleRunSlice() { platform_.timers.start(kTimerRunSlice, 0, false); }

void CalculatorApp::sleepMs(int ms) {
    // With setRealPauses(false), the pause is skipped entirely.
    if (realPauses_) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CalculatorApp::clearDisplayText() {
    m_.display.sDisplayText = "???";
    markDirty();
}

void CalculatorApp::closeApplication() { forceClose(); }

void CalculatorApp::postDeferred(int bits) {
    // Bits accumulate, so several requests posted before the timer fires are handled together.
    // Slow stepping is stopped first. While in run mode, no request timer is started and the bits
    // only wait in iCodeLoopControl.
    m_.run.iCodeLoopControl |= bits;
    m_.run.bSlowTimerOn = false;
    stopSlowTimer();
    if (m_.run.iRunMode != kModeRun) startRequestTimer();
}

// ---- Picture --------------------------------------------------------------------

void CalculatorApp::markDirty() {
    dirty_ = true;
    view_.repaint();
}

const Canvas& CalculatorApp::picture() {
    // Before any model loads, a grey 268 by 514 canvas is made once and kept.
    if (dirty_ || picture_.empty()) {
        if (modelLoaded_) composeCalculator(m_, pictures_, picture_);
        else if (picture_.empty()) picture_.resize(kInitialPictureWidth, kInitialPictureHeight, rgb(60, 60, 60));
        dirty_ = false;
    }
    return picture_;
}

int CalculatorApp::pictureWidth() const {
    // The window size follows the family picture and falls back to the initial size while none is
    // loaded.
    return pictures_.family.empty() ? kInitialPictureWidth : pictures_.family.width();
}

int CalculatorApp::pictureHeight() const {
    return pictures_.family.empty() ? kInitialPictureHeight : pictures_.family.height();
}

}  // namespace orv

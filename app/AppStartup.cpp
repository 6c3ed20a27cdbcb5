// Start-up, settings and close of the application owner.
#include "app/CalculatorApp.h"
#include "display/DisplayRender.h"
#include "files/TextList.h"
#include "models/OpCodeFile.h"

namespace orv {

namespace {
// Messages for the start-up and close dialogs.
const char* const kBadInstructionFile = "ERROR: Invalid instruction file";
const char* const kNoModules = "ERROR: No calculator modules found";
const char* const kCardAccess = "Card access is in progress";
}  // namespace

void CalculatorApp::firstActivation() {
    // bNew_ makes this run only once.
    if (!bNew_) return;
    bNew_ = false;

    // Without the instruction file, start-up stops before the settings are read, so the settings
    // file is not rewritten on close.
    if (!readOpCodeFile(folder_ + "/OCM.dat", m_.opCodes)) {
        platform_.dialogs.message(kBadInstructionFile);
        forceClose();
        return;
    }
    view_.setCaption(kProgramTitle);
    m_.display.sDisplayText = "???";

    // A module counts as present when its file exists in the program folder.
    for (int t = 0; t < kCalcTypeCount; ++t) modules_[static_cast<size_t>(t)] = fileExists(folder_ + "/" + moduleFileName(t));
    if (moduleCount() == 0) {
        platform_.dialogs.message(kNoModules);
        forceClose();
        return;
    }

    m_.iNewCalcType = 15;
    readSettings(folder_ + "/" + kSettingsFileName, settings_);
    settingsRead_ = true;
    applySettings();
    // The starting model is chosen from the saved type and the modules found.
    m_.iNewCalcType = startModel(settings_.iCalcType, modules_);

    rc_.setTuner(m_.run.iTuner);
    rc_.setSlowPosition(m_.run.iSlowPosition);
    view_.placeWindow(kInitialPictureWidth, kInitialPictureHeight);

    // A false return means failSwitch has already closed the application.
    if (!performModelSwitch()) return;   // the failure rule has closed the application
    rc_.configure();

    features_->loadInstructionSummary(m_);
    if (m_.iCalcType == 0) m_.cpu.bPowerOn = true;
    const bool powerOn = settings_.bPowerOn || m_.iCalcType == 0;
    // Type 0 always powers on. The flag is cleared so the posted request does the switching, in
    // power-on mode 1.
    m_.cpu.bPowerOn = false;   // the request below switches it
    m_.run.iPowerOnMode = 1;
    rc_.post(powerOn ? req::kPowerOn : req::kPowerOff);
}

void CalculatorApp::applySettings() {
    const TSettings& s = settings_;
    m_.run.bTurbo = s.bTurbo;
    m_.run.iTuner = s.iTuner;
    m_.run.iSlowPosition = s.iSlowPosition;
    m_.keys.switches.bSoundOption = s.bSound;
    m_.display.bHp01DisplayOption = s.bHp01DisplayOn;
    // The European display flag is stored inverted, as "standard display".
    m_.display.bEuropean = !s.bStandardDisplay;
    m_.display.penColor = s.iPenColor;
    // The user's own microcode counts only while its file is there.
    userSourceActive_ = !s.sUserSource.empty() && fileExists(s.sUserSource);
    // A missing user source file is dropped from the settings, so the next write does not keep its
    // name.
    if (!userSourceActive_) settings_.sUserSource.clear();
}

void CalculatorApp::gatherSettings() {
    TSettings& s = settings_;
    // This is the inverse of applySettings, plus the power state and the current type.
    s.bPowerOn = m_.cpu.bPowerOn;
    s.bTurbo = m_.run.bTurbo;
    s.iTuner = m_.run.iTuner;
    s.iCalcType = m_.iCalcType;
    s.iSlowPosition = m_.run.iSlowPosition;
    s.bSound = m_.keys.switches.bSoundOption;
    s.bHp01DisplayOn = m_.display.bHp01DisplayOption;
    s.bStandardDisplay = !m_.display.bEuropean;
    s.iPenColor = m_.display.penColor;
    if (!userSourceActive_) s.sUserSource.clear();
}

// ---- Close ----------------------------------------------------------------------

bool CalculatorApp::closeQuery() {
    // A forced close skips every question.
    if (closed_ || forcedClose()) return true;
    // While a card is being accessed, any answer but Yes keeps the window open.
    if (features_->cardAccessInProgress(m_) &&
        platform_.dialogs.ask(std::string(kCardAccess) + "\r\rContinue?", false) != Answer::Yes)
        return false;
    // With nothing modified or assembled, only the program log is saved and there are no
    // questions.
    if (!features_->sourceModifiedOrAssembled(m_)) {
        features_->saveProgramLog(m_);
        return true;
    }
    if (features_->askSaveProgram(m_) == Answer::Cancel) return false;
    if (features_->askSaveSource(m_) == Answer::Cancel) return false;
    // While running, the close is posted to the run control as a request and this query refuses.
    if (m_.run.iRunMode == kModeRun) {
        rc_.post(req::kClose);
        return false;
    }
    features_->saveProgramLog(m_);
    return true;
}

void CalculatorApp::onClose() {
    if (closed_) return;
    closed_ = true;
    // The timers are stopped first so no tick runs during the writes.
    for (int id : {kTimerRequest, kTimerSlowStep, kTimerRunSlice, kTimerBlink, kTimerHp01Display, kTimerMidiOff})
        platform_.timers.stop(id);

    // Settings that were never read are left alone: a start that failed before reading
    // them must not replace the user's file with defaults.
    if (settingsRead_) {
        gatherSettings();
        writeSettings(folder_ + "/" + kSettingsFileName, settings_);
    }
    if (!modelLoaded_) return;   // nothing of a half-loaded model is written
    const int type = m_.iCalcType;
    const TcalcModel& row = m_.calc();
    features_->writeSwitchState(m_);
    if (row.iConMem != 0) features_->saveContinuousMemory(m_);
    if (type == 1) features_->saveHp10State(m_);
    if (type == 2) features_->saveHp19Paper(m_);
    // HP-01 state is saved only on a normal close, not a forced one.
    if (type == 0 && !forcedClose()) features_->saveHp01State(m_);
    if (type == 22 && settings_.i67ContinuousMemory == 1) features_->save67ContinuousMemory(m_);
    if (hasConstantsMenu(type)) features_->writeConstants(m_);
}

void CalculatorApp::requestClose() {
    // closing_ blocks re-entry while the query's dialogs are open.
    if (closed_ || closing_) return;
    if (!closeQuery()) return;
    closing_ = true;
    onClose();
    view_.closeWindow();
}

void CalculatorApp::forceClose() {
    // iRunMode -1 is set even if a close is already under way; forcedClose() reads it, and
    // closeQuery then skips its questions.
    m_.run.iRunMode = -1;
    if (closed_ || closing_) return;
    closing_ = true;
    onClose();
    view_.closeWindow();
}

}  // namespace orv

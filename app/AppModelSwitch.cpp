// The model switch of the application owner, step by step in its fixed order, with the
// failure rule: a failure shows its message, records the fallback model and closes.
#include "app/CalculatorApp.h"
#include "core/Keyboard.h"
#include "devtools/Assembler.h"
#include "display/DisplayRender.h"
#include "models/MicrocodeFile.h"

namespace orv {

namespace {

// Texts shown by failSwitch; each failure path picks one or passes its own message.
const char* const kBadDataFile = "ERROR: failed to load calculator data file";
const char* const kBadImages = "ERROR: Failed to load images";
const char* const kBadPrinterData = "ERROR Failed to load printer data";

}  // namespace

void CalculatorApp::chooseModel(int type) {
    // Types that are invalid, or at or beyond kMenuTypeCount, are ignored.
    if (!isValidCalcType(type) || type >= kMenuTypeCount) return;
    // The current model's continuous memory is saved at once, before the switch is merely posted.
    if (modelLoaded_ && m_.calc().iConMem != 0) features_->saveContinuousMemory(m_);
    m_.iNewCalcType = type;
    m_.run.iPowerOnMode = 0;
    int bits = req::kSwitchModel;
    // Example: type 0 always switches, powers on and runs. Any other type keeps the current power
    // state, posting kPowerOn or kPowerOff to match.
    if (type == 0) bits |= req::kPowerOn | req::kRun;
    else bits |= m_.cpu.bPowerOn ? req::kPowerOn : req::kPowerOff;
    postDeferred(bits);
}

void CalculatorApp::restoreOriginalCode() {
    // Cancel on the source-save question leaves everything as it was.
    if (features_->askSaveSource(m_) == Answer::Cancel) return;
    m_.run.iPowerOnMode = 0;
    // The flag is cleared so the next loadMicrocode assembles the default microcode file, not the
    // user's.
    userSourceActive_ = false;
    postDeferred(req::kRestoreAndReset);
}

void CalculatorApp::resetAndInitialize() {
    // Power-on mode 2 marks a reset, where the power switch uses 1 and chooseModel uses 0.
    m_.run.iPowerOnMode = 2;
    postDeferred(req::kPowerOn);
}

bool CalculatorApp::switchModel() {
    // The switch state is written only while a model is loaded, so it belongs to the model being
    // left.
    if (modelLoaded_) features_->writeSwitchState(m_);
    return performModelSwitch();
}

bool CalculatorApp::failSwitch(const std::string& text) {
    // An empty text shows no dialog.
    if (!text.empty()) platform_.dialogs.message(text);
    // The fallback type is stored in iCalcType so that the settings write during close records it
    // as the model.
    m_.iCalcType = fallbackModel(modules_);
    // Clearing modelLoaded_ before forceClose means onClose writes none of the half-switched
    // model's state files.
    modelLoaded_ = false;
    forceClose();
    return false;
}

void CalculatorApp::saveLeavingModel() {
    // On the first start no model is loaded, so nothing is saved.
    if (!modelLoaded_) return;
    const int oldType = m_.iCalcType, newType = m_.iNewCalcType;
    if (oldType == 0) features_->saveHp01State(m_);
    if (oldType == 22 && settings_.i67ContinuousMemory == 1) features_->save67ContinuousMemory(m_);
    switch (oldType) {
        case 2: case 6: case 8: case 12: case 13: case 18:
            // For these types, continuous memory is saved only when the type actually changes.
            if (newType != oldType) features_->saveContinuousMemory(m_);
            break;
        default: break;
    }
    if (oldType == 1) features_->saveHp10State(m_);
    if (oldType == 2) features_->saveHp19Paper(m_);
}

void CalculatorApp::resetPerModelState() {
    features_->resetPerModelState(m_);
    stopBlink(m_);
    m_.display.bLowPower = false;
    m_.display.letters = ProgramLetterState{};
    m_.display.pgmTexts.clear();
    m_.keys.switches.bPowerOffClicked = false;
    m_.hooks.b67CMinit = false;
    m_.cpu.iSwitchPos = 3;
    // Old switch areas are dropped so nothing hit-tests against them until they are rebuilt for
    // the new model.
    switchAreas_.clear();
}

bool CalculatorApp::performModelSwitch() {
    // 1-2: error text, keyboard, program log; the save questions.
    m_.cpu.sExecError.clear();
    // A held or visibly pressed key is released before anything else, so no key stays down across
    // the switch.
    if (m_.keys.iKeyPress >= 0 || m_.keys.pressed.visible()) releaseKey(m_, KeyReleaseSource::StickyButton);
    features_->closeProgramLog(m_);
    // Cancel returns true: the switch is abandoned and the old model keeps running. Only the key
    // release, the program-log close and the cleared error text have happened by then. false means
    // failSwitch has already closed the application.
    if (features_->askSaveProgram(m_) == Answer::Cancel) return true;
    if (features_->askSaveSource(m_) == Answer::Cancel) return true;

    // 3-5: leave the old model, reset the per-model state.
    saveLeavingModel();
    resetPerModelState();
    const int type = m_.iNewCalcType;
    if (!isValidCalcType(type)) return failSwitch(kBadDataFile);

    // 6-10: module and switch pictures, translation file.
    ModelPictures incoming = pictures_;
    // Pictures load into a copy, so a failure up to the commit further down leaves pictures_ as it
    // was.
    std::string failure = loadModulePictures(folder_, type, incoming);
    if (failure.empty()) failure = features_->readTranslationFile(m_, type);
    if (!failure.empty()) return failSwitch(failure);

    // 11: the model description; from here on the machine is the new model.
    TModelDescription description;
    // Three separate checks: the description must load, its record must parse, and its sizes must
    // be usable.
    if (!loadModelDescription(folder_, type, description)) return failSwitch(kBadDataFile);
    if (!parseModelRecord(type, description.desc)) return failSwitch(kBadImages);
    if (!descriptionSizesUsable(description.desc)) return failSwitch(kBadDataFile);
    const TcalcDesc& d = description.desc;
    m_.model = std::move(description);
    // Both fields are set so iNewCalcType no longer differs from the current type.
    m_.iCalcType = m_.iNewCalcType = type;
    m_.cpu.resizeForModel(d.iRegCount, d.iStatusBits, d.iStackDepth, d.iMemWords, d.iRomSize);
    m_.cpu.configureForType(type, d.iMaxRegP);

    // 13: break-point table and ROM capture.
    m_.aBreaks.assign(static_cast<size_t>(d.iRomSize), Tbreaks{});
    m_.asmCodeList.clear();
    m_.bAssembled = false;
    m_.run.trace.clear();
    m_.run.aROMexecs.fill(false);

    // 14-15: printer table, display area, family picture.
    if ((type == 1 || type == 2) && !features_->loadPrinterTable(m_)) return failSwitch(kBadPrinterData);
    setupDisplayForModel(m_);
    failure = loadFamilyPicture(folder_, type, incoming);
    if (!failure.empty()) return failSwitch(failure);
    // The incoming pictures replace pictures_ only after both picture loads have succeeded.
    pictures_ = std::move(incoming);

    // 16-17: controls, processor reset.
    switchAreas_ = switchAreas(m_, pictures_);
    m_.run.bDebugView = false;
    m_.cpu.reset();
    exec_.configure();

    // 18-19: continuous memory and state, then the microcode.
    features_->readContinuousMemory(m_);
    if (type == 1) features_->readHp10State(m_);
    // loadMicrocode has already run failSwitch on failure, so false is just passed on.
    if (!loadMicrocode()) return false;

    // 20-25: printer state, notes, HP-67 memory, switch state, letters, constants.
    if (m_.calc().bPrintModel) features_->readPrinterState(m_);
    if (hasProgramNotes(type)) features_->setupProgramNotes(m_);
    if (type == 22 && settings_.i67ContinuousMemory == 1) m_.hooks.b67CMinit = true;
    features_->readSwitchState(m_);
    m_.bDisplayChange = true;
    renderDisplay(m_);
    features_->loadProgramLetters(m_);
    if (hasConstantsMenu(type)) features_->readConstants(m_);

    // modelLoaded_ is set only after every step has succeeded, so input handlers and onClose never
    // treat a partial switch as loaded.
    modelLoaded_ = true;
    dirty_ = true;
    view_.placeWindow(pictureWidth(), pictureHeight());
    view_.repaint();
    return true;
}

bool CalculatorApp::loadMicrocode() {
    const int type = m_.iCalcType;
    // Extra memory applies only to type 22, and only while its setting is on.
    const bool extra = settings_.b67ExtraMemory && type == 22;
    const MicrocodeSource source = userSourceActive_ ? loadUserMicrocode(settings_.sUserSource)
                                                     : loadDefaultMicrocode(folder_, type, extra);
    if (!source.bLoaded) return failSwitch(source.sMessage);
    AsmTarget target;
    target.iCalcType = type;
    target.iRomSize = m_.model.desc.iRomSize;
    const AsmOutcome outcome =
        AssembleTheFile(source.lines, m_.opCodes, target, m_.aBreaks, m_.asmCodeList, m_.cpu.bAddrWordNext);
    m_.bAssembled = outcome.bAssembled;
    // A failed assembly without a message reports the image-load text.
    if (!outcome.bAssembled) return failSwitch(outcome.sMessage.empty() ? kBadImages : outcome.sMessage);
    return true;
}

bool CalculatorApp::reloadMicrocode() {
    if (!modelLoaded_) return false;
    // The break-point table keeps its size and only its entries are reset.
    m_.aBreaks.assign(m_.aBreaks.size(), Tbreaks{});
    m_.asmCodeList.clear();
    return loadMicrocode();
}

// Reports the last assembly result without assembling again.
bool CalculatorApp::assembleSource() { return m_.bAssembled; }

}  // namespace orv

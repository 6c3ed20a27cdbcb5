// Menu commands of the application owner.
#include "app/CalculatorApp.h"
#include "display/DisplayColour.h"
#include "display/DisplayRender.h"
#include "display/DisplayText.h"
#include "files/TextList.h"

namespace orv {

namespace {
// Builds folder + "/HP" + manualCode(type) + kind + ".pdf". menu() checks existence with the same
// path that the commands later open.
std::string manualPath(const std::string& folder, int type, const char* kind) {
    return folder + "/HP" + manualCode(type) + kind + ".pdf";
}
}  // namespace

std::vector<MenuEntry> CalculatorApp::menu() const {
    // The menu is built from a snapshot of machine and settings state. The three manual flags are
    // set only for a valid calculator type and otherwise keep their MenuState defaults.
    MenuState s;
    s.modules = modules_;
    s.calcType = m_.iCalcType;
    s.regCount = m_.model.desc.iRegCount;
    s.debugView = m_.run.bDebugView;
    s.stepMode = m_.run.iRunMode == kModeStep;
    s.turbo = m_.run.bTurbo;
    s.pgmLetters = m_.hooks.bPgmLetters;
    s.european = m_.display.bEuropean;
    s.lowBattery = m_.display.bLowPower;
    s.sound = m_.keys.switches.bSoundOption;
    s.keyLegend = settings_.bKeyLegend;
    s.autoRamBank = settings_.bAutoRamBank;
    s.hp01Display = m_.display.bHp01DisplayOption;
    s.removeCardOnOff = settings_.bRemoveCardOnOff;
    s.extraMemory67 = settings_.b67ExtraMemory;
    s.notesEnabled = settings_.bNotesEnabled;
    s.captureOnRun = settings_.bCaptureOnRun;
    s.cm67 = settings_.i67ContinuousMemory;
    if (isValidCalcType(m_.iCalcType)) {
        s.ownersHandbook = fileExists(manualPath(folder_, m_.iCalcType, "oh"));
        s.quickReference = fileExists(manualPath(folder_, m_.iCalcType, "qrg"));
        s.patentDocument = fileExists(manualPath(folder_, m_.iCalcType, "pat"));
    }
    return buildPopupMenu(s);
}

void CalculatorApp::menuOpened() {
    // The key legend is cleared when the menu opens.
    m_.keys.sLegend.clear();
    markDirty();
}

void CalculatorApp::setPenColour(WinColor colour) {
    applyPenColour(m_, colour);
    markDirty();
}

void CalculatorApp::menuCommand(MenuCommand command, int arg) {
    using C = MenuCommand;
    // After close, or for a command menuCommandAvailable rejects, nothing happens, not even a
    // repaint.
    if (closed_ || !menuCommandAvailable(command)) return;
    switch (command) {
        case C::CalculatorType: chooseModel(arg); break;
        case C::CopyDisplay: platform_.clipboard.setText(displayText(m_)); break;
        case C::TurboMode:
            // Turbo cannot be switched on while low battery is shown. The LowBattery case switches
            // turbo off, so the two are never on together.
            if (!m_.display.bLowPower) m_.run.bTurbo = !m_.run.bTurbo;
            break;
        case C::PgmLetters: togglePgmLetters(m_); break;
        case C::StandardDisplay: setEuropeanMode(m_, false); break;
        case C::EuropeanDisplay: setEuropeanMode(m_, true); break;
        case C::ClearStackError:
            // Both stack columns are reset together to the normal colour.
            m_.hooks.cStackCol0 = m_.hooks.cStackCol1 = kStackColNormal;
            break;
        case C::LowBattery:
            toggleLowBattery(m_);
            if (m_.display.bLowPower) m_.run.bTurbo = false;
            break;
        // Battery Reset follows the same deferred power-on path as "Reset and initialize"
        // (power-on mode 2).
        case C::BatteryReset: resetAndInitialize(); break;
        case C::KeyLegend:
            settings_.bKeyLegend = !settings_.bKeyLegend;
            // The legend is cleared in either direction. Turning it off hides it, and turning it
            // on leaves it empty until the next mouse move.
            m_.keys.sLegend.clear();
            break;
        case C::Sound:
            m_.keys.switches.bSoundOption = !m_.keys.switches.bSoundOption;
            break;
        case C::AutoRamBank: settings_.bAutoRamBank = !settings_.bAutoRamBank; break;
        case C::Hp01Display: toggleHp01DisplayOption(m_); break;
        case C::RemoveCardOnOff: settings_.bRemoveCardOnOff = !settings_.bRemoveCardOnOff; break;
        case C::ExtraMemory67: settings_.b67ExtraMemory = !settings_.b67ExtraMemory; break;
        case C::OpCodesToClipboard: {
            std::string text;
            // Every line, the last one included, is followed by CR LF; an empty list puts an empty
            // text on the clipboard.
            for (const std::string& line : m_.asmCodeList) text += line + "\r\n";
            platform_.clipboard.setText(text);
            break;
        }
        // This setting decides whether HP-67 continuous memory is saved on model switch and close,
        // and whether b67CMinit is set.
        case C::Cm67On: settings_.i67ContinuousMemory = 1; break;
        case C::Cm67Off: settings_.i67ContinuousMemory = 0; break;
        case C::NotesEnabled: settings_.bNotesEnabled = true; break;
        case C::NotesDisabled: settings_.bNotesEnabled = false; break;
        case C::CaptureOnRun: settings_.bCaptureOnRun = !settings_.bCaptureOnRun; break;
        // The path is built the same way menu() checks it.
        case C::OwnersHandbook: platform_.shell.open(manualPath(folder_, m_.iCalcType, "oh")); break;
        case C::QuickReferenceGuide: platform_.shell.open(manualPath(folder_, m_.iCalcType, "qrg")); break;
        case C::PatentDocument: platform_.shell.open(manualPath(folder_, m_.iCalcType, "pat")); break;
        case C::Close: requestClose(); break;
        // Display LED colour, and any command not listed, only repaints here.
        default: break;   // DisplayLedColor: the window's dialog ends in setPenColour
    }
    markDirty();
}

}  // namespace orv

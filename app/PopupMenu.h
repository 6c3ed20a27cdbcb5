#pragma once
// The pop-up menu of the calculator window as data: every entry in order with its
// caption, tick mark, visibility and enable state. The window builds its menu from it.
#include <string>
#include <vector>

#include "app/FallbackModel.h"

namespace orv {

enum class MenuCommand {
    None, CalculatorType, Inquisitive, CopyDisplay, OpenLastTrace,
    TurboMode, PgmLetters, StandardDisplay, EuropeanDisplay, Constants, ClearStackError, LowBattery,
    BatteryReset, KeyLegend, Sound, AutoRamBank, Hp01Display, FineTuneTimer, RemoveCardOnOff,
    ExtraMemory67, DisplayLedColor, PrintRoll, DiscardRoll, PrintHeadSpeed, OpCodesToClipboard,
    ProgramLoad, ProgramSave, CardLoad, CardRemove, ProgramTrace, Cm67On, Cm67Off,
    NotesEnabled, NotesDisabled, NotesEdit, CaptureEditor, CaptureLoadFile, CaptureToClipboard,
    CaptureClearFile, CaptureClearNow, CaptureOnRun, RomCaptureShow, RomCaptureClear, MemoryFail,
    OwnersHandbook, QuickReferenceGuide, PatentDocument, About, Close,
};

struct MenuEntry {
    std::string caption;           // empty for a separator
    MenuCommand command = MenuCommand::None;
    int arg = -1;                  // the type of a "Calculator Type" entry
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuEntry> children;
    bool separator() const { return caption.empty(); }
};

// What the menu depends on.
struct MenuState {
    ModuleSet modules{};
    int calcType = 15;
    int regCount = 0;               // data registers of the model
    bool debugView = false;
    bool stepMode = false;          // run mode Step
    bool turbo = false, pgmLetters = false, european = false, lowBattery = false;
    bool sound = true, keyLegend = false, autoRamBank = false, hp01Display = false;
    bool removeCardOnOff = false, extraMemory67 = false, notesEnabled = false, captureOnRun = false;
    int cm67 = -1;                  // 1 "On", 0 "Off", -1 neither
    bool ownersHandbook = false, quickReference = false, patentDocument = false;   // files exist
};

// Whether this build carries out `command`; the others are shown disabled.
bool menuCommandAvailable(MenuCommand command);

std::vector<MenuEntry> buildPopupMenu(const MenuState& state);

// Depth-first search by caption path, e.g. {"Options", "Sound"}; nullptr when absent.
const MenuEntry* findMenuEntry(const std::vector<MenuEntry>& menu, const std::vector<std::string>& path);

}  // namespace orv

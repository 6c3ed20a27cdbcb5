/*
 * Builds the pop-up menu as a tree of MenuEntry values from one MenuState snapshot, and looks
 * entries up by caption path. Leaf entries come from item(), which also greys out any command
 * menuCommandAvailable does not accept. Submenus and separators carry the None command. Visibility
 * and ticks follow the current model's catalogue row and the state flags. The builder keeps no
 * state, so each call gives a complete new tree.
 */
#include "app/PopupMenu.h"

#include "models/Catalogue.h"

namespace orv {

// A MenuCommand value added to the enum counts as unavailable until it is listed here; None and
// the unlisted commands fall to false.
bool menuCommandAvailable(MenuCommand c) {
    using C = MenuCommand;
    switch (c) {
        case C::CalculatorType: case C::CopyDisplay: case C::TurboMode: case C::PgmLetters:
        case C::StandardDisplay: case C::EuropeanDisplay: case C::ClearStackError: case C::LowBattery:
        case C::BatteryReset: case C::KeyLegend: case C::Sound: case C::AutoRamBank: case C::Hp01Display:
        case C::RemoveCardOnOff: case C::ExtraMemory67: case C::DisplayLedColor: case C::OpCodesToClipboard:
        case C::Cm67On: case C::Cm67Off: case C::NotesEnabled: case C::NotesDisabled: case C::CaptureOnRun:
        case C::OwnersHandbook: case C::QuickReferenceGuide: case C::PatentDocument: case C::Close:
            return true;
        default:
            return false;
    }
}

namespace {

// The enabled flag is ANDed with availability. For example, item("Constants", C::Constants, ...)
// comes out disabled even with enabled left true, because Constants is not listed above.
MenuEntry item(const char* caption, MenuCommand command, bool visible = true, bool enabled = true, bool checked = false) {
    MenuEntry e;
    e.caption = caption;
    e.command = command;
    e.visible = visible;
    e.enabled = enabled && menuCommandAvailable(command);
    e.checked = checked;
    return e;
}

// Submenus skip the availability check: their command stays None, and their enable flag is used as
// given.
MenuEntry submenu(const char* caption, std::vector<MenuEntry> children, bool visible = true, bool enabled = true) {
    MenuEntry e;
    e.caption = caption;
    e.visible = visible;
    e.enabled = enabled;
    e.children = std::move(children);
    return e;
}

// A default entry has an empty caption, which MenuEntry::separator() reads as a separator.
MenuEntry separator() { return MenuEntry{}; }

}  // namespace

std::vector<MenuEntry> buildPopupMenu(const MenuState& s) {
    using C = MenuCommand;
    // An invalid type is replaced by 15 only for the catalogue lookups; the Calculator Type ticks
    // below still compare against the raw s.calcType.
    const int type = isValidCalcType(s.calcType) ? s.calcType : 15;
    const TcalcModel& row = calcModel(type);
    // iProgMemType 1 shows the Card submenu; any non-zero value shows Program and Program Trace,
    // and, together with print models, Sound.
    const bool cardMachine = row.iProgMemType == 1;
    const bool programShown = row.iProgMemType != 0;
    const bool hp67 = type == 22;

    std::vector<MenuEntry> types;
    for (int t = 0; t < kMenuTypeCount; ++t) {
        // One entry per menu type, hidden when that type has no module. arg carries the type to
        // runMenuCommand.
        MenuEntry e = item(calcModel(t).sMenuCaption, C::CalculatorType, s.modules[static_cast<size_t>(t)], true,
                           t == s.calcType);
        e.arg = t;
        types.push_back(std::move(e));
    }

    // Turbo Mode is greyed out while the low-battery display is on. Auto RAM Bank Switch needs
    // more than 15 registers to be shown, and is ticked only when that also holds, so the flag
    // left over from a larger model shows unticked.
    std::vector<MenuEntry> options = {
        item("Turbo Mode", C::TurboMode, true, !s.lowBattery, s.turbo),
        item("PGM Letters", C::PgmLetters, !programLetterFileName(type).empty(), true, s.pgmLetters),
        submenu("Spice Display Mode",
                {item("Standard", C::StandardDisplay, true, true, !s.european),
                 item("European", C::EuropeanDisplay, true, true, s.european)},
                row.bSpice),
        item("Constants", C::Constants, hasConstantsMenu(type)),
        item("Clear Stack Error", C::ClearStackError, row.bClearStackMenu),
        item("Low Battery Display", C::LowBattery, true, true, s.lowBattery),
        item("Battery Reset", C::BatteryReset, row.iConMem != 0),
        item("Calculator Key Legend", C::KeyLegend, true, true, s.keyLegend),
        item("Sound", C::Sound, programShown || row.bPrintModel, true, s.sound),
        item("Auto RAM Bank Switch", C::AutoRamBank, s.regCount > 15, true, s.autoRamBank && s.regCount > 15),
        item("HP-01 Display ON", C::Hp01Display, type == 0, true, s.hp01Display),
        item("Fine Tune Timer", C::FineTuneTimer),
        item("Remove card on power OFF", C::RemoveCardOnOff, true, true, s.removeCardOnOff),
        item("67 Extra Memory", C::ExtraMemory67, hp67, true, s.extraMemory67),
        item("Display LED Color", C::DisplayLedColor),
    };

    std::vector<MenuEntry> menu;
    menu.push_back(submenu("Calculator Type", std::move(types)));
    menu.push_back(separator());
    // Greyed out while the debug view is open, which is the only time ROM Capture below is
    // enabled.
    menu.push_back(item("For The Inquisitive...", C::Inquisitive, true, !s.debugView));
    menu.push_back(item("Copy Display", C::CopyDisplay));
    menu.push_back(item("Open Last Trace File", C::OpenLastTrace));
    menu.push_back(submenu("Options", std::move(options)));
    menu.push_back(submenu("Printer",
                           {item("Print Roll", C::PrintRoll), item("Discard Used Roll", C::DiscardRoll),
                            item("Print Head Speed", C::PrintHeadSpeed)},
                           row.bPrintModel));
    menu.push_back(item("Calculator OpCodes to Clipboard", C::OpCodesToClipboard));
    menu.push_back(separator());
    menu.push_back(submenu("Program",
                           {item("Load", C::ProgramLoad), item("Save", C::ProgramSave),
                            submenu("Card", {item("Load", C::CardLoad), item("Remove", C::CardRemove)}, cardMachine)},
                           programShown));
    menu.push_back(item("Program Trace", C::ProgramTrace, programShown));
    // Shown only for type 22; with cm67 at -1 neither choice is ticked.
    menu.push_back(submenu("67 Continuous Memory",
                           {item("On", C::Cm67On, true, true, s.cm67 == 1), item("Off", C::Cm67Off, true, true, s.cm67 == 0)},
                           hp67));
    menu.push_back(submenu("Program Notes",
                           {item("Enabled", C::NotesEnabled, true, true, s.notesEnabled),
                            item("Disabled", C::NotesDisabled, true, true, !s.notesEnabled),
                            item("Edit", C::NotesEdit, true, s.stepMode)},
                           hasProgramNotes(type)));
    menu.push_back(submenu("Data Capture",
                           {item("Editor", C::CaptureEditor), item("Load File", C::CaptureLoadFile),
                            item("Capture to ClipBoard", C::CaptureToClipboard), item("Clear File", C::CaptureClearFile),
                            submenu("Clear Capture", {item("Now", C::CaptureClearNow),
                                                      item("On Run", C::CaptureOnRun, true, true, s.captureOnRun)})}));
    // Always visible, but enabled only with the debug view, the reverse of For The Inquisitive.
    menu.push_back(submenu("ROM Capture", {item("Show", C::RomCaptureShow), item("Clear", C::RomCaptureClear)}, true,
                           s.debugView));
    menu.push_back(item("Memory Fail", C::MemoryFail));
    menu.push_back(separator());
    // The three document entries stay visible and are greyed out when their flag is false.
    menu.push_back(item("Owners Handbook", C::OwnersHandbook, true, s.ownersHandbook));
    menu.push_back(item("Quick Reference Guide", C::QuickReferenceGuide, true, s.quickReference));
    menu.push_back(item("Patent Document", C::PatentDocument, true, s.patentDocument));
    menu.push_back(separator());
    menu.push_back(item("About", C::About));
    menu.push_back(item("Close    (F2)", C::Close));
    return menu;
}

// Walks down one level per caption and takes the first entry with that caption, hidden or disabled
// ones included. For example, {"Options", "Sound"} finds Options at the top, then Sound among its
// children. An empty path returns nullptr, and so does any caption not found at its level.
const MenuEntry* findMenuEntry(const std::vector<MenuEntry>& menu, const std::vector<std::string>& path) {
    const std::vector<MenuEntry>* level = &menu;
    const MenuEntry* found = nullptr;
    for (const std::string& caption : path) {
        found = nullptr;
        for (const auto& e : *level)
            if (e.caption == caption) {
                found = &e;
                break;
            }
        if (!found) return nullptr;
        level = &found->children;
    }
    return found;
}

}  // namespace orv

#pragma once
// The settings file "tov33.ini": the user's options and the last model, a text-list
// file of keyed lines ("005" + "22"). Read once at the first activation, written at close.
#include <string>

#include "files/TextList.h"

namespace orv {

inline constexpr const char* kSettingsFileName = "tov33.ini";

// What the settings keep, with the values a first start (no file, or a key missing)
// begins with.
struct TSettings {
    bool bPowerOn = false;            // 000
    bool bTurbo = false;              // 001 "Turbo Mode"
    int iTuner = 55;                  // 002
    bool bKeyLegend = false;          // 003 "Calculator Key Legend"
    int iKey004 = 1;                  // 004 carried through only
    int iCalcType = 15;               // 005
    int iSlowPosition = 8;            // 006 slow-step speed scroll bar 0..10
    bool bSound = true;               // 007 "Sound"
    bool bAutoRamBank = false;        // 008 "Auto RAM Bank Switch"
    bool bHp01DisplayOn = false;      // 009 "HP-01 Display ON"
    int iHeadLongMove = 47;           // 010
    int iHeadShortMove = 24;          // 011
    std::string sUserSource;          // 012 the user's own microcode; empty: the default
    bool bNotesEnabled = false;       // 013 program notes "Enabled" / "Disabled"
    std::string sFileFolder;          // 014
    bool bRemoveCardOnOff = false;    // 015 "Remove card on power OFF"
    bool bCaptureOnRun = false;       // 016 data capture "On Run"
    bool bStandardDisplay = true;     // 017 "Standard" / "European"
    int i67ContinuousMemory = -1;     // 018 1 "On", 0 "Off", -1 neither ticked yet
    bool b67ExtraMemory = false;      // 020 "67 Extra Memory"
    int iPenColor = 255;              // 021 LED colour 0xBBGGRR
};

// Applies the lines of a settings list in order; unknown keys and key 019 are ignored.
void applySettingsList(const TextList& list, TSettings& settings);
// Reads the file; a missing or unreadable file leaves `settings` as it was.
void readSettings(const std::string& path, TSettings& settings);

// The lines in key order 000..018, 020, 021; 012 only when a user source is active.
TextList settingsList(const TSettings& settings);
// Writes the file in place of the old one; a failure is not reported (false returned).
bool writeSettings(const std::string& path, const TSettings& settings);

// Value rules: any integer (non-zero true) or "true"/"false" in any case; else `fallback`.
bool parseSettingsBool(const std::string& text, bool fallback);
int parseSettingsInt(const std::string& text, int fallback);

}  // namespace orv

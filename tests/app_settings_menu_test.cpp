// The settings file's reading rules and line order, the fallback model, and the
// pop-up menu's entries, visibility and enable rules.
#include <gtest/gtest.h>

#include "app/FallbackModel.h"
#include "app/PopupMenu.h"
#include "files/Settings.h"
#include "platform/MessageChannel.h"
#include "support/TempFolder.h"

using namespace orv;

namespace {

// Each line is a three-digit key followed by its value, read by that key's own rule.
TEST(Settings, ValuesAreReadByTheirRules) {
    struct Case {
        const char* line;
        bool (*check)(const TSettings&);
    };
    // Booleans accept "-1", "TRUE" or a nonzero number such as "7", and anything else reads as
    // false. Numbers that don't parse keep the default (tuner 55, type 15), or for the slow
    // position give 0, while 99 gives 10. For key 018, "-1" reads as 1, and key 019 leaves both
    // continuous-memory values at -1 and false. Lines with a short or non-numeric key are ignored.
    const Case cases[] = {
        {"000-1", [](const TSettings& s) { return s.bPowerOn; }},
        {"000TRUE", [](const TSettings& s) { return s.bPowerOn; }},
        {"0017", [](const TSettings& s) { return s.bTurbo; }},
        {"001maybe", [](const TSettings& s) { return !s.bTurbo; }},
        {"002fast", [](const TSettings& s) { return s.iTuner == 55; }},
        {"00240", [](const TSettings& s) { return s.iTuner == 40; }},
        {"005x", [](const TSettings& s) { return s.iCalcType == 15; }},
        {"006x", [](const TSettings& s) { return s.iSlowPosition == 0; }},
        {"00699", [](const TSettings& s) { return s.iSlowPosition == 10; }},
        {"007False", [](const TSettings& s) { return !s.bSound; }},
        {"017x", [](const TSettings& s) { return !s.bStandardDisplay; }},
        {"0180", [](const TSettings& s) { return s.i67ContinuousMemory == 0; }},
        {"018-1", [](const TSettings& s) { return s.i67ContinuousMemory == 1; }},
        {"019-1", [](const TSettings& s) { return s.i67ContinuousMemory == -1 && !s.b67ExtraMemory; }},
        {"021red", [](const TSettings& s) { return s.iPenColor == 255; }},
        {"02165280", [](const TSettings& s) { return s.iPenColor == 65280; }},
        {"12", [](const TSettings& s) { return s.iCalcType == 15; }},
        {"abc5", [](const TSettings& s) { return s.iCalcType == 15; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TSettings s;
        applySettingsList({c.line}, s);
        EXPECT_TRUE(c.check(s));
    }
    // A key given twice keeps its last value.
    TSettings twice;
    applySettingsList({"0053", "0058"}, twice);
    EXPECT_EQ(twice.iCalcType, 8);
}

TEST(Settings, WrittenInKeyOrderAndReadBack) {
    test::TempFolder dir;
    TSettings s;
    s.iCalcType = 22;
    s.sFileFolder = "/home/user/cards";
    s.sUserSource = "/home/user/own.asm";
    s.i67ContinuousMemory = 1;
    // writeSettings and readSettings use the same key order, so the file reads back to the same
    // values.
    ASSERT_TRUE(writeSettings(dir.file(kSettingsFileName), s));
    TextList list;
    ASSERT_TRUE(readTextList(dir.file(kSettingsFileName), list));
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[5], "00522");
    EXPECT_EQ(list[12], "012/home/user/own.asm");
    EXPECT_EQ(list[18], "018-1");
    EXPECT_EQ(list[19], "0200");
    for (size_t i = 0; i < list.size(); ++i) EXPECT_NE(list[i].substr(0, 3), "019");

    TSettings back;
    readSettings(dir.file(kSettingsFileName), back);
    EXPECT_EQ(back.iCalcType, 22);
    EXPECT_EQ(back.sFileFolder, "/home/user/cards");
    EXPECT_EQ(back.i67ContinuousMemory, 1);

    // A missing file leaves every value as it was.
    TSettings untouched;
    untouched.iTuner = 12;
    readSettings(dir.file("missing.ini"), untouched);
    EXPECT_EQ(untouched.iTuner, 12);
}

TEST(Fallback, PreferenceOrderAndStartModel) {
    ModuleSet none{};
    // With no module, the fallback is 0 and startModel returns -1.
    EXPECT_EQ(fallbackModel(none), 0);
    EXPECT_EQ(startModel(15, none), -1);

    ModuleSet some{};
    some[22] = some[3] = some[1] = true;
    // The highest-ranked available model is 22, ahead of 3 and 1.
    EXPECT_EQ(fallbackModel(some), 22);
    EXPECT_EQ(startModel(3, some), 3);
    // An unavailable type starts the fallback, and so does 26, which has no menu entry.
    EXPECT_EQ(startModel(15, some), 22);
    EXPECT_EQ(startModel(26, some), 22);   // no menu entry

    ModuleSet only91{};
    only91[27] = true;
    // Type 27 is accepted as a fallback and a start model.
    EXPECT_EQ(startModel(15, only91), 27);
}

TEST(PopupMenu, EntriesInOrderWithTheirRules) {
    MenuState s;
    // Every module present except 22.
    s.modules.fill(true);
    s.modules[22] = false;
    s.calcType = 15;
    auto menu = buildPopupMenu(s);
    std::vector<std::string> top;
    for (const auto& e : menu) top.push_back(e.caption);
    // Empty captions are separators.
    EXPECT_EQ(top, (std::vector<std::string>{"Calculator Type", "", "For The Inquisitive...", "Copy Display",
                                             "Open Last Trace File", "Options", "Printer",
                                             "Calculator OpCodes to Clipboard", "", "Program", "Program Trace",
                                             "67 Continuous Memory", "Program Notes", "Data Capture", "ROM Capture",
                                             "Memory Fail", "", "Owners Handbook", "Quick Reference Guide",
                                             "Patent Document", "", "About", "Close    (F2)"}));
    const auto& types = menu[0].children;
    // 26 calculator types. A missing module hides its entry, and the current type is checked.
    ASSERT_EQ(types.size(), 26u);
    EXPECT_EQ(types[0].caption, "HP01");
    EXPECT_EQ(types[25].caption, "HP80 Patent");
    EXPECT_FALSE(types[22].visible);
    EXPECT_TRUE(types[15].checked);
    EXPECT_TRUE(findMenuEntry(menu, {"Options", "Sound"})->checked == s.sound);
    EXPECT_FALSE(findMenuEntry(menu, {"Options", "HP-01 Display ON"})->visible);
    EXPECT_FALSE(findMenuEntry(menu, {"Printer"})->visible);
    EXPECT_TRUE(findMenuEntry(menu, {"For The Inquisitive..."})->visible);
    // Debugger-only entries stay disabled outside the debugger view.
    EXPECT_FALSE(findMenuEntry(menu, {"ROM Capture"})->enabled);
    EXPECT_FALSE(findMenuEntry(menu, {"Owners Handbook"})->enabled);

    // Low battery: turbo unticked and disabled. The debugger view flips the two entries.
    s.lowBattery = true;
    // Low battery disables Turbo Mode, and the debugger view swaps which of the two entries is
    // enabled.
    s.debugView = true;
    menu = buildPopupMenu(s);
    EXPECT_FALSE(findMenuEntry(menu, {"Options", "Turbo Mode"})->enabled);
    EXPECT_FALSE(findMenuEntry(menu, {"For The Inquisitive..."})->enabled);
    EXPECT_TRUE(findMenuEntry(menu, {"ROM Capture"})->enabled);

    // The HP-67: its own entries; Program Notes' Edit only in Step.
    s.calcType = 22;
    // For the HP-67, cm67 0 checks Off, and Program Notes' Edit stays disabled while the notes are
    // disabled.
    s.cm67 = 0;
    menu = buildPopupMenu(s);
    EXPECT_TRUE(findMenuEntry(menu, {"67 Continuous Memory"})->visible);
    EXPECT_TRUE(findMenuEntry(menu, {"67 Continuous Memory", "Off"})->checked);
    EXPECT_FALSE(findMenuEntry(menu, {"67 Continuous Memory", "On"})->checked);
    EXPECT_TRUE(findMenuEntry(menu, {"Options", "67 Extra Memory"})->visible);
    EXPECT_TRUE(findMenuEntry(menu, {"Program", "Card"})->visible);
    EXPECT_FALSE(findMenuEntry(menu, {"Program Notes", "Edit"})->enabled);
    EXPECT_TRUE(findMenuEntry(menu, {"Program Notes", "Disabled"})->checked);
}

TEST(MessageChannel, FramesAreTakenWholeAndOversizedOnesRefused) {
    std::string wire = encodeChannelMessage({7, "abc"}) + encodeChannelMessage({9, ""});
    // Nine bytes are too short for a whole frame. takeChannelMessage returns false without setting
    // bad and without taking anything.
    std::string partial = wire.substr(0, 9);
    ChannelMessage m;
    bool bad = false;
    EXPECT_FALSE(takeChannelMessage(partial, m, bad));
    EXPECT_FALSE(bad);
    // Each frame taken is removed from the front of the buffer, so after the second one the buffer
    // is empty.
    ASSERT_TRUE(takeChannelMessage(wire, m, bad));
    EXPECT_EQ(m.tag, 7u);
    EXPECT_EQ(m.payload, "abc");
    ASSERT_TRUE(takeChannelMessage(wire, m, bad));
    EXPECT_EQ(m.tag, 9u);
    EXPECT_TRUE(wire.empty());

    // takeChannelMessage refuses this header and sets bad, and a listener then aborts the
    // connection.
    std::string huge("\x01\x00\x00\x00\xff\xff\xff\xff", 8);
    EXPECT_FALSE(takeChannelMessage(huge, m, bad));
    EXPECT_TRUE(bad);
}

}  // namespace

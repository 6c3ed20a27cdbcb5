// Start-up, model switch and close of the application owner, headless: the messages,
// the fallback model, the failure rule, the order of the steps and the files written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CalculatorApp.h"
#include "core/KeyGeometry.h"
#include "files/Settings.h"
#include "files/TextList.h"
#include "platform/HeadlessPlatform.h"
#include "support/AppFolder.h"
#include "support/TempFolder.h"

using namespace orv;
using orv::test::TempFolder;

namespace {

// Records the order in which the application calls the hooks of other areas.
class RecordingFeatures : public AppFeatures {
public:
    explicit RecordingFeatures(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {}
    std::vector<std::string> calls;
    Answer programAnswer = Answer::No;

    Answer askSaveProgram(Machine&) override { return note("askSaveProgram"), programAnswer; }
    Answer askSaveSource(Machine&) override { return note("askSaveSource"), Answer::No; }
    bool sourceModifiedOrAssembled(const Machine&) const override { return false; }
    void closeProgramLog(Machine&) override { note("closeProgramLog"); }
    void writeSwitchState(Machine&) override {
        // The settings file is written before the switch-state file on close.
        note(fileExists(settingsPath_) ? "writeSwitchState(settings written)" : "writeSwitchState");
    }
    void resetPerModelState(Machine&) override { note("resetPerModelState"); }
    std::string readTranslationFile(Machine&, int) override { return note("readTranslationFile"), std::string(); }
    void readContinuousMemory(Machine&) override { note("readContinuousMemory"); }
    void readSwitchState(Machine&) override { note("readSwitchState"); }
    void loadProgramLetters(Machine&) override { note("loadProgramLetters"); }
    void loadInstructionSummary(Machine&) override { note("loadInstructionSummary"); }
    void saveProgramLog(Machine&) override { note("saveProgramLog"); }

private:
    void note(const char* what) { calls.emplace_back(what); }
    std::string settingsPath_;
};

class AppStart : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::dataKitHas({15})) GTEST_SKIP() << "data kit without OCM.dat, hpravelsws.dll or tov35.dll";
    }
    // A folder with the HP-35 pair, and the application on it.
    void makeHp35Folder() {
        ASSERT_TRUE(test::copyDataKit(dir_.path(), {15}));
        ASSERT_TRUE(test::writeHp35Model(dir_.path()));
    }
    CalculatorApp& start() {
        app_.reset();
        app_ = std::make_unique<CalculatorApp>(dir_.path(), host_.platform(), view_, &features_);
        app_->setRealPauses(false);
        app_->firstActivation();
        return *app_;
    }
    TextList settingsFile() {
        TextList list;
        readTextList(dir_.file(kSettingsFileName), list);
        return list;
    }

    TempFolder dir_;
    HeadlessPlatform host_;
    HeadlessAppView view_;
    RecordingFeatures features_{dir_.file(kSettingsFileName)};
    std::unique_ptr<CalculatorApp> app_;
};

TEST_F(AppStart, FirstStartWithoutSettingsRunsTheHp35WithTheDefaults) {
    makeHp35Folder();
    CalculatorApp& app = start();
    ASSERT_TRUE(app.modelLoaded()) << (host_.dialogs.messages.empty() ? "" : host_.dialogs.messages[0]);
    EXPECT_TRUE(host_.dialogs.messages.empty());
    EXPECT_EQ(view_.caption, "Orvenbeck");
    EXPECT_EQ(app.machine().iCalcType, 15);
    EXPECT_TRUE(app.machine().bAssembled);
    EXPECT_EQ(view_.width, 268);
    EXPECT_EQ(view_.height, 514);

    const TSettings& s = app.settings();
    EXPECT_TRUE(s.bSound);
    EXPECT_TRUE(s.bStandardDisplay);
    EXPECT_FALSE(s.bNotesEnabled);
    EXPECT_FALSE(s.bTurbo);
    EXPECT_EQ(s.iTuner, 55);
    EXPECT_EQ(s.iSlowPosition, 8);
    EXPECT_EQ(s.iHeadLongMove, 47);
    EXPECT_EQ(s.iHeadShortMove, 24);
    EXPECT_EQ(s.i67ContinuousMemory, -1);
    EXPECT_EQ(app.machine().display.penColor, 255);

    // The power request left by start-up: off, as the (absent) settings say.
    EXPECT_TRUE(host_.timers.active(kTimerRequest));
    host_.timers.drain(50);
    EXPECT_FALSE(app.machine().cpu.bPowerOn);
    app.menuCommand(MenuCommand::CopyDisplay);
    EXPECT_EQ(host_.clipboard.contents, "???");

    app.requestClose();
    EXPECT_TRUE(app.closed());
    EXPECT_EQ(view_.closes, 1);
    const TextList written = settingsFile();
    ASSERT_EQ(written.size(), 20u);   // 000..018 without 012, 020, 021
    EXPECT_EQ(written[0], "0000");
    EXPECT_EQ(written[5], "00515");
    EXPECT_EQ(written[6], "0068");
    EXPECT_EQ(written[7], "007-1");
    EXPECT_EQ(written[16], "017-1");
    EXPECT_EQ(written[18], "0200");
    EXPECT_EQ(written[19], "021255");
}

TEST_F(AppStart, SettingsNamingAMissingModuleStartTheFallback) {
    makeHp35Folder();
    ASSERT_TRUE(writeTextList(dir_.file(kSettingsFileName), {"00522", "007false", "021x", "002fast"}));
    CalculatorApp& app = start();
    ASSERT_TRUE(app.modelLoaded()) << (host_.dialogs.messages.empty() ? "" : host_.dialogs.messages[0]);
    // HP-35 Red Dot comes first in the fallback order and shares the HP-35 module.
    EXPECT_EQ(app.machine().iCalcType, 14);
    EXPECT_FALSE(app.settings().bSound);
    EXPECT_EQ(app.settings().iPenColor, 255);
    EXPECT_EQ(app.settings().iTuner, 55);
    const auto menu = app.menu();
    EXPECT_FALSE(findMenuEntry(menu, {"Calculator Type", "HP67"})->visible);
    EXPECT_TRUE(findMenuEntry(menu, {"Calculator Type", "HP35 Red Dot"})->checked);
}

TEST_F(AppStart, StartFailuresShowTheirMessageAndCloseWithoutTouchingTheSettings) {
    const TextList userSettings{"00510", "007-1"};
    ASSERT_TRUE(writeTextList(dir_.file(kSettingsFileName), userSettings));

    // No instruction file.
    start();
    ASSERT_EQ(host_.dialogs.messages, std::vector<std::string>{"ERROR: Invalid instruction file"});
    EXPECT_TRUE(app_->closed());
    EXPECT_TRUE(app_->forcedClose());
    EXPECT_EQ(view_.closes, 1);
    EXPECT_EQ(settingsFile(), userSettings);

    // An instruction file but no module.
    ASSERT_TRUE(test::copyDataKit(dir_.path(), {}));
    host_.dialogs.messages.clear();
    start();
    ASSERT_EQ(host_.dialogs.messages, std::vector<std::string>{"ERROR: No calculator modules found"});
    EXPECT_TRUE(app_->closed());
    EXPECT_EQ(settingsFile(), userSettings);
}

TEST_F(AppStart, BrokenCalculatorDataFileClosesAndRecordsTheFallback) {
    makeHp35Folder();
    ASSERT_TRUE(writeTextList(dir_.file("dsplab.dat"), {"<35>", "000 not a record"}));
    ASSERT_TRUE(writeTextList(dir_.file(kSettingsFileName), {"00515"}));
    CalculatorApp& app = start();
    EXPECT_FALSE(app.modelLoaded());
    ASSERT_EQ(host_.dialogs.messages, std::vector<std::string>{"ERROR: failed to load calculator data file"});
    EXPECT_TRUE(app.closed());
    const TextList written = settingsFile();
    ASSERT_GT(written.size(), 5u);
    EXPECT_EQ(written[5], "00514");
}

TEST_F(AppStart, MissingPicturesAndMicrocodeGiveTheirMessages) {
    struct Case {
        const char* removed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Clas.dat", "PNG: Clas"},
        {"cal35.pfl", "ERROR: Failed to load microcode file for HP-35"},
        {"hpravelsws.dll", "ERROR: Failed to load program data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        makeHp35Folder();
        std::filesystem::remove(dir_.file(c.removed));
        std::filesystem::remove(dir_.file(kSettingsFileName));   // the last failure recorded the fallback
        host_.dialogs.messages.clear();
        start();
        ASSERT_EQ(host_.dialogs.messages.size(), 1u);
        EXPECT_EQ(host_.dialogs.messages[0], c.message);
        EXPECT_TRUE(app_->closed());
    }
}

TEST_F(AppStart, ModelSwitchAndCloseCallTheirStepsInOrder) {
    makeHp35Folder();
    CalculatorApp& app = start();
    ASSERT_TRUE(app.modelLoaded());
    host_.timers.drain(50);
    features_.calls.clear();

    app.chooseModel(15);   // the current model again: a full switch
    EXPECT_TRUE(host_.timers.active(kTimerRequest));
    host_.timers.drain(50);
    EXPECT_EQ(features_.calls, (std::vector<std::string>{
                                   "writeSwitchState", "closeProgramLog", "askSaveProgram", "askSaveSource",
                                   "resetPerModelState", "readTranslationFile", "readContinuousMemory",
                                   "readSwitchState", "loadProgramLetters",
                                   "saveProgramLog"}));   // the power-off request that follows the switch

    // Cancelling the save question abandons the switch.
    features_.calls.clear();
    features_.programAnswer = Answer::Cancel;
    app.chooseModel(14);
    host_.timers.drain(50);
    EXPECT_EQ(app.machine().iCalcType, 15);
    EXPECT_EQ(std::count(features_.calls.begin(), features_.calls.end(), "readTranslationFile"), 0);

    features_.calls.clear();
    app.requestClose();
    EXPECT_EQ(features_.calls, (std::vector<std::string>{"saveProgramLog", "writeSwitchState(settings written)"}));
}

TEST_F(AppStart, KeysPressWithTheMouseAndSwitchesClick) {
    makeHp35Folder();
    CalculatorApp& app = start();
    ASSERT_TRUE(app.modelLoaded());
    host_.timers.drain(50);
    Machine& m = app.machine();

    // The power switch: ON click powers on.
    const auto& d = m.model.desc;
    // The far corner of the ON picture, clear of the OFF picture beside it.
    const int onX = d.iOnSwLeft + app.pictures().onSwitch.width() - 1;
    const int onY = d.iOnSwTop + app.pictures().onSwitch.height() - 1;
    EXPECT_EQ(app.hintAt(onX, onY), "Click turns ON");
    app.mouseDown(onX, onY, true);
    host_.timers.fire(kTimerRequest);
    EXPECT_TRUE(m.cpu.bPowerOn);
    EXPECT_EQ(m.run.iRunMode, kModeRun);

    // Key 0 by its rectangle (default geometry: calculator-picture coordinates).
    const KeyRect r = keyRects(keyGeometryFor(15, d.iKeyLayout))[0];
    app.mouseDown((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
    EXPECT_EQ(m.keys.iKeyPress, 0);
    EXPECT_TRUE(m.keys.pressed.visible());
    // A quick tap: the release waits until the microcode has had two run slices, so
    // the key is not lost when press and release arrive together.
    app.mouseUp(true, false);
    EXPECT_EQ(m.keys.iKeyPress, 0);
    host_.timers.fire(kTimerRunSlice);
    EXPECT_EQ(m.keys.iKeyPress, 0);
    host_.timers.fire(kTimerRunSlice);
    EXPECT_EQ(m.keys.iKeyPress, -1);
    EXPECT_FALSE(m.keys.pressed.visible());

    // Held long enough, the release is immediate; a new press first ends a pending release.
    app.mouseDown((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
    host_.timers.fire(kTimerRunSlice);
    host_.timers.fire(kTimerRunSlice);
    app.mouseUp(true, false);
    EXPECT_EQ(m.keys.iKeyPress, -1);
    app.mouseDown((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
    app.mouseUp(true, false);
    const KeyRect r1 = keyRects(keyGeometryFor(15, d.iKeyLayout))[1];
    app.mouseDown((r1.left + r1.right) / 2, (r1.top + r1.bottom) / 2, true);
    EXPECT_EQ(m.keys.iKeyPress, 1);
    host_.timers.drain(50);

    // Ctrl+P powers off; F2 on key up closes.
    app.keyDown(0x50, true);
    host_.timers.drain(50);
    EXPECT_FALSE(m.cpu.bPowerOn);
    app.keyUp(0x71);
    EXPECT_TRUE(app.closed());
}

TEST_F(AppStart, EveryMenuModelSwitchesAndBack) {
    if (!test::dataKitComplete()) GTEST_SKIP() << "data kit incomplete in " << ORV_BIN_DIR;
    app_ = std::make_unique<CalculatorApp>(ORV_BIN_DIR, host_.platform(), view_, &features_);
    app_->setRealPauses(false);
    // Settings are written to the program folder at close; keep the data kit's copy.
    const std::string settingsPath = std::string(ORV_BIN_DIR) + "/" + kSettingsFileName;
    std::string saved;
    const bool hadSettings = readFileBytes(settingsPath, saved);
    app_->firstActivation();
    ASSERT_TRUE(app_->modelLoaded()) << (host_.dialogs.messages.empty() ? "" : host_.dialogs.messages[0]);
    const int first = app_->machine().iCalcType;
    for (int t = 0; t < kMenuTypeCount; ++t) {
        SCOPED_TRACE(t);
        app_->chooseModel(t);
        host_.timers.drain(200);   // the HP-01 runs: the switch then waits for the next Run slice
        ASSERT_TRUE(app_->modelLoaded()) << (host_.dialogs.messages.empty() ? "" : host_.dialogs.messages.back());
        EXPECT_EQ(app_->machine().iCalcType, t);
        EXPECT_TRUE(app_->machine().bAssembled);
        EXPECT_FALSE(app_->picture().empty());
    }
    app_->chooseModel(first);
    host_.timers.drain(200);
    EXPECT_EQ(app_->machine().iCalcType, first);
    EXPECT_TRUE(host_.dialogs.messages.empty());
    app_.reset();
    if (hadSettings) writeFileAtomic(settingsPath, saved);
}

}  // namespace

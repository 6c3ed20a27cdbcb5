// The mode and print switches through the application, as a user meets them: a click on
// each position of every model's switch moves the switch there, plays its click, shows
// the knob there on the calculator picture and names the position in its hint.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/CalculatorApp.h"
#include "display/SwitchKnobs.h"
#include "files/Settings.h"
#include "models/Catalogue.h"
#include "platform/HeadlessPlatform.h"
#include "support/AppFolder.h"
#include "support/TempFolder.h"

using namespace orv;

namespace {

// The data files of the program folder, so that the state and settings files written
// on the way land in a folder of the test's own.
bool copyDataFiles(const std::string& to) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ORV_BIN_DIR, ec)) {
        const std::string name = e.path().filename().string();
        // Not the programs, nor the settings of whoever ran the program there last.
        if (!e.is_regular_file() || name.rfind("orvenbeck", 0) == 0 || name == kSettingsFileName) continue;
        std::filesystem::copy_file(e.path(), std::filesystem::path(to) / name, ec);
        if (ec) return false;
    }
    return !ec;
}

bool light(Rgb c) { return ((c >> 16) & 255) > 100 && ((c >> 8) & 255) > 100; }

TEST(SwitchClicks, EveryPositionOfEveryModelsSwitches) {
    if (!test::dataKitComplete()) GTEST_SKIP() << "data kit incomplete in " << ORV_BIN_DIR;
    test::TempFolder dir;
    ASSERT_TRUE(copyDataFiles(dir.path()));
    HeadlessPlatform host;
    HeadlessAppView view;
    CalculatorApp app(dir.path(), host.platform(), view);
    app.setRealPauses(false);
    app.firstActivation();
    ASSERT_TRUE(app.modelLoaded());
    for (int type = 0; type < kMenuTypeCount; ++type) {
        const auto bars = switchBars(type);
        if (bars.empty()) continue;
        SCOPED_TRACE(type);
        app.chooseModel(type);
        host.timers.drain(200);
        ASSERT_TRUE(app.modelLoaded());
        ASSERT_EQ(app.machine().iCalcType, type);
        for (const SwitchBar& bar : bars) {
            // From the far end back to the first, so that every click moves the knob.
            for (auto p = bar.places.rbegin(); p != bar.places.rend(); ++p) {
                SCOPED_TRACE(p->label);
                const int x = (p->clickArea.left + p->clickArea.right) / 2;
                const int y = (p->clickArea.top + p->clickArea.bottom) / 2;
                EXPECT_NE(app.hintAt(x, y), "");
                const int before = bar.kind == SwitchKind::Print ? app.machine().cpu.iPrintMode : app.machine().cpu.iSwitchPos;
                host.sound.played.clear();
                app.mouseDown(x, y, true);
                app.mouseUp(true, false);
                host.timers.drain(50);
                const int now = bar.kind == SwitchKind::Print ? app.machine().cpu.iPrintMode : app.machine().cpu.iSwitchPos;
                EXPECT_EQ(now, p->value);
                if (before != p->value) {
                    EXPECT_FALSE(host.sound.played.empty()) << "no click heard";
                }
                const Canvas& pic = app.picture();
                for (const SwitchPlace& q : bar.places) {
                    const Rgb c = pic.pixel((q.knob.left + q.knob.right) / 2 - 1, (q.knob.top + q.knob.bottom) / 2);
                    EXPECT_EQ(light(c), q.value == p->value) << "knob at " << q.label;
                }
            }
        }
    }
}

}  // namespace

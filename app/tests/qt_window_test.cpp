// The real calculator window on the offscreen platform: starts on a copy of the data
// kit, powers on, clicks a key by its rectangle and reads the display back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <filesystem>

#include "app/CalculatorApp.h"
#include "app/qt/CalculatorWindow.h"
#include "core/KeyGeometry.h"
#include "display/DisplayText.h"

#include <algorithm>
#include "platform/qt/QtPlatform.h"

namespace fs = std::filesystem;
using namespace orv;

namespace {

// True only when all five listed files are in the folder; the test skips rather than fails when
// any of them is missing.
bool kitUsable(const fs::path& kit) {
    return fs::exists(kit / "OCM.dat") && fs::exists(kit / "tov35.dll") && fs::exists(kit / "dsplab.dat") &&
           fs::exists(kit / "cal35.pfl") && fs::exists(kit / "Clas.dat");
}

// Lets the window's timers run for `ms` or until `done` holds.
template <typename Done>
bool runEventsUntil(int ms, Done done) {
    // Pumps events in slices of at most 10 ms and tests `done` after each slice. The last line
    // calls `done()` again, so a condition met on the final slice still counts. With an
    // always-false predicate this becomes a plain timed wait.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done()) return true;
    }
    return done();
}

void press(QWidget& w, QPoint p, Qt::MouseButton button) {
    // The held-buttons state equals the pressed button. sendEvent delivers synchronously, so the
    // window's handler has run when this returns and the caller can check the key state without
    // pumping events.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(p), w.mapToGlobal(QPointF(p)), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

void release(QWidget& w, QPoint p, Qt::MouseButton button) {
    // A release carries the button itself but Qt::NoButton as the held set, since nothing is down
    // afterwards.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), w.mapToGlobal(QPointF(p)), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
}

TEST(QtWindow, ClicksAKeyAndTheDisplayAnswers) {
    const fs::path kit(ORV_BIN_DIR);
    if (!kitUsable(kit)) GTEST_SKIP() << "data kit incomplete in " << kit;
    // The folder name carries the process id so that parallel runs do not share it. Anything left
    // from an earlier run with the same id is removed first.
    const fs::path dir = fs::temp_directory_path() / ("orv_qt_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(kit)) {
        const std::string name = entry.path().filename().string();
        // Copies every regular file except those whose names begin with "orvenbeck" and the
        // settings file, so the app starts without settings. rfind at position 0 tests only for
        // the prefix. The check after the window closes relies on this.
        if (entry.is_regular_file() && name.rfind("orvenbeck", 0) != 0 && name != kSettingsFileName)
            fs::copy_file(entry.path(), dir / name);
    }

    // Must be set before QApplication is built, because the platform plugin is chosen during its
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv stay in this frame for the whole life of the application object, which keeps
    // references to them.
    int argc = 1;
    char name[] = "test_qt_window";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    {
        // The platform, window and app live in this inner scope, so they are destroyed before the
        // settings file is checked and the folder is removed.
        QtPlatform platform(dir.string());
        CalculatorWindow window;
        platform.dialogs.setParent(&window);
        CalculatorApp app(dir.string(), platform.platform(), window);
        window.setApp(&app);
        window.show();
        app.firstActivation();
        ASSERT_TRUE(app.modelLoaded());
        EXPECT_EQ(app.machine().iCalcType, 15);
        EXPECT_EQ(window.width(), app.pictureWidth());

        app.menuCommand(MenuCommand::TurboMode);
        // Start-up's own power request (off: no settings yet) is carried out first.
        runEventsUntil(200, [] { return false; });
        app.togglePower();
        Machine& m = app.machine();
        ASSERT_TRUE(runEventsUntil(3000, [&] { return m.cpu.bPowerOn && displayText(m) != "???"; }));
        // Runs another 300 ms before the text is kept as the baseline that the key press must
        // change.
        runEventsUntil(300, [] { return false; });
        const std::string before = displayText(m);

        const auto& d = m.model.desc;
        // A digit key changes the display whatever the microcode does with it.
        const auto legend = std::find(m.model.aKeyLegends.begin(), m.model.aKeyLegends.end(), "7");
        ASSERT_NE(legend, m.model.aKeyLegends.end());
        // The legend's index is the key number. It picks the rectangle from the type-15 geometry
        // for this layout, and it is the value iKeyPress must hold.
        const int key = static_cast<int>(legend - m.model.aKeyLegends.begin());
        const KeyRect r = keyRects(keyGeometryFor(15, d.iKeyLayout))[static_cast<size_t>(key)];
        // The centre comes from integer halving; for example, left 10 and right 51 give x 30.
        const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        press(window, centre, Qt::LeftButton);
        // Checked before any event pumping, so the press handler must have recorded the key by
        // itself.
        EXPECT_EQ(m.keys.iKeyPress, key);
        EXPECT_TRUE(runEventsUntil(3000, [&] { return displayText(m) != before; }))
            << "display stayed " << before;
        release(window, centre, Qt::LeftButton);
        // After the release is delivered, -1 means that no key is held.
        EXPECT_EQ(m.keys.iKeyPress, -1);

        // The picture the window paints carries the display.
        EXPECT_EQ(app.picture().width(), window.width());
        app.requestClose();
        EXPECT_TRUE(app.closed());
    }
    // The app has written a settings file by the end of the run, although none was copied in.
    EXPECT_TRUE(fs::exists(dir / kSettingsFileName));
    fs::remove_all(dir);
}

}  // namespace

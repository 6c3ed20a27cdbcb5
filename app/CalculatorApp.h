#pragma once
// The application owner: the machine, the executor, the run control, the pictures,
// the settings and the platform. It performs start-up, model switch and close in
// their order, runs the deferred commands through the run control, and turns the
// window's mouse, key and menu events into machine inputs and requests.
#include <memory>
#include <string>
#include <vector>

#include "app/AppFeatures.h"
#include "app/AppView.h"
#include "app/FallbackModel.h"
#include "app/ModelPictures.h"
#include "app/PopupMenu.h"
#include "app/SwitchLayout.h"
#include "core/Executor.h"
#include "core/PanelServices.h"
#include "core/Machine.h"
#include "core/RunControl.h"
#include "core/RunHost.h"
#include "files/Settings.h"
#include "platform/Platform.h"

namespace orv {

inline constexpr const char* kProgramTitle = "Orvenbeck";
inline constexpr int kInitialPictureWidth = 268;
inline constexpr int kInitialPictureHeight = 514;

class CalculatorApp : public RunHost {
public:
    // `folder` is the program folder; `features` may be null (every hook does nothing).
    CalculatorApp(std::string folder, Platform platform, AppView& view, AppFeatures* features = nullptr);
    ~CalculatorApp() override;
    CalculatorApp(const CalculatorApp&) = delete;
    CalculatorApp& operator=(const CalculatorApp&) = delete;

    // ---- Life cycle ----
    // The first activation of the window: instruction file, modules, settings, model
    // switch, power. Runs once; later calls do nothing.
    void firstActivation();
    // Choosing a model from the menu: posts the deferred model switch.
    void chooseModel(int type);
    void restoreOriginalCode();       // "Restore original code and reset"
    void resetAndInitialize();        // "Reset and initialize calculator", "Battery Reset"
    // The close query: true when the window may close now.
    bool closeQuery();
    // The close sequence: writes the settings and state files in order. Runs once.
    void onClose();
    // F2 and "Close    (F2)": the query, then the close sequence and the window.
    void requestClose();
    bool closed() const { return closed_; }
    bool forcedClose() const { return m_.run.iRunMode == -1; }
    bool modelLoaded() const { return modelLoaded_; }

    // ---- Timers (the platform calls this for every timer due) ----
    void onTimer(int id);

    // ---- Input, in calculator-picture coordinates ----
    void mouseDown(int x, int y, bool leftButton);
    void mouseUp(bool leftButton, bool dragged);
    void mouseMove(int x, int y);
    void mouseLeave();
    // Windows virtual-key codes.
    void keyDown(int virtualKey, bool ctrl);
    void keyUp(int virtualKey);
    void togglePower();               // Ctrl+P
    // The switch-position hint under a point, empty elsewhere.
    std::string hintAt(int x, int y) const;
    // Where the key-legend label goes (its top; the window centres it under the display).
    int legendTop() const;
    const std::string& legend() const { return m_.keys.sLegend; }

    // ---- Menu ----
    std::vector<MenuEntry> menu() const;
    void menuOpened();
    void menuCommand(MenuCommand command, int arg = -1);
    void setPenColour(WinColor colour);   // confirmed "Display LED Color"

    // ---- Picture ----
    // The composed calculator picture (recomposed when something changed).
    const Canvas& picture();
    int pictureWidth() const;
    int pictureHeight() const;

    // ---- State ----
    Machine& machine() { return m_; }
    const Machine& machine() const { return m_; }
    RunControl& runControl() { return rc_; }
    TSettings& settings() { return settings_; }
    const ModuleSet& modules() const { return modules_; }
    const std::string& folder() const { return folder_; }
    const ModelPictures& pictures() const { return pictures_; }
    int moduleCount() const;

    // ---- RunHost ----
    void showMessage(const std::string& text) override;
    void redrawDisplay() override;
    void refreshDebugger() override {}
    void updateControls() override;
    void runModeChanged(int) override {}
    void showSourceLine(int) override {}
    void copyTraceToClipboard(const std::string& text) override;
    void startRequestTimer() override;
    bool requestTimerPending() const override;
    void startSlowTimer(int intervalMs) override;
    void stopSlowTimer() override;
    void scheduleRunSlice() override;
    void sleepMs(int ms) override;
    bool switchModel() override;
    bool reloadMicrocode() override;
    bool assembleSource() override;
    void closeApplication() override;
    void clearDisplayText() override;
    void saveProgramLog() override { features_->saveProgramLog(m_); }

    // Tests run without the 10 ms pauses.
    void setRealPauses(bool on) { realPauses_ = on; }

private:
    // Model switch steps (AppModelSwitch.cpp).
    bool performModelSwitch();
    void saveLeavingModel();
    void resetPerModelState();
    bool loadMicrocode();
    bool failSwitch(const std::string& text);
    void forceClose();
    // Settings in and out (AppStartup.cpp).
    void applySettings();
    void gatherSettings();
    // Requests as the controls post them.
    void postDeferred(int bits);
    void applyKeyPress(const struct KeyPressResult& r);
    // A quick tap (press and release handled before any microcode ran) would be lost:
    // the release waits until the running microcode has had a couple of slices.
    void releaseOrDefer();
    void releaseHeldKey();
    void syncBlinkTimer();
    void markDirty();

    std::string folder_;
    Platform platform_;
    AppView& view_;
    AppFeatures defaultFeatures_;
    AppFeatures* features_;

    Machine m_;
    PanelServices panelServices_;   // status inputs, display-off, program letters
    Executor exec_;
    RunControl rc_;
    TSettings settings_;
    ModelPictures pictures_;
    std::vector<SwitchArea> switchAreas_;
    Canvas picture_;
    ModuleSet modules_{};

    bool bNew_ = true;
    bool modelLoaded_ = false;
    bool settingsRead_ = false;
    bool closed_ = false;
    static constexpr int kMinSlicesHeld = 2;
    int slicesSincePress_ = kMinSlicesHeld;
    bool releasePending_ = false;
    bool closing_ = false;
    bool dirty_ = true;
    bool realPauses_ = true;
    bool userSourceActive_ = false;
};

}  // namespace orv

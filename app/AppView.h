#pragma once
// What the application asks of its calculator window. The Qt window implements it;
// HeadlessAppView records the calls for tests.
#include <string>

namespace orv {

class AppView {
public:
    virtual ~AppView() = default;
    virtual void setCaption(const std::string& caption) = 0;
    // The calculator picture changed size (model switch): size the window to it and
    // place it at the bottom-right corner of the screen.
    virtual void placeWindow(int width, int height) = 0;
    // Something on the picture changed (display, pressed key, switches, legend).
    virtual void repaint() = 0;
    // The application closes; the window goes away without asking again.
    virtual void closeWindow() = 0;
};

class HeadlessAppView : public AppView {
public:
    std::string caption;
    int width = 0, height = 0;
    int placements = 0, repaints = 0, closes = 0;
    void setCaption(const std::string& c) override { caption = c; }
    void placeWindow(int w, int h) override {
        width = w;
        height = h;
        ++placements;
    }
    void repaint() override { ++repaints; }
    void closeWindow() override { ++closes; }
};

}  // namespace orv

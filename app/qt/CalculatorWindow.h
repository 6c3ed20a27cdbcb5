#pragma once
// The borderless calculator window: shows the composed calculator picture, passes
// mouse, keys and menu choices to the application owner, and can be dragged.
#include <QPoint>
#include <QWidget>

#include "app/AppView.h"

class QMenu;

namespace orv {

class CalculatorApp;
struct MenuEntry;

class CalculatorWindow : public QWidget, public AppView {
public:
    CalculatorWindow();
    void setApp(CalculatorApp* app) { app_ = app; }

    // AppView
    void setCaption(const std::string& caption) override;
    void placeWindow(int width, int height) override;
    void repaint() override;
    void closeWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addEntries(QMenu& menu, const std::vector<MenuEntry>& entries);
    void runMenuCommand(int command, int arg);

    CalculatorApp* app_ = nullptr;
    bool dragging_ = false;
    bool dragged_ = false;
    QPoint dragOffset_;
    bool closingByApp_ = false;
};

}  // namespace orv

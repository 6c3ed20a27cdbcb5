/*
 * Connects CalculatorApp to a Qt widget. It paints the application's composed picture and key
 * legend, and forwards mouse, keys and menu choices to the application. A press on an empty spot
 * drags the window. The menu is rebuilt from the application's MenuEntry tree each time it opens,
 * and each action captures its command and argument. Input and paint handlers do nothing until
 * setApp has been called.
 */
#include "app/qt/CalculatorWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "app/CalculatorApp.h"
#include "app/qt/ColourDialog.h"
#include "app/qt/VirtualKeys.h"

namespace orv {

CalculatorWindow::CalculatorWindow() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A starting size only; placeWindow later sets the size it is given.
    setFixedSize(kInitialPictureWidth, kInitialPictureHeight);
}

void CalculatorWindow::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void CalculatorWindow::placeWindow(int width, int height) {
    setFixedSize(width, height);
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // QRect's right() and bottom() are inclusive, hence the + 1. For example, an area 0..1919
        // wide and a width of 268 puts the left edge at 1652, flush with the screen's right edge.
        move(area.right() + 1 - width, area.bottom() + 1 - height);
    }
}

void CalculatorWindow::repaint() { update(); }

void CalculatorWindow::closeWindow() {
    // Set before the queued close, so closeEvent lets it through without calling closeQuery.
    closingByApp_ = true;
    // Out of the current handler: the application may be inside a timer or a request.
    QTimer::singleShot(0, this, [this] {
        close();
        QApplication::quit();
    });
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!app_) return;
    const Canvas& picture = app_->picture();
    // The QImage wraps the canvas pixels without copying them, with 32-bit ARGB pixels and a row
    // stride of width * 4. It is drawn at once, while `picture` is still alive.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
                       picture.width() * 4, QImage::Format_ARGB32);
    painter.drawImage(0, 0, image);

    const std::string& legend = app_->legend();
    if (!legend.empty()) {
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        const QString text = QString::fromLocal8Bit(legend.c_str());
        const int w = painter.fontMetrics().horizontalAdvance(text) + 8, h = painter.fontMetrics().height() + 2;
        // Centred horizontally at the application's legend top; the + 8 and + 2 pad the box around
        // the text.
        const QRect box((width() - w) / 2, app_->legendTop(), w, h);
        painter.fillRect(box, QColor(255, 255, 225));
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void CalculatorWindow::mousePressEvent(QMouseEvent* event) {
    if (!app_) return;
    const QPoint p = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    // Only the left and right buttons reach the application.
    if (event->button() == Qt::RightButton || left) app_->mouseDown(p.x(), p.y(), left);
    dragged_ = false;
    // A left press that found no key and no switch drags the window.
    dragging_ = left && app_->machine().keys.iKeyPress < 0 && app_->hintAt(p.x(), p.y()).empty();
    // The cursor's offset from the frame's top-left corner, so the move handler keeps the frame in
    // the same place under the cursor.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CalculatorWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!app_) return;
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        // Tells mouseUp that this press became a drag rather than a click.
        dragged_ = true;
        move(event->globalPosition().toPoint() - dragOffset_);
        return;
    }
    const QPoint p = event->position().toPoint();
    app_->mouseMove(p.x(), p.y());
    const QString hint = QString::fromStdString(app_->hintAt(p.x(), p.y()));
    // The tooltip is only replaced when the hint changes, not on every move.
    if (hint != toolTip()) setToolTip(hint);
}

void CalculatorWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!app_) return;
    app_->mouseUp(event->button() == Qt::LeftButton, dragged_);
    dragging_ = dragged_ = false;
}

void CalculatorWindow::leaveEvent(QEvent*) {
    if (app_) app_->mouseLeave();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    // Auto-repeats are dropped, so a held key gives one keyDown and one keyUp.
    if (!app_ || event->isAutoRepeat()) return;
    const int vk = virtualKeyOf(*event);
    if (vk) app_->keyDown(vk, event->modifiers() & Qt::ControlModifier);
}

void CalculatorWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!app_ || event->isAutoRepeat()) return;
    const int vk = virtualKeyOf(*event);
    if (vk) app_->keyUp(vk);
}

void CalculatorWindow::addEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        // Hidden entries are skipped together with their children.
        if (!e.visible) continue;
        if (e.separator()) {
            menu.addSeparator();
            continue;
        }
        const QString caption = QString::fromStdString(e.caption);
        if (!e.children.empty()) {
            // A submenu's enable flag greys out the whole submenu, whatever its children say.
            QMenu* sub = menu.addMenu(caption);
            sub->setEnabled(e.enabled);
            addEntries(*sub, e.children);
            continue;
        }
        QAction* action = menu.addAction(caption);
        action->setEnabled(e.enabled);
        // Only ticked entries are made checkable, so unticked ones show no tick box at all.
        action->setCheckable(e.checked);
        action->setChecked(e.checked);
        const int command = static_cast<int>(e.command), arg = e.arg;
        // The command and argument are captured by value, so the lambda does not depend on the
        // entry vector.
        connect(action, &QAction::triggered, this, [this, command, arg] { runMenuCommand(command, arg); });
    }
}

void CalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!app_) return;
    // Called before app_->menu() is read for this menu.
    app_->menuOpened();
    QMenu menu(this);
    addEntries(menu, app_->menu());
    // Blocks until the menu closes; a chosen action's triggered signal runs runMenuCommand during
    // this call.
    menu.exec(event->globalPos());
}

void CalculatorWindow::runMenuCommand(int command, int arg) {
    const auto c = static_cast<MenuCommand>(command);
    // The LED colour is chosen with a Qt dialog here, and the pen colour changes only when the
    // dialog is confirmed.
    if (c == MenuCommand::DisplayLedColor) {
        WinColor colour = 0;
        if (chooseLedColour(app_->machine().display.penColor, this, colour)) app_->setPenColour(colour);
        return;
    }
    app_->menuCommand(c, arg);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Closes started by closeWindow, or after the application has closed, go through without
    // asking.
    if (!app_ || closingByApp_ || app_->closed()) {
        event->accept();
        return;
    }
    // closeQuery can refuse the close; onClose runs only when the close goes ahead.
    if (!app_->closeQuery()) {
        event->ignore();
        return;
    }
    app_->onClose();
    event->accept();
}

}  // namespace orv

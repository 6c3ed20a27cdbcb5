/*
 * Offers four LED colours as rows of a swatch and a radio button, and returns the one selected.
 * The radio matching the current colour is pre-checked through DisplayColourChoice.
 * chooseLedColour runs the dialog modally and writes the choice only when OK is pressed.
 */
#include "app/qt/ColourDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "display/DisplayColour.h"

namespace orv {

namespace {
// WinColor keeps red in the low byte, then green, then blue; for example, 0x0000FF becomes pure
// red.
QColor qColourOf(WinColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
const char* const kNames[kSwatchCount] = {"Red", "Yellow", "Green", "Orange"};
}  // namespace

ColourDialog::ColourDialog(WinColor current, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Display LED Color");
    auto* grid = new QGridLayout(this);
    const DisplayColourChoice choice(current);
    for (int i = 0; i < kSwatchCount; ++i) {
        auto* swatch = new QFrame(this);
        swatch->setFixedSize(40, 20);
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, qColourOf(kSwatchColours[i]));
        swatch->setPalette(p);
        // The radios are siblings under one parent, so Qt's auto-exclusive behaviour keeps at most
        // one checked.
        radios_[i] = new QRadioButton(kNames[i], this);
        radios_[i]->setChecked(i == choice.selected());
        grid->addWidget(swatch, i, 0);
        grid->addWidget(radios_[i], i, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setToolTip("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The buttons span both columns in the row below the last swatch.
    grid->addWidget(buttons, kSwatchCount, 0, 1, 2);
}

WinColor ColourDialog::chosen() const {
    for (int i = 0; i < kSwatchCount; ++i)
        if (radios_[i]->isChecked()) return kSwatchColours[i];
    // When no radio is checked, the first swatch's colour is returned.
    return kSwatchColours[0];
}

bool chooseLedColour(WinColor current, QWidget* parent, WinColor& out) {
    ColourDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    out = dialog.chosen();
    return true;
}

}  // namespace orv

#pragma once
// "Display LED Color": four colour swatches with radio buttons, OK and Cancel.
#include <QDialog>

#include "display/DisplayState.h"

class QRadioButton;

namespace orv {

class ColourDialog : public QDialog {
public:
    ColourDialog(WinColor current, QWidget* parent);
    // The chosen colour; call after exec() returned Accepted.
    WinColor chosen() const;

private:
    QRadioButton* radios_[4] = {};
};

// Shows the dialog; true and the colour in `out` when confirmed.
bool chooseLedColour(WinColor current, QWidget* parent, WinColor& out);

}  // namespace orv

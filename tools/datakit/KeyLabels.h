#pragma once
// What is printed on and around each key of a model's keyboard, in key-index order:
// the legend on the key, the shifted functions printed above it (the first shift
// colour) and below it or on its front (the second), and the key's colour.
#include <string>
#include <vector>

#include "display/Canvas.h"

namespace orv::datakit {

enum class KeyColour { Dark, Light, Blue, Gold, ShiftBlue, Grey, Brown };

struct KeyLabel {
    KeyColour colour = KeyColour::Dark;
    std::string legend;   // on the key
    std::string above;    // first shift function, printed above the key
    std::string below;    // second shift function, printed below the key
};

struct KeyboardLabels {
    Rgb aboveColour;
    Rgb belowColour;
    std::vector<KeyLabel> keys;
};

KeyboardLabels keyboardLabels(int type);

}  // namespace orv::datakit

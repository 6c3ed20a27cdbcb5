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

// The keys' legends as the calculator data file gives them (aKeyLegends, plain ASCII:
// "SQRT", "X<>Y", "ENTER" ...). Once set for a type, its keys carry these legends in
// the face's lettering, with the shifted functions and colours of the keyboard tables
// matched by legend, so that the face says what the key does.
void setDataFileLegends(int type, const std::vector<std::string>& legends);

KeyboardLabels keyboardLabels(int type);

// The face lettering of a plain legend ("SQRT" -> "√x"), and back.
std::string faceLegend(const std::string& plain, bool classic);
std::string plainLegend(const std::string& face);

}  // namespace orv::datakit

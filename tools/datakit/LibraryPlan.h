#pragma once
// Which resource libraries the data kit builds and which bitmaps each holds.
#include <string>
#include <vector>

namespace orv::datakit {

struct PlannedBitmap {
    std::string name;   // resource name, e.g. "HPF2" or "HP35HPO2"
    int type;           // calculator type the picture is drawn for
    std::string kind;   // picture kind handed to the drawing functions
    bool isSwitch;      // from the switch-picture library
};

struct PlannedLibrary {
    std::string fileName;   // "tov" + code + ".dll" or "hpravelsws.dll"
    std::vector<PlannedBitmap> bitmaps;
};

inline constexpr const char* kSwitchLibraryName = "hpravelsws.dll";

// One module per model code of the menu types (types sharing a code share it), then
// the switch-picture library.
std::vector<PlannedLibrary> plannedLibraries();

}  // namespace orv::datakit

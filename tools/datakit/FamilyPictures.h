#pragma once
// The family pictures: the calculator window around the face for each face family,
// with the display window; for the HP-10 and HP-19C also their keyboard.
#include <string>
#include <vector>

#include "display/Canvas.h"

namespace orv::datakit {

struct FamilyPicture {
    std::string family;   // "What", "Clas", ...; the file is family + ".dat"
    int type;             // a type of the family whose layout the picture follows
};

const std::vector<FamilyPicture>& familyPictures();
Canvas drawFamilyPicture(const std::string& family);

}  // namespace orv::datakit

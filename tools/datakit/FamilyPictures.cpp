/*
 * Maps each face family to one type of that family and draws the family picture as that type's
 * calculator scene with the face left off. An unknown family yields a default-constructed canvas.
 */
#include "FamilyPictures.h"

#include "CalculatorScene.h"

namespace orv::datakit {

const std::vector<FamilyPicture>& familyPictures() {
    static const std::vector<FamilyPicture> pictures = {
        {"What", 0}, {"Clas", 15}, {"Spic", 11}, {"Wstk", 5}, {"PWst", 2}, {"PMtn", 1},
    };
    return pictures;
}

Canvas drawFamilyPicture(const std::string& family) {
    for (const FamilyPicture& f : familyPictures())
        if (f.family == family) {
            SceneOptions o;
            o.withFace = false;
            return drawCalculator(f.type, o);
        }
    return {};
}

}  // namespace orv::datakit

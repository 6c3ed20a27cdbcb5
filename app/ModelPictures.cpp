/*
 * Loads a model's pictures into ModelPictures in two independent steps. loadModulePictures reads
 * the miniature, face and switch pictures from the model's module and the shared switch library.
 * loadFamilyPicture reads the scrambled family background and skips the read when that family is
 * already on the canvas. Both return an empty string on success, or a message saying which picture
 * failed.
 */
#include "app/ModelPictures.h"

#include "files/ScrambledPicture.h"
#include "models/Catalogue.h"
#include "platform/ResourceLibrary.h"

namespace orv {

namespace {
const char* const kProgramDataFailed = "ERROR: Failed to load program data file";
const char* const kImageFailed = "ERROR: Failed to load image file";
const char* const kSwitchLibrary = "hpravelsws.dll";
}  // namespace

std::string loadModulePictures(const std::string& folder, int type, ModelPictures& pictures) {
    ResourceLibrary module, switches;
    if (!module.load(folder + "/" + moduleFileName(type)) || !switches.load(folder + "/" + kSwitchLibrary))
        return kProgramDataFailed;

    const std::string where = folder + " " + calcModel(type).sCalcCode;
    ModelPictures loaded;
    if (!module.bitmap("HPM", loaded.mini)) return std::string(kImageFailed) + "1 " + where;
    // Types 1 and 2 skip the face and types 0 and 2 skip the switch pictures; for those, the moves
    // below overwrite the old canvases with the untouched default canvases of `loaded`.
    if (type != 1 && type != 2 && !module.bitmap(type == 14 ? "HPF2" : "HPF", loaded.face))
        return std::string(kImageFailed) + "2 " + where;
    if (type != 0 && type != 2) {
        // Switch bitmap names are "HP" + model number + HPO, HPN or HPP for the off, on and power
        // pictures, with a "2" appended for type 14.
        const std::string base = "HP" + modelNumber(type);
        const std::string suffix = type == 14 ? "2" : "";
        if (!switches.bitmap(base + "HPO" + suffix, loaded.offSwitch)) return std::string(kImageFailed) + "3x " + where;
        if (!switches.bitmap(base + "HPN" + suffix, loaded.onSwitch)) return std::string(kImageFailed) + "4 " + where;
        if (!switches.bitmap(base + "HPP" + suffix, loaded.powerSwitch)) return std::string(kImageFailed) + "5 " + where;
    }
    module.release();
    switches.release();

    pictures.mini = std::move(loaded.mini);
    pictures.face = std::move(loaded.face);
    pictures.offSwitch = std::move(loaded.offSwitch);
    pictures.onSwitch = std::move(loaded.onSwitch);
    pictures.powerSwitch = std::move(loaded.powerSwitch);
    return {};
}

std::string loadFamilyPicture(const std::string& folder, int type, ModelPictures& pictures) {
    const int index = faceFamilyIndex(type);
    // The family index is recorded only after a successful load, so a failed load is retried on
    // the next call instead of being taken as loaded.
    if (index == pictures.iOldImageIdx && !pictures.family.empty()) return {};
    std::string code = familyPictureFileName(type);
    code.resize(code.size() - 4);   // the family code without ".dat"
    Canvas family;
    if (!loadScrambledPicture(folder + "/" + familyPictureFileName(type), family)) return "PNG: " + code;
    pictures.family = std::move(family);
    pictures.iOldImageIdx = index;
    return {};
}

}  // namespace orv

#pragma once
// The display and hit commands need only a type's geometry: its description when the
// data file has it, else the catalogue's defaults (said on stderr).
#include <iostream>
#include <string>

#include "display/DisplayLayout.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"

namespace orv::cli {

inline TModelDescription descriptionOrDefaults(const char* command, const std::string& folder, int type) {
    TModelDescription d;
    if (loadModelDescription(folder, type, d) && parseModelRecord(type, d.desc)) return d;
    std::cerr << "orvenbeck-cli " << command << ": no usable description of type " << type << " in " << folder
              << " (" << calcDataFileName(type) << "); using the catalogue defaults\n";
    d = TModelDescription{};
    d.desc.iKeyLayout = defaultKeyLayout(type);
    return d;
}

}  // namespace orv::cli

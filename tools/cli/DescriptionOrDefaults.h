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

inline bool parseType(const std::string& text, int& type) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    type = std::stoi(text);
    return isValidCalcType(type);
}

}  // namespace orv::cli

#include "devtools/OpCodeLookup.h"

#include "files/TextList.h"

namespace orv {

OpCodeLookup::OpCodeLookup(const OpCodeTable& table) {
    first_.reserve(table.size() * 2);
    for (size_t i = 0; i < table.size(); ++i)
        first_.emplace(table[i].sOpText1, static_cast<int>(i));   // emplace keeps the first
}

int OpCodeLookup::find(std::string_view text) const {
    auto it = first_.find(text);
    return it == first_.end() ? -1 : it->second;
}

std::string machineWordText(const TopCodes& entry, int hexField) {
    std::string word = hexField >= 0 ? recordField(entry.sHexCode, hexField) : std::string();
    return word.empty() ? std::string("3FF") : word;
}

bool availableOnModel(const TopCodes& entry, std::string_view modelNumber) {
    if (entry.sModels == "AM") return true;
    for (size_t i = 0; i + 2 <= entry.sModels.size(); i += 2)
        if (std::string_view(entry.sModels).substr(i, 2) == modelNumber) return true;
    return false;
}

}  // namespace orv

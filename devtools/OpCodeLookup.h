#pragma once
// Finds instruction-table entries by their exact source text.
#include <string>
#include <string_view>
#include <unordered_map>

#include "models/OpCodes.h"

namespace orv {

class OpCodeLookup {
public:
    explicit OpCodeLookup(const OpCodeTable& table);

    // Index of the first entry whose sOpText1 equals text exactly; -1 when none.
    int find(std::string_view text) const;

private:
    std::unordered_map<std::string_view, int> first_;
};

// The machine word text of an entry for an opcode column: the column's "~"-terminated
// field, or "3FF" when it is missing or empty.
std::string machineWordText(const TopCodes& entry, int hexField);

// True when the entry's sModels is "AM" or one of its two-character pieces equals
// the model number ("01", "19", "29", ...).
bool availableOnModel(const TopCodes& entry, std::string_view modelNumber);

}  // namespace orv

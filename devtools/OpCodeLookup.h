#pragma once
// Finds instruction-table entries by their exact source text.
#include <string>
#include <string_view>
#include <unordered_map>

#include "models/OpCodes.h"

namespace orv {

// Holds views of the table's texts: the table must outlive the lookup.
class OpCodeLookup {
public:
    explicit OpCodeLookup(const OpCodeTable& table);

    // Index of the first entry whose sOpText1 equals text exactly; -1 when none.
    int find(std::string_view text) const;

private:
    std::unordered_map<std::string_view, int> first_;
};

}  // namespace orv

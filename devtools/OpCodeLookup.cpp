/*
 * Indexes every table text once at construction, so find is a single hash lookup. For duplicate
 * texts the lowest index wins, because emplace leaves an existing key alone.
 */
#include "devtools/OpCodeLookup.h"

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

}  // namespace orv

#pragma once
// One line of the assembled listing (asmCodeList).
#include <string>
#include <string_view>

namespace orv {

// "$" + address (4 hex digits) + " " + machine word (3 hex digits) + two spaces +
// label field (label with colon padded to 9) + code field. `text` is the source
// line as typed (or "no operation" for a filler word). Code with a "//" comment is
// normalised and padded to 24 characters before the comment; "then go to" lines are
// indented by four spaces.
std::string listingLine(int address, int machineWord, std::string_view text);

}  // namespace orv

#pragma once
// Reader of the instruction file "OCM.dat" into the instruction table, and the two
// questions every user of the table asks of an entry.
#include <string>

#include "files/TextList.h"
#include "models/OpCodes.h"

namespace orv {

// Reads the instruction file (a text-list file). False for a missing or unreadable
// file, an empty list, or an entry that fails its check; the table is then left as it
// was. `why`, when given, receives a short reason for the caller's own message.
bool readOpCodeFile(const std::string& path, OpCodeTable& table, std::string* why = nullptr);

// The same on lines already read: cleans them, fills one entry per remaining line and
// checks each entry with a text (op code valid, models non-empty and of even length).
bool parseOpCodeLines(TextList lines, OpCodeTable& table, std::string* why = nullptr);

// True when the entry's models are "AM" or one of its two-character pieces equals the
// two-digit model number ("01", "19", "29", ...).
bool opCodeAvailable(const TopCodes& entry, const std::string& modelNumber);

// The machine word text of column `hexField` (0 HP-01, 1 Classic, 2 Woodstock and
// Spice, 3 HP-10); "3FF" when the column is missing or empty.
std::string opCodeWordText(const TopCodes& entry, int hexField);

}  // namespace orv

#pragma once
// A small program folder for the HP-35 pair (types 14 and 15): every supplied file
// the two types need, with a valid <35> section and real scrambled pictures.
#include <string>

#include "files/TextList.h"

namespace orv::test {

// The <35> section used by the fixture; its record gives ROM size 0x800 and 30 registers.
TextList hp35Section();

// Writes every item of types 14 and 15 into `folder`. False when a write fails.
bool writeHp35Folder(const std::string& folder);

}  // namespace orv::test

#pragma once
// The models that run real firmware instead of the bring-up microcode.
#include <vector>

namespace orv::datakit {

struct Firmware {
    const char* folder;      // under data/firmware/
    std::vector<int> types;  // calculator types that run it
};

const std::vector<Firmware>& firmwares();
bool runsFirmware(int type);

}  // namespace orv::datakit

#pragma once
// The models that run real firmware instead of the bring-up microcode.
#include <vector>

namespace orv::datakit {

struct Firmware {
    const char* folder;      // under data/firmware/
    std::vector<int> types;  // calculator types that run it
    // A model folder under data/firmware/ whose modules replace the modules of the
    // same file name in `folder` and add their own (a model's keyboard on the shared
    // core); none when empty.
    const char* overlay = "";
};

const std::vector<Firmware>& firmwares();
bool runsFirmware(int type);

}  // namespace orv::datakit

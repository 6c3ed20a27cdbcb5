#pragma once
// The microcode source a model switch assembles: the model's own "cal…pfl" text-list
// file beside the program, or the user's own source file made the default.
#include <string>

#include "files/TextList.h"

namespace orv {

struct MicrocodeSource {
    bool bLoaded = false;
    TextList lines;          // assembler source, one entry per line
    std::string sMessage;    // the failure message; empty when loaded
};

// "ERROR: Failed to load microcode file for HP-" + code + suffix.
std::string microcodeFailureMessage(int type, bool extraMemory67);

// Reads "cal" + code + suffix + ".pfl" from `folder` (a text-list file).
MicrocodeSource loadDefaultMicrocode(const std::string& folder, int type, bool extraMemory67);

// Reads a user's source file as plain text (CR, LF or CR+LF line ends). A failure
// reports the message ending after "HP-".
MicrocodeSource loadUserMicrocode(const std::string& path);

// The model switch's choice: the user's default source when `userDefaultPath` is not
// empty (the model's own file is then not read), else the model's own file.
MicrocodeSource loadMicrocode(const std::string& folder, int type, bool extraMemory67,
                              const std::string& userDefaultPath);

}  // namespace orv

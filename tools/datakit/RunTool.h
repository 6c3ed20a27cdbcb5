#pragma once
// Runs an external tool of the build (the MinGW resource compiler and linker).
#include <string>
#include <vector>

namespace orv::datakit {

// Runs argv[0] (looked up on PATH) with its output sent to `logPath`. Returns true
// when it ran and exited 0; otherwise false with the reason in `error`, including
// the tool's own output.
bool runTool(const std::vector<std::string>& argv, const std::string& logPath, std::string& error);

}  // namespace orv::datakit

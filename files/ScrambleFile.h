#pragma once
// The scramble operation: writes the exclusive-or image of any file. The caller shows
// the returned message; an empty text means success.
#include <string>

namespace orv {

inline constexpr const char* kScrambleCreateError = "Error: OutStream";
inline constexpr const char* kScrambleReadError = "Error: Loading File";
inline constexpr const char* kScrambleWriteError = "Error: Writing File";

// The destination is replaced only by a complete result: a source that cannot be read
// leaves an existing destination as it was.
std::string scrambleFile(const std::string& sourcePath, const std::string& destinationPath);

}  // namespace orv

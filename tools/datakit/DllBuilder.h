#pragma once
// Builds a resource-only Windows DLL holding named BITMAP resources, with the MinGW
// resource compiler and linker (package binutils-mingw-w64-x86-64).
#include <string>
#include <utility>
#include <vector>

#include "display/Canvas.h"

namespace orv::datakit {

struct NamedBitmap {
    std::string name;
    Canvas picture;
};

inline constexpr const char* kWindres = "x86_64-w64-mingw32-windres";
inline constexpr const char* kLinker = "x86_64-w64-mingw32-ld";

// Writes the pictures as .bmp files and a resource script into `workDir` (an empty
// private folder), compiles and links them, checks the result with our own reader
// and only then puts it at `target` (atomically). False with the reason in `error`;
// the previous `target`, if any, is then left as it was.
bool buildBitmapDll(const std::string& target, const std::vector<NamedBitmap>& bitmaps, const std::string& workDir,
                    std::string& error);

}  // namespace orv::datakit

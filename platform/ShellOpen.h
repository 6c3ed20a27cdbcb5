#pragma once
// The desktop's document-open service (manuals, help file, trace files).
#include <string>

namespace orv {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // False when nothing could open the document.
    virtual bool open(const std::string& path) = 0;
};

}  // namespace orv

#pragma once
// A resource library loaded by path (a model module "tov" + code + ".dll" or the
// switch-picture library "hpravelsws.dll"), from which named bitmaps are taken and
// which is then released. Read with our own PE and DIB readers; no Windows needed.
#include <string>
#include <string_view>
#include <vector>

#include "display/Canvas.h"
#include "files/PeResources.h"

namespace orv {

class ResourceLibrary {
public:
    // Largest library file accepted; ours are a few megabytes.
    static constexpr unsigned long long kMaxFileSize = 256ull * 1024 * 1024;

    ResourceLibrary() = default;
    // The parsed directory points into the loaded bytes: not copied or moved.
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    // Reads the whole file and checks its headers. A missing, unreadable or damaged
    // file gives false (the reason in error()) and leaves nothing loaded.
    bool load(const std::string& path);
    bool loaded() const { return resources_.parsed(); }

    // Decodes the bitmap resource `name` (case-insensitive). False when nothing is
    // loaded, the name is absent or the bitmap is damaged; `out` is then untouched.
    bool bitmap(std::string_view name, Canvas& out);
    std::vector<std::string> bitmapNames() const { return resources_.bitmapNames(); }

    void release();
    const std::string& error() const { return error_; }

private:
    std::string bytes_;
    PeResources resources_;
    std::string error_;
};

}  // namespace orv

#pragma once
// Reads the resources of a Windows PE image (EXE or DLL, 32 or 64 bit) held in memory:
// the model modules and the switch-picture library are resource-only DLLs whose
// bitmaps are taken by name. Every offset is checked; damaged input is refused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr uint32_t kRtBitmap = 2;

class PeResources {
public:
    // Checks the headers and finds the resource directory. The image must outlive
    // this object (nothing is copied). An image without resources parses (and has
    // none); anything malformed gives false with the reason in `error`.
    bool parse(std::string_view image, std::string* error = nullptr);
    bool parsed() const { return parsed_; }

    // The data of the first language of the resource `type` / `name` (a name, not a
    // numeric id; compared case-insensitively, as Windows does). False when absent or
    // when its entry points outside the image.
    bool find(uint32_t type, std::string_view name, std::string_view& data) const;
    bool findBitmap(std::string_view name, std::string_view& data) const { return find(kRtBitmap, name, data); }

    // Names of the resources of one type in directory order; numeric ids appear as
    // "#" + the number, characters outside ASCII as "?".
    std::vector<std::string> names(uint32_t type) const;
    std::vector<std::string> bitmapNames() const { return names(kRtBitmap); }

private:
    struct Section {
        uint32_t virtualAddress;
        uint32_t virtualSize;
        uint32_t rawSize;
        uint32_t rawOffset;
    };
    struct Entry {
        bool named;
        uint32_t id;          // numeric id, or offset of the name in the resource directory
        bool isDirectory;
        uint32_t offset;      // of the subdirectory or data entry, in the resource directory
    };

    // The file bytes for [rva, rva + size) when they lie in one section's raw data.
    bool mapRva(uint32_t rva, uint32_t size, std::string_view& out) const;
    // The file bytes from `rva` to the end of its section's raw data.
    bool mapRest(uint32_t rva, std::string_view& rest) const;
    // The entries of the directory at `offset` in the resource directory.
    bool readDirectory(uint32_t offset, std::vector<Entry>& entries) const;
    bool entryName(const Entry& e, std::string& name) const;
    bool findNamed(uint32_t offset, bool byId, uint32_t id, std::string_view name, Entry& found) const;
    bool firstData(uint32_t offset, std::string_view& data) const;

    std::string_view image_;
    std::vector<Section> sections_;
    std::string_view resources_;   // from the resource directory to the end of its section
    bool parsed_ = false;
};

}  // namespace orv

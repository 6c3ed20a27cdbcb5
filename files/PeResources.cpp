/*
 * Finds the resource tree of a Windows PE image held in memory and looks resources up in it by
 * type and name. parse checks the MZ and PE headers, reads the resource directory entry and the
 * section table, and keeps a view of the resource section from the root directory onward; find and
 * names return nothing until parse has succeeded. Lookups walk the three-level tree: type, then
 * name, then language. readDirectory decodes each level, and mapRva turns a data entry's address
 * into file bytes through the stored sections. The image is only referenced, never copied.
 */
#include "files/PeResources.h"

#include <algorithm>

#include "files/LittleEndian.h"

namespace orv {

namespace {

constexpr uint32_t kPe32Magic = 0x10B;
constexpr uint32_t kPe32PlusMagic = 0x20B;
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint32_t kMaxSections = 96;   // the loader's own limit
constexpr uint32_t kHighBit = 0x80000000u;

// Stores the reason when one is asked for and returns false for a one-line early exit.
bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Upper-cases ASCII letters only, for comparing names; findNamed never matches code units above
// 127.
char upperAscii(uint32_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

}  // namespace

// The object is reset first, so a failure never leaves an earlier image's state behind.
bool PeResources::parse(std::string_view image, std::string* error) {
    *this = PeResources{};
    uint32_t peOffset = 0, signature = 0;
    // The PE header's offset sits at 0x3C in the DOS header, so at least 64 bytes are required
    // before reading it.
    if (image.size() < 64 || image[0] != 'M' || image[1] != 'Z') return fail(error, "not a Windows module (no MZ header)");
    if (!readLe32(image, 0x3C, peOffset) || !readLe32(image, peOffset, signature) || signature != 0x00004550u)
        return fail(error, "not a Windows module (no PE header)");

    // The COFF header follows the 4-byte signature: the section count is at +2, the
    // optional-header size at +16, and the optional header starts at +20.
    const uint64_t coff = static_cast<uint64_t>(peOffset) + 4;
    uint32_t sectionCount = 0, optionalSize = 0, magic = 0;
    if (!readLe16(image, coff + 2, sectionCount) || !readLe16(image, coff + 16, optionalSize))
        return fail(error, "file header is truncated");
    const uint64_t optional = coff + 20;
    if (!inBounds(image.size(), optional, optionalSize) || !readLe16(image, optional, magic))
        return fail(error, "optional header is truncated");

    uint64_t countField = 0, directories = 0;
    // The magic selects the 32- or 64-bit optional header layout, which moves the directory count
    // and the data directories 16 bytes further.
    if (magic == kPe32Magic) countField = 92, directories = 96;
    else if (magic == kPe32PlusMagic) countField = 108, directories = 112;
    else return fail(error, "unknown optional header kind");

    uint32_t resourceRva = 0, resourceSize = 0, directoryCount = 0;
    // The count and the resource entry are read only when the optional header is long enough to
    // hold them; otherwise resourceRva stays 0 and the image counts as having no resources.
    // Directory entries are 8 bytes each, so entry 2 sits 16 bytes into the table.
    if (optionalSize >= countField + 4) readLe32(image, optional + countField, directoryCount);
    const uint64_t resourceField = directories + 8ull * kResourceDirectoryIndex;
    if (directoryCount > kResourceDirectoryIndex && optionalSize >= resourceField + 8) {
        readLe32(image, optional + resourceField, resourceRva);
        readLe32(image, optional + resourceField + 4, resourceSize);
    }

    if (sectionCount > kMaxSections) return fail(error, "too many sections");
    const uint64_t table = optional + optionalSize;
    // Each section header is 40 bytes, with virtual size, virtual address, raw size and raw offset
    // at +8 through +20.
    if (!inBounds(image.size(), table, 40ull * sectionCount)) return fail(error, "section table is truncated");
    std::vector<Section> sections;
    for (uint32_t i = 0; i < sectionCount; ++i) {
        Section s{};
        const uint64_t at = table + 40ull * i;
        readLe32(image, at + 8, s.virtualSize);
        readLe32(image, at + 12, s.virtualAddress);
        readLe32(image, at + 16, s.rawSize);
        readLe32(image, at + 20, s.rawOffset);
        // Every section's raw data must lie inside the image, so mapRest can later cut substrings
        // from it without further checks.
        if (s.rawSize != 0 && !inBounds(image.size(), s.rawOffset, s.rawSize))
            return fail(error, "section data is truncated");
        sections.push_back(s);
    }

    // The sections are stored before the resource lookup because mapRest searches sections_.
    image_ = image;
    sections_ = std::move(sections);
    // A view shorter than 16 bytes cannot hold the root directory's header, so it fails and the
    // object is reset again.
    if (resourceRva != 0 && resourceSize != 0) {
        // Directory tables may lie anywhere after the root within its section.
        if (!mapRest(resourceRva, resources_) || resources_.size() < 16) {
            *this = PeResources{};
            return fail(error, "resource directory lies outside the sections");
        }
    }
    // parsed_ is set only on success; an image without resources also ends here, with resources_
    // empty.
    parsed_ = true;
    return true;
}

// Uses the first section whose mapped range holds rva, limited to the raw bytes in the file. With
// virtualSize 0x1800 and rawSize 0x2000, rva = virtualAddress + 0x100 yields 0x1700 bytes. A zero
// virtualSize falls back to the raw size.
bool PeResources::mapRest(uint32_t rva, std::string_view& rest) const {
    for (const auto& s : sections_) {
        // Bytes past the raw data are zero-filled by the loader; resources never need them.
        const uint32_t length = s.virtualSize ? std::min(s.virtualSize, s.rawSize) : s.rawSize;
        // Testing rva < virtualAddress first keeps the unsigned subtraction from wrapping.
        if (rva < s.virtualAddress || rva - s.virtualAddress >= length) continue;
        const uint32_t into = rva - s.virtualAddress;
        rest = image_.substr(static_cast<uint64_t>(s.rawOffset) + into, length - into);
        return true;
    }
    return false;
}

bool PeResources::mapRva(uint32_t rva, uint32_t size, std::string_view& out) const {
    std::string_view rest;
    if (!mapRest(rva, rest) || size > rest.size()) return false;
    out = rest.substr(0, size);
    return true;
}

// A directory is a 16-byte header, with the named and numeric entry counts at +12 and +14,
// followed by 8-byte entries. In each entry the high bit of the first field marks a name and the
// high bit of the second marks a subdirectory. The remaining bits are an id or an offset from the
// start of the resource directory.
bool PeResources::readDirectory(uint32_t offset, std::vector<Entry>& entries) const {
    entries.clear();
    uint32_t named = 0, ids = 0;
    if (!readLe16(resources_, offset + 12ull, named) || !readLe16(resources_, offset + 14ull, ids)) return false;
    const uint64_t first = offset + 16ull;
    const uint64_t count = static_cast<uint64_t>(named) + ids;
    // count is at most 131070, so count * 8 cannot overflow, and this one check covers every entry
    // read below; that is why those reads ignore their results.
    if (!inBounds(resources_.size(), first, count * 8)) return false;
    entries.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t nameField = 0, dataField = 0;
        readLe32(resources_, first + 8 * i, nameField);
        readLe32(resources_, first + 8 * i + 4, dataField);
        entries.push_back({(nameField & kHighBit) != 0, nameField & ~kHighBit, (dataField & kHighBit) != 0,
                           dataField & ~kHighBit});
    }
    return true;
}

// A name is a 16-bit length followed by that many UTF-16 code units. Units above 127 become '?',
// so distinct names can give the same string.
bool PeResources::entryName(const Entry& e, std::string& name) const {
    name.clear();
    if (!e.named) {
        name = "#" + std::to_string(e.id);
        return true;
    }
    uint32_t length = 0;
    if (!readLe16(resources_, e.id, length) || !inBounds(resources_.size(), e.id + 2ull, 2ull * length)) return false;
    for (uint32_t i = 0; i < length; ++i) {
        uint32_t unit = 0;
        readLe16(resources_, e.id + 2ull + 2ull * i, unit);
        name.push_back(unit < 128 ? static_cast<char>(unit) : '?');
    }
    return true;
}

// Only subdirectory entries are considered, since both the type and name levels lead to further
// directories. With byId, an unnamed entry with that id matches. Otherwise a named entry matches
// when its length equals name.size() and its units match case-insensitively, so "Logo" finds a
// stored "LOGO". Entries whose names cannot be read are skipped and the search goes on.
bool PeResources::findNamed(uint32_t offset, bool byId, uint32_t id, std::string_view name, Entry& found) const {
    std::vector<Entry> entries;
    if (!readDirectory(offset, entries)) return false;
    for (const auto& e : entries) {
        if (!e.isDirectory) continue;
        if (byId) {
            if (!e.named && e.id == id) {
                found = e;
                return true;
            }
            continue;
        }
        uint32_t length = 0;
        if (!e.named || !readLe16(resources_, e.id, length) || length != name.size() ||
            !inBounds(resources_.size(), e.id + 2ull, 2ull * length))
            continue;
        bool same = true;
        for (uint32_t i = 0; i < length && same; ++i) {
            uint32_t unit = 0;
            readLe16(resources_, e.id + 2ull + 2ull * i, unit);
            same = unit < 128 && upperAscii(unit) == upperAscii(static_cast<unsigned char>(name[i]));
        }
        if (same) {
            found = e;
            return true;
        }
    }
    return false;
}

// Takes the first non-directory entry of the language level. Its data entry holds an RVA at +0 and
// a size at +4, and the RVA is mapped through the sections, not through resources_.
bool PeResources::firstData(uint32_t offset, std::string_view& data) const {
    std::vector<Entry> languages;
    if (!readDirectory(offset, languages)) return false;
    for (const auto& e : languages) {
        if (e.isDirectory) continue;
        uint32_t rva = 0, size = 0;
        if (!readLe32(resources_, e.offset, rva) || !readLe32(resources_, e.offset + 4ull, size)) return false;
        return mapRva(rva, size, data);
    }
    return false;
}

// Walks from the root at offset 0: the type is matched by id, the name by string, and the first
// language found is used.
bool PeResources::find(uint32_t type, std::string_view name, std::string_view& data) const {
    if (!parsed_ || resources_.empty()) return false;
    Entry typeEntry{}, nameEntry{};
    return findNamed(0, true, type, {}, typeEntry) && findNamed(typeEntry.offset, false, 0, name, nameEntry) &&
           firstData(nameEntry.offset, data);
}

// Returns an empty list when nothing was parsed or the type is absent. Names that cannot be read
// are left out rather than ending the listing.
std::vector<std::string> PeResources::names(uint32_t type) const {
    std::vector<std::string> result;
    Entry typeEntry{};
    std::vector<Entry> entries;
    if (!parsed_ || resources_.empty() || !findNamed(0, true, type, {}, typeEntry) ||
        !readDirectory(typeEntry.offset, entries))
        return result;
    std::string name;
    for (const auto& e : entries)
        if (entryName(e, name)) result.push_back(name);
    return result;
}

}  // namespace orv

#pragma once
// Bounds-checked little-endian reads from a byte buffer, for the binary file readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// True when [offset, offset + length) lies inside a buffer of `size` bytes.
inline bool inBounds(uint64_t size, uint64_t offset, uint64_t length) {
    return offset <= size && length <= size - offset;
}

inline bool readLe16(std::string_view b, uint64_t offset, uint32_t& value) {
    if (!inBounds(b.size(), offset, 2)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + offset;
    value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
    return true;
}

inline bool readLe32(std::string_view b, uint64_t offset, uint32_t& value) {
    if (!inBounds(b.size(), offset, 4)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + offset;
    value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
            static_cast<uint32_t>(p[3]) << 24;
    return true;
}

}  // namespace orv

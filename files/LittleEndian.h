#pragma once
// Bounds-checked little-endian reads from a byte buffer, for the binary file readers,
// and the appending writes of the binary file writers.
#include <cstddef>
#include <cstdint>
#include <string>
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

inline void putLe16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void putLe32(std::string& s, uint32_t v) {
    putLe16(s, v & 0xFFFF);
    putLe16(s, v >> 16);
}

}  // namespace orv

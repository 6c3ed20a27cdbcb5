#pragma once
#include <array>
#include <cstdint>

namespace orv {

inline constexpr int kRegDigits = 14;

// One register: 14 digits of 4 bits, element 0 the rightmost (least significant).
using TregData = std::array<uint8_t, kRegDigits>;

}  // namespace orv

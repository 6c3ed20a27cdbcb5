/*
 * Names the calculator type numbers that the executor's model rules compare with the machine's
 * type; only the types those rules single out appear, so the numbering has gaps.
 */
#pragma once
// Calculator type numbers the executor's model-specific rules name.
namespace orv::calctype {

inline constexpr int kHP01 = 0;
inline constexpr int kHP10 = 1;
inline constexpr int kHP19C = 2;
inline constexpr int kHP25 = 5;
inline constexpr int kHP25C = 6;
inline constexpr int kHP29C = 8;
inline constexpr int kHP33C = 12;
inline constexpr int kHP34C = 13;
inline constexpr int kHP45 = 19;
inline constexpr int kHP55 = 20;
inline constexpr int kHP65 = 21;
inline constexpr int kHP67 = 22;
inline constexpr int kType28 = 28;
inline constexpr int kType29 = 29;

}  // namespace orv::calctype

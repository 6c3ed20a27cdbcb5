#pragma once
// The card machine's program memory: aMemWords as a list of key codes with marker
// codes (63 start, 61/57 pointer mark, 43 label prefix, 0 empty step).
#include <vector>

namespace orv {

namespace progmem {

inline constexpr int kStart = 63;
inline constexpr int kMark = 61;
inline constexpr int kSearchMark = 57;
inline constexpr int kLabel = 43;
inline constexpr int kBusyWords = 12;

// First position holding `code`, or -1.
int find(const std::vector<int>& words, int code);
// Every entry after i moves down one; the last becomes 0.
void erase(std::vector<int>& words, int i);
// Entries i..second-to-last move up one (the last is lost); entry i = code.
void insert(std::vector<int>& words, int i, int code);
// Label search from `from`: the position after the label's code, 1 when not found,
// -1 when a prefix sits at the last position.
int labelSearch(const std::vector<int>& words, int from, int label);

}  // namespace progmem

}  // namespace orv

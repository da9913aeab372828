#pragma once
// The ranges of table values that the game relies on (counts index boards and rank tables, prices
// are paid from the purse). The table loaders refuse a value outside them; tools/check_tables.py
// checks the shipped data against the same ranges (VALUE_RANGES there).

#include <cstdint>

namespace TableRanges {

inline constexpr std::int32_t kMissionCount = 260;     // missions 1..260, 0 is survival
inline constexpr std::int32_t kRankCount = 5;          // weapon and power-strike ranks 1..5
inline constexpr std::int32_t kMaxMonsterRank = 50;    // the monster stat tables' last rank
inline constexpr std::int32_t kBoardCells = 7 * 7;     // target blocks of a monster's power
inline constexpr float kMaxStrength = 1'000'000.0f;    // damage, health restored, power gauges
inline constexpr float kMaxAmount = 1'000'000'000.0f;  // prices

}  // namespace TableRanges

#pragma once
// Numbers of the game data in invariant form, whatever the process locale: decimal point ".", no
// grouping, an optional leading sign, surrounding XML white space ignored.

#include <cstdint>
#include <optional>
#include <string_view>

// A signed 32-bit integer ("42", "-7", " +3 "); none for anything else, including "1.5", "12abc",
// an empty text and values outside the 32-bit range.
std::optional<std::int32_t> ParseInvariantInt(std::string_view text);

// A finite 32-bit float rounded to nearest ("1.5", "-0.25", "2e3", ".5"); none for anything else,
// including "1,5", an empty text, infinities, NaN and values beyond the float range.
std::optional<float> ParseInvariantDecimal(std::string_view text);

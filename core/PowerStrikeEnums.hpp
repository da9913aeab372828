#pragma once
// Enumerations of the bus's power strikes. PowerStrike exposes them as PowerStrike::Name and
// PowerStrike::Power. PowerStrikePower is also the colour of a monster's power; it matches
// CommonBlock by value name, not by number.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumText.hpp"

// The strikes; their value names key the power-strike table.
enum class PowerStrikeName : std::int32_t {
    MINIGUN = 0,
    FLAMETHROWER = 1,
    ICETHROWER = 2,
    LAUNCHER = 3,
    MEDKIT = 4,
    NONE = 5
};

// Gauge colours.
enum class PowerStrikePower : std::int32_t { NONE = 0, GREEN = 1, RED = 2, ORANGE = 3, BLUE = 4, PURPLE = 5 };

template <>
struct EnumNames<PowerStrikeName> {
    static constexpr std::array<std::string_view, 6> names{"MINIGUN",  "FLAMETHROWER", "ICETHROWER",
                                                           "LAUNCHER", "MEDKIT",       "NONE"};
};

template <>
struct EnumNames<PowerStrikePower> {
    static constexpr std::array<std::string_view, 6> names{"NONE",   "GREEN", "RED",
                                                           "ORANGE", "BLUE",  "PURPLE"};
};

#pragma once
// Names of the heroes and of their weapons. Hero exposes HeroName as Hero::Name and Weapon exposes
// WeaponName as Weapon::Name; the lower-case value names key the stored progress ("bob_rank",
// "rifle_rank"), the upper-case ones name the weapons in the weapon table.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumText.hpp"

enum class HeroName : std::int32_t { BOB = 0, HUNTER = 1, CRASHGIRL = 2, NONE = 3 };

enum class WeaponName : std::int32_t {
    RIFLE = 0,
    MOSSBERG = 1,
    SHOTGUN = 2,
    M16 = 3,
    AK74 = 4,
    BOW = 5,
    ADVANCED_BOW = 6,
    CROSSBOW = 7,
    ADVANCED_CROSSBOW = 8,
    AUTOCROSSBOW = 9,
    KNIFE_MELEE = 10,
    KNIFE_RANGE = 11,
    SHURIKEN = 12,
    AXE = 13,
    CHAINSAW = 14,
    KATANA = 15
};

template <>
struct EnumNames<HeroName> {
    static constexpr std::array<std::string_view, 4> names{"BOB", "HUNTER", "CRASHGIRL", "NONE"};
};

template <>
struct EnumNames<WeaponName> {
    static constexpr std::array<std::string_view, 16> names{
        "RIFLE",        "MOSSBERG", "SHOTGUN",           "M16",          "AK74",        "BOW",
        "ADVANCED_BOW", "CROSSBOW", "ADVANCED_CROSSBOW", "AUTOCROSSBOW", "KNIFE_MELEE", "KNIFE_RANGE",
        "SHURIKEN",     "AXE",      "CHAINSAW",          "KATANA"};
};

#pragma once
// Enumerations of the monster actor, also carried by the level and monster tables. Monster exposes
// them as Monster::Name, Monster::MonsterType and Monster::MonsterPower.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumText.hpp"

// The kind of monster.
enum class MonsterName : std::int32_t {
    BASIC = 0,
    BULLY = 1,
    BURNED = 2,
    BUTCHER = 3,
    COAL_MINER = 4,
    COOK = 5,
    COP = 6,
    DIVER = 7,
    FARMER = 8,
    FISHERMAN = 9,
    FORESTER = 10,
    GAS_WORKER = 11,
    GOVERNER = 12,
    KAMIKAZE = 13,
    LAB_ASSISTANT = 14,
    MARINE = 15,
    PIZZA_BOY = 16,
    PREHISTORIC = 17,
    PROFESSOR = 18,
    SINGER = 19,
    SKELETON = 20,
    SKIER = 21,
    SOLDIER = 22,
    SPITTLE = 23,
    STUDENT = 24,
    WOMAN = 25
};

// The monster's stat line.
enum class MonsterType : std::int32_t { BASIC = 0, MIDDLE = 1, BOSS = 2 };

// What the monster does to its target blocks.
enum class MonsterPower : std::int32_t { NONE = 0, DIRTY = 1, CHAINED = 2, FIXED = 3, DAMAGE = 4, HEAL = 5 };

template <>
struct EnumNames<MonsterName> {
    static constexpr std::array<std::string_view, 26> names{
        "BASIC",         "BULLY",   "BURNED",    "BUTCHER",     "COAL_MINER", "COOK",     "COP",
        "DIVER",         "FARMER",  "FISHERMAN", "FORESTER",    "GAS_WORKER", "GOVERNER", "KAMIKAZE",
        "LAB_ASSISTANT", "MARINE",  "PIZZA_BOY", "PREHISTORIC", "PROFESSOR",  "SINGER",   "SKELETON",
        "SKIER",         "SOLDIER", "SPITTLE",   "STUDENT",     "WOMAN"};
};

template <>
struct EnumNames<MonsterType> {
    static constexpr std::array<std::string_view, 3> names{"BASIC", "MIDDLE", "BOSS"};
};

template <>
struct EnumNames<MonsterPower> {
    static constexpr std::array<std::string_view, 6> names{"NONE",  "DIRTY",  "CHAINED",
                                                           "FIXED", "DAMAGE", "HEAL"};
};

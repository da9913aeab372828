/*
 * Defines six enumerations with explicit 32-bit values and, for each, an EnumNames specialisation
 * that holds its spellings. Every enumeration counts up from 0 without gaps and its names array
 * keeps the same order, so an enumerator's value is also the index of its text. The compiler does
 * not compare the two, so an enumerator and its name have to be added, moved or removed together.
 */
#pragma once
// Enumerations of the battle controller shared with the board, the map and the game-data tables.
// MainGameSystem exposes them as its nested names (MainGameSystem::PlayMode ...).

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumText.hpp"

// Kind of mission.
enum class PlayMode : std::int32_t { NORMAL = 0, TIME_LIMIT = 1, MOVE_LIMIT = 2, SURVIVAL = 3 };

// The battle state.
enum class GameState : std::int32_t {
    // The states are numbered by hand. Inserting one in the middle shifts the later values, and
    // the array in EnumNames<GameState> then needs the same shift.
    GAME_ENTRY = 0,
    GAME_WORK = 1,
    GAME_WORKING = 2,
    GAME_READY = 3,
    GAME_BUSY = 4,
    GAME_PLAYING = 5,
    GAME_MONSTER_ANIMATING = 6,
    GAME_PLAYER_ANIMATING = 7,
    GAME_BUS_ANIMATING = 8,
    GAME_SELECT_BLOCK = 9,
    GAME_SELECT_WRONG_BLOCK = 10,
    GAME_SWAP_BLOCK = 11
};

// Progress of the player's move.
enum class PlayerActions : std::int32_t { IDLE = 0, MOVING = 1, WAITING = 2 };

// Tile colour.
enum class CommonBlock : std::int32_t { NONE = 0, BLUE = 1, PURPLE = 2, ORANGE = 3, GREEN = 4, RED = 5 };

// Special kind of a tile.
enum class SpecialBlock : std::int32_t {
    NONE = 0,
    MATCHED_4_HOR = 1,
    MATCHED_4_VER = 2,
    MATCHED_5 = 3,
    MATCHED_CROSS = 4
};

// Cover of a tile: DIRTY is slime, CHAINED a chain, FIXED an immovable block.
enum class ClosedBlock : std::int32_t { NONE = 0, DIRTY = 1, CHAINED = 2, FIXED = 3 };

template <>
struct EnumNames<PlayMode> {
    // The length is written out: an extra name fails to compile, but a missing one leaves an empty
    // string_view at the end. TIME_LIMIT, value 1, is names[1].
    static constexpr std::array<std::string_view, 4> names{"NORMAL", "TIME_LIMIT", "MOVE_LIMIT", "SURVIVAL"};
};

template <>
struct EnumNames<GameState> {
    // Twelve entries serve the values 0 to 11, so GAME_PLAYING = 5 is the sixth entry and
    // GAME_SWAP_BLOCK = 11 the last.
    static constexpr std::array<std::string_view, 12> names{"GAME_ENTRY",
                                                            "GAME_WORK",
                                                            "GAME_WORKING",
                                                            "GAME_READY",
                                                            "GAME_BUSY",
                                                            "GAME_PLAYING",
                                                            "GAME_MONSTER_ANIMATING",
                                                            "GAME_PLAYER_ANIMATING",
                                                            "GAME_BUS_ANIMATING",
                                                            "GAME_SELECT_BLOCK",
                                                            "GAME_SELECT_WRONG_BLOCK",
                                                            "GAME_SWAP_BLOCK"};
};

template <>
struct EnumNames<PlayerActions> {
    static constexpr std::array<std::string_view, 3> names{"IDLE", "MOVING", "WAITING"};
};

template <>
struct EnumNames<CommonBlock> {
    static constexpr std::array<std::string_view, 6> names{"NONE",   "BLUE",  "PURPLE",
                                                           "ORANGE", "GREEN", "RED"};
};

template <>
struct EnumNames<SpecialBlock> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "MATCHED_4_HOR", "MATCHED_4_VER",
                                                           "MATCHED_5", "MATCHED_CROSS"};
};

template <>
struct EnumNames<ClosedBlock> {
    // These four words have the same values 0 to 3 in MonsterPower, which goes on with DAMAGE and
    // HEAL.
    static constexpr std::array<std::string_view, 4> names{"NONE", "DIRTY", "CHAINED", "FIXED"};
};

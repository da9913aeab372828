#pragma once
// The mission table, text resource "LevelCollection": for each mission its play mode, background,
// music, the monsters of its stages and the preset board tiles.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainGameSystemEnums.hpp"
#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "core/TableLoadResult.hpp"

class LevelCollection {
  public:
    // One monster of a mission, element "Enemy".
    struct Enemy {
        MonsterName Name = MonsterName::BASIC;
        std::string PrefabName;  // template under "Prefab/Monsters/"
        std::int32_t Rank = 0;
        MonsterType Type = MonsterType::BASIC;
        ::MonsterPower MonsterPower = ::MonsterPower::NONE;
        std::int32_t PowerBlocksNum = 0;
        PowerStrikePower MonsterBlock = PowerStrikePower::NONE;
        float BlockMaxValue = 0.0f;
    };

    // One preset board cell, element "Tile"; the battle's board set-up reads the texts.
    struct Tile {
        std::string Type;
        std::string SpecialType;
        std::string ClosedType;
        std::string Position;  // "column,row"
    };

    // One mission, element "Level".
    struct LevelContainer {
        std::int32_t Name = 0;                     // attribute "id": the mission number
        ::PlayMode PlayMode = ::PlayMode::NORMAL;  // attribute "playmode"
        std::string FieldTexture;                  // background under "Backgrounds/"
        std::string IsNight;                       // "TRUE" marks a night mission
        std::string MusicTheme;                    // music under "Music/"
        std::vector<Enemy> enemies;
        std::vector<Tile> tiles;
    };

    std::vector<LevelContainer> levels;

    // Parses the whole XML text (root "LevelCollection"); the resource name goes into the fault.
    static TableLoadResult<LevelCollection> LoadFromText(std::string_view text,
                                                         std::string_view resource = "LevelCollection");

    // The first mission in document order whose Name is the number; null when none. The pointer lives
    // as long as this table.
    const LevelContainer* GetLevelByName(std::int32_t name) const;
};

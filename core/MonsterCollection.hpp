#pragma once
// The survival monster table, text resource "MonsterCollection": one record per monster kind, read
// in order by the survival waves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "core/TableLoadResult.hpp"

class MonsterCollection {
  public:
    // One monster kind, element "Monster".
    struct MonsterContainer {
        std::string Name;        // attribute "name"
        std::string PrefabName;  // template under "Prefab/Monsters/"
        std::string NameInfo;
        std::string DescriptionInfo;
        MonsterType Type = MonsterType::BASIC;
        ::MonsterPower MonsterPower = ::MonsterPower::NONE;
        std::int32_t PowerBlocksNum = 0;
        PowerStrikePower MonsterBlock = PowerStrikePower::NONE;
        float BlockMaxValue = 0.0f;
    };

    std::vector<MonsterContainer> monsters;

    // Parses the whole XML text (root "MonsterCollection"); the resource name goes into the fault.
    static TableLoadResult<MonsterCollection> LoadFromText(std::string_view text,
                                                           std::string_view resource = "MonsterCollection");
};

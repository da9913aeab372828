#pragma once
// The weapon table, text resource "WeaponCollection": each weapon's owner, texts and rank stats.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/HeroEnums.hpp"
#include "core/TableLoadResult.hpp"

class WeaponCollection {
  public:
    // One rank of a weapon, element "Rank".
    struct Rank {
        std::int32_t Id = 0;  // attribute "id"
        float Damage = 0.0f;
        float Crit = 0.0f;
        float Price = 0.0f;
        float EarlyAccess = 0.0f;
        std::int32_t OpenAtMission = 0;
    };

    // One weapon, element "Weapon".
    struct WeaponContainer {
        std::string Name;                // attribute "name": the upper-case weapon name, as "RIFLE"
        HeroName Owner = HeroName::BOB;  // attribute "owner"
        std::string NameInfo;
        std::string DescriptionInfo;
        std::vector<Rank> Ranks;

        // The first rank whose Id is the id; null when none. Lives as long as the table.
        const Rank* GetRankById(std::int32_t id) const;
    };

    std::vector<WeaponContainer> weapons;

    // Parses the whole XML text (root "WeaponCollection"); the resource name goes into the fault.
    static TableLoadResult<WeaponCollection> LoadFromText(std::string_view text,
                                                          std::string_view resource = "WeaponCollection");

    // The first weapon whose Name equals the text exactly (case-sensitive: "RIFLE", not "rifle"); null
    // when none. Lives as long as the table.
    const WeaponContainer* GetWeaponByName(std::string_view name) const;
};

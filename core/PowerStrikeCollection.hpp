#pragma once
// The power-strike table, text resource "PowerStrikeCollection": each strike's texts and rank stats.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TableLoadResult.hpp"

class PowerStrikeCollection {
  public:
    // One rank of a strike, element "Rank".
    struct Rank {
        std::int32_t Id = 0;  // attribute "id"
        float Damage = 0.0f;
        float HealthRestore = 0.0f;
        std::string Invulnarable;  // "TRUE" = the strike protects the hero
        std::int32_t Moves = 0;
        float Price = 0.0f;
        float BuyForMission = 0.0f;
        float EarlyAccess = 0.0f;
        std::int32_t OpenAtMission = 0;
    };

    // One strike, element "PowerStrike".
    struct PowerStrikeContainer {
        std::string Name;  // attribute "name": the strike's upper-case name, as "MINIGUN"
        std::string NameInfo;
        std::string DescriptionInfo;
        std::vector<Rank> Ranks;

        // The first rank whose Id is the id; null when none. Lives as long as the table.
        const Rank* GetRankById(std::int32_t id) const;
    };

    std::vector<PowerStrikeContainer> powerStrikes;

    // Parses the whole XML text (root "PowerStrikeCollection"); the resource name goes into the fault.
    static TableLoadResult<PowerStrikeCollection> LoadFromText(
        std::string_view text, std::string_view resource = "PowerStrikeCollection");

    // The first strike whose Name equals the text exactly; null when none. Lives as long as the table.
    const PowerStrikeContainer* GetPowerStrikeByName(std::string_view name) const;
};

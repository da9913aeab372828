#pragma once
// The order in which the bus's power strikes open (minigun, medkit, flamethrower, icethrower,
// launcher) and the stored "power_strike", the furthest strike reached in it. A strike's card
// counts as open when the stored strike is that one or a later one.

#include <cstdint>
#include <optional>
#include <string>

#include "core/PowerStrikeCollection.hpp"
#include "core/PowerStrikeEnums.hpp"

class StrikeChain {
  public:
    StrikeChain() = delete;

    // The place 0..4 of a strike in the chain; -1 for NONE.
    static std::int32_t PlaceOf(PowerStrikeName strike);
    // The strike before this one (the early-access gate); none for the minigun and the medkit.
    static std::optional<PowerStrikeName> GateOf(PowerStrikeName strike);
    // The place of the stored "power_strike"; a text that names no strike reads as the minigun.
    static std::int32_t StoredPlace();
    static bool IsOpen(PowerStrikeName strike);
    // A rank record of a strike from the run's table, or nullptr.
    static const PowerStrikeCollection::Rank* RankOf(PowerStrikeName strike, std::int32_t rank);
};

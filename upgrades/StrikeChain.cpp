/*
 * Answers questions about the opening order of the power strikes. A strike's place is its index in
 * one fixed array, so gates and open cards come down to comparing integers. The store holds a
 * strike by its lower-case name, which is turned back into a place at each call. Rank records take
 * a separate way, through the run's table.
 */
#include "upgrades/StrikeChain.hpp"

#include <array>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"

namespace {

constexpr std::array<PowerStrikeName, 5> kChain{PowerStrikeName::MINIGUN, PowerStrikeName::MEDKIT,
                                                PowerStrikeName::FLAMETHROWER, PowerStrikeName::ICETHROWER,
                                                PowerStrikeName::LAUNCHER};

}  // namespace

std::int32_t StrikeChain::PlaceOf(PowerStrikeName strike) {
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        if (kChain[i] == strike) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::optional<PowerStrikeName> StrikeChain::GateOf(PowerStrikeName strike) {
    const std::int32_t place = PlaceOf(strike);
    // Places 0 and 1 have no gate, and -1 falls under the same test, so the index below is at
    // least 1: FLAMETHROWER at place 2 gives MEDKIT.
    if (place < 2) {
        return std::nullopt;
    }
    return kChain[static_cast<std::size_t>(place - 1)];
}

std::int32_t StrikeChain::StoredPlace() {
    const std::string stored = EncryptedPlayerPrefs::GetString("power_strike", "minigun");
    for (PowerStrikeName strike : kChain) {
        if (stored == EnumLowerName(strike)) {
            return PlaceOf(strike);
        }
    }
    return 0;
}

bool StrikeChain::IsOpen(PowerStrikeName strike) {
    const std::int32_t place = PlaceOf(strike);
    // Without the test against 0, a strike outside the chain would count as open, since -1 is
    // below every stored place.
    return place >= 0 && place <= StoredPlace();
}

const PowerStrikeCollection::Rank* StrikeChain::RankOf(PowerStrikeName strike, std::int32_t rank) {
    const auto* record = LevelManager::Instance().psCollection.GetPowerStrikeByName(EnumName(strike));
    return record != nullptr ? record->GetRankById(rank) : nullptr;
}

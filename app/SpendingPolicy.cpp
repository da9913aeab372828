#include "app/SpendingPolicy.hpp"

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"

namespace app {

std::optional<SpendingPolicy::Purchase> SpendingPolicy::next(std::int32_t gold) const {
    // The hero's health rank follows his rank: the economy model's first need, since a lost
    // battle is most often a hero who could not take the monster's hits.
    const std::int32_t rank = EncryptedPlayerPrefs::GetInt("bob_rank", 1);
    const std::int32_t healthRank = EncryptedPlayerPrefs::GetInt("bob_hp_rank", 1);
    if (healthRank < rank && healthRank < 50) {
        StatParameters health = Hero::GetHeroHealth(healthRank + 1, HeroName::BOB);
        const auto price = static_cast<std::int32_t>(health["price"]);
        if (price > 0 && gold - price >= kReserveGold) {
            return Purchase{"bob health rank " + std::to_string(healthRank + 1), "BobButton",
                            "HealthUpgradeButton", "HeroPageCloseButton", price};
        }
    }
    return std::nullopt;
}

}  // namespace app

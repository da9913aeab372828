#pragma once
// What the campaign player buys between missions, the rule tools/economy.py models: keep a reserve
// of gold for revives and spend the rest, cheapest need first, on the hero's next health rank and
// the equipped weapons' next ranks. It only decides; the campaign player buys through the upgrade
// pages' buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

class SpendingPolicy {
  public:
    // Gold kept back for revives.
    static constexpr std::int32_t kReserveGold = 150;

    // One purchase through a page: the map button that opens it and the page's buy button.
    struct Purchase {
        std::string what;         // for the report, e.g. "bob health rank 3"
        std::string pageButton;   // e.g. "BobButton"
        std::string buyButton;    // e.g. "HealthUpgradeButton"
        std::string closeButton;  // e.g. "HeroPageCloseButton"
        std::int32_t price = 0;
    };

    // The next purchase worth making with this much gold, if any, from the stored progress.
    std::optional<Purchase> next(std::int32_t gold) const;
};

}  // namespace app

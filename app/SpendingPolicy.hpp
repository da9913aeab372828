#pragma once
// What the campaign player buys between missions, the rule tools/economy.py models: keep a reserve
// of gold for revives and spend the rest, cheapest need first, on the heroes' health ranks, the
// equipped weapons' ranks, the power strikes' ranks and the walls, as they open. It only plans the
// visits; the campaign player makes them through the pages' buttons (ShoppingTrip).

#include <cstdint>
#include <optional>

#include "app/ShoppingTrip.hpp"

namespace app {

class SpendingPolicy {
  public:
    // Gold kept back for revives.
    static constexpr std::int32_t kReserveGold = 150;
    // Gold below which a visit is not worth its time.
    static constexpr std::int32_t kWorthAVisit = 400;

    // The visit to make before this mission, if any: every fourth mission, and again after a loss.
    std::optional<ShoppingTrip> tripBefore(int mission, bool afterLoss, std::int32_t gold) const;
};

}  // namespace app

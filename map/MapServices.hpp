#pragma once
// What the map uses of its sibling subsystems, installed by the application when it assembles the
// game (the map includes none of them): the upgrade buttons' refresh, the purchase step of the
// selling pages, a strike's rank table and its part of the bus picture, and the zone-based
// rewarded-video service. A service that is not installed does nothing (a purchase or a video is
// then refused).

#include <cstdint>
#include <functional>
#include <string>

#include "core/PowerStrikeEnums.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class MapServices {
  public:
    MapServices() = delete;

    enum class Currency { GOLD, CASH };
    // success, reward name ("Charge", "Skullmint", "Gold"), amount.
    using RewardHandler = std::function<void(bool success, const std::string& rewardName, int amount)>;

    // Every bus and wall button of the scene re-reads its new-item marker on its next frame.
    static std::function<void(engine::World&)> refreshPowerupButtons;
    // Every hero button of the scene redraws on its next frame.
    static std::function<void(engine::World&)> refreshHeroButtons;
    // Pays a price in a currency: false (with the shortfall message) when the wallet is short.
    static std::function<bool(Currency, float price)> pay;
    // Hands a strike card's rank table (the object holding it) the strike and, when `withRank`, the
    // rank, and asks it to redraw.
    static std::function<void(engine::GameObject& table, PowerStrikeName strike, std::int32_t rank,
                              bool withRank)>
        showStrikeTable;
    // Shows or hides a strike's part of the bus picture on `bus`.
    static std::function<void(engine::GameObject& bus, PowerStrikeName strike, bool shown)> showBusPart;
    // The zone-based video service.
    static std::function<bool(const std::string& zoneKey)> zoneReady;
    static std::function<bool(const std::string& zoneKey)> zoneShow;
    static std::function<int(RewardHandler)> addZoneListener;
    static std::function<void(int)> removeZoneListener;

    static void RefreshPowerupButtons(engine::World& world);
    static void RefreshHeroButtons(engine::World& world);
    static bool Pay(Currency currency, float price);
    static void ShowStrikeTable(engine::GameObject& table, PowerStrikeName strike, std::int32_t rank,
                                bool withRank);
    static void ShowBusPart(engine::GameObject& bus, PowerStrikeName strike, bool shown);
    static bool ZoneReady(const std::string& zoneKey);
    static bool ZoneShow(const std::string& zoneKey);
    // The listener's id (0: none registered).
    static int AddZoneListener(RewardHandler handler);
    static void RemoveZoneListener(int id);
};

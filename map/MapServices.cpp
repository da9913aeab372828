/*
 * Holds the program-wide function slots behind the map's calls to other subsystems, each with a
 * wrapper that tests the slot first. The test matters because calling an empty std::function
 * throws std::bad_function_call. Each slot holds one function, so a later assignment replaces the
 * earlier one.
 */
#include "map/MapServices.hpp"

std::function<void(engine::World&)> MapServices::refreshPowerupButtons;
std::function<void(engine::World&)> MapServices::refreshHeroButtons;
std::function<bool(MapServices::Currency, float)> MapServices::pay;
std::function<void(engine::GameObject&, PowerStrikeName, std::int32_t, bool)> MapServices::showStrikeTable;
std::function<void(engine::GameObject&, PowerStrikeName, bool)> MapServices::showBusPart;
std::function<bool(const std::string&)> MapServices::zoneReady;
std::function<bool(const std::string&)> MapServices::zoneShow;
std::function<int(MapServices::RewardHandler)> MapServices::addZoneListener;
std::function<void(int)> MapServices::removeZoneListener;

void MapServices::RefreshPowerupButtons(engine::World& world) {
    if (refreshPowerupButtons) {
        refreshPowerupButtons(world);
    }
}

void MapServices::RefreshHeroButtons(engine::World& world) {
    if (refreshHeroButtons) {
        refreshHeroButtons(world);
    }
}

bool MapServices::Pay(Currency currency, float price) {
    // A missing service and a refused payment both give false, so a caller can hand over goods
    // only on true.
    return pay ? pay(currency, price) : false;
}

void MapServices::ShowStrikeTable(engine::GameObject& table, PowerStrikeName strike, std::int32_t rank,
                                  bool withRank) {
    if (showStrikeTable) {
        showStrikeTable(table, strike, rank, withRank);
    }
}

void MapServices::ShowBusPart(engine::GameObject& bus, PowerStrikeName strike, bool shown) {
    if (showBusPart) {
        showBusPart(bus, strike, shown);
    }
}

bool MapServices::ZoneReady(const std::string& zoneKey) {
    return zoneReady ? zoneReady(zoneKey) : false;
}

bool MapServices::ZoneShow(const std::string& zoneKey) {
    return zoneShow ? zoneShow(zoneKey) : false;
}

int MapServices::AddZoneListener(RewardHandler handler) {
    // 0 stands for no registration, so an installed service must number its listeners from another
    // value.
    return addZoneListener ? addZoneListener(std::move(handler)) : 0;
}

void MapServices::RemoveZoneListener(int id) {
    // Ignoring 0 lets a caller pass back whatever AddZoneListener returned without checking it
    // first.
    if (removeZoneListener && id != 0) {
        removeZoneListener(id);
    }
}

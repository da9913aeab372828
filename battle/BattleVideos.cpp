/*
 * Forwards zone calls to four replaceable functions, testing each before use because calling an
 * empty std::function throws.
 */
#include "battle/BattleVideos.hpp"

#include <utility>

std::function<bool(const std::string&)> BattleVideos::zoneReady;
std::function<bool(const std::string&)> BattleVideos::zoneShow;
std::function<int(BattleVideos::RewardHandler)> BattleVideos::addZoneListener;
std::function<void(int)> BattleVideos::removeZoneListener;

bool BattleVideos::ZoneReady(const std::string& zoneKey) {
    return zoneReady && zoneReady(zoneKey);
}

bool BattleVideos::ZoneShow(const std::string& zoneKey) {
    return zoneShow && zoneShow(zoneKey);
}

int BattleVideos::AddZoneListener(RewardHandler handler) {
    return addZoneListener ? addZoneListener(std::move(handler)) : 0;
}

void BattleVideos::RemoveZoneListener(int id) {
    // Id 0 is what AddZoneListener returns without an installed function, so there is nothing to
    // remove.
    if (removeZoneListener && id != 0) {
        removeZoneListener(id);
    }
}

#pragma once
// The battle's way to a rewarded video, as the end popup's revive offers it: the zone-based service
// first, then the placement "rewardedVideo" of the second service. The zone-based service belongs
// to the online subsystem, which the battle does not include: the application installs its four
// operations when it builds the battle scene. An operation that is not installed finds no video.

#include <functional>
#include <string>

class BattleVideos {
  public:
    BattleVideos() = delete;

    // success, reward name, amount.
    using RewardHandler = std::function<void(bool success, const std::string& rewardName, int amount)>;

    static std::function<bool(const std::string& zoneKey)> zoneReady;
    static std::function<bool(const std::string& zoneKey)> zoneShow;
    static std::function<int(RewardHandler)> addZoneListener;
    static std::function<void(int)> removeZoneListener;

    static bool ZoneReady(const std::string& zoneKey);
    // False when the zone had no video to show.
    static bool ZoneShow(const std::string& zoneKey);
    // The listener's id (0: none registered).
    static int AddZoneListener(RewardHandler handler);
    static void RemoveZoneListener(int id);
};

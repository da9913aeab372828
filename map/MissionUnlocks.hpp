#pragma once
// What opens when the player's marker reaches a mission, announced in the message box and written
// to the store in this order: wall ranks, power strikes, weapon ranks, survival mode. Each opening
// plays the "weaponOpened" clip and overwrites the box, so the box shows the last one while the
// writes of all of them stay. Everything already owned is neither announced nor written again.

#include <cstdint>

namespace engine {
class World;
}

class MissionUnlocks {
  public:
    MissionUnlocks() = delete;

    // Announces and unlocks everything that opens at `mission` in the map scene `world`.
    static void Announce(engine::World& world, std::int32_t mission);

  private:
    static void OpenWallRanks(engine::World& world, std::int32_t mission);
    static void OpenPowerStrikes(engine::World& world, std::int32_t mission);
    static void OpenWeaponRanks(engine::World& world, std::int32_t mission);
    static void OpenSurvival(engine::World& world, std::int32_t mission);
};

#pragma once
// The map's entry buttons of the bus page (BUS) and the wall page (WALL) with their bouncing "new"
// badges. On the frame after `initPowerupButton` is cleared (it starts cleared) the button reads its
// flags: BUS any of "medkit_new", "flamethrower_new", "icethrower_new", "launcher_new"; WALL any of
// "wall1_new" .. "wall5_new". The flags are cleared by the pages' own markers, never here.

#include <cstdint>

#include "engine/core/component.hpp"

class LevelManager;
class NewItemMarker;

namespace engine {
class World;
}

class PowerupButton : public engine::Component {
  public:
    enum class PowerupType : std::int32_t { NONE = 0, BUS = 1, WALL = 2 };

    static constexpr float kMarkerBounceY = 48.0f;

    engine::ComponentRef<LevelManager> LM;
    PowerupType powerupType = PowerupType::NONE;
    engine::ComponentRef<NewItemMarker> newItem;
    // false asks for the flags to be read again on the next frame; set again after the read.
    bool initPowerupButton = false;
    // Something behind the badge is new (as last read; NONE keeps it).
    bool _isNew = false;

    // Clears initPowerupButton on every entry button of the scene.
    static void RefreshAll(engine::World& world);
    // Hides the badge of every entry button of this type (its flags stay).
    static void HideMarkers(engine::World& world, PowerupType type);

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void ReadFlags();
};

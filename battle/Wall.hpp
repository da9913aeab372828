#pragma once
// A barrier the player may set up in front of the hero. On the frame after the spawner sets
// startInit it takes its health and its counter-damage from the stored "wall_rank" and shows the
// picture of that rank. The wall table is shared with the map's wall and briefing pages.

#include <array>
#include <cstdint>
#include <string>

#include "battle/StatParameters.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class GameObject;
}

class Wall : public engine::Component {
  public:
    bool isInit = false;
    bool startInit = false;
    // The pictures of ranks 1 to 5; the load shows the one of the stored rank.
    engine::ComponentRef<engine::Sprite> wall1, wall2, wall3, wall4, wall5;
    // Played when the wall falls.
    engine::ComponentRef<engine::ParticleSystemComponent> smoke;
    float _hp = 0.0f;
    float _maxHp = 0.0f;
    // Damage the wall deals back to a monster that attacks it.
    float _hitPoint = 0.0f;
    engine::ComponentRef<engine::Label> hpLabel;
    // Where monster hits and shots land on the wall.
    engine::ObjectHandle _hitPointPos;
    // The picture shown (none for a rank outside 1..5).
    engine::ComponentRef<engine::Sprite> currentSprite;

    // "health", "damage", "price", "earlyAccess", "openAtMission", "buyForMission" of a rank; any
    // rank outside 1..5 gives the rank-1 row.
    static StatParameters GetWallParameters(std::int32_t rank);

    // A health as the wall's label shows it: whole, halves to even ("350", 12.5 -> "12").
    static std::string HealthText(float hp);

    // What the wall template ("Prefab/Wall") holds: the five pictures (hidden), smoke, hit point,
    // label and the Wall.
    static void FillTemplate(engine::GameObject& root);

  protected:
    void update(float dtSeconds) override;

  private:
    void LoadParameters();
};

#pragma once
// One hero's row in the end popup: rank, experience bar with the experience earned in this battle,
// a possible rank-up marker, health, and the dead or living look. It fills itself on the frame after
// the popup clears initHeroItem.

#include <cstdint>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class GameEndPopup;
class Hero;
class NumberLabel;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class HeroItem : public engine::Component {
  public:
    engine::ComponentRef<GameEndPopup> gameEndPopup;
    HeroName heroName = HeroName::BOB;
    std::int32_t order = 0;
    engine::ComponentRef<Hero> heroParams;
    std::int32_t rank = 1;
    std::int32_t hpRank = 1;
    float exp = 0.0f;
    float hp = 0.0f;
    engine::ComponentRef<engine::Label> rankLabel, hpLabel, nameLabel;
    engine::ComponentRef<engine::Sprite> rankBar, hpBar, crossSprite, avatarSprite, ringSprite, plankSprite;
    engine::ComponentRef<NumberLabel> expLabel;
    engine::ObjectHandle levelUpGo;
    std::int32_t earnedExp = 0;
    bool initHeroItem = true;

    void heroDeadState(bool dead);
    // "912.5", "1000": at most seven significant digits, no trailing zeros.
    static std::string HealthText(float hp);

  protected:
    void update(float dtSeconds) override;

  private:
    void Fill();
};

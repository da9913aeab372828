#pragma once
// One hero's card on the briefing's heroes page: rank and experience bar, health and health bar,
// and the look of the hero chosen for the next mission. The card reads its figures from the store
// on the frame after `initHeroSlide` is cleared.

#include <cstdint>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class SliderPage;

class HeroSlide : public engine::Component {
  public:
    engine::ComponentRef<SliderPage> sliderPage;
    HeroName heroName = HeroName::BOB;
    // 1-based place in the grid as last set by a drop; 0 is no place and is never stored.
    std::int32_t order = 0;
    std::int32_t rank = 0;
    std::int32_t exp = 0;
    std::int32_t hp = 0;
    std::int32_t hpRank = 0;
    engine::ComponentRef<engine::Sprite> bgSprite;
    engine::ComponentRef<engine::Sprite> bg2Sprite;
    engine::ComponentRef<engine::Label> rankLabel;
    engine::ComponentRef<engine::Sprite> rankBar;
    engine::ComponentRef<engine::Label> hpLabel;
    engine::ComponentRef<engine::Sprite> hpBar;
    // false: the card redraws on its next frame.
    bool initHeroSlide = true;

    bool heroActiveState() const { return heroActiveState_; }
    // Stores the state and applies the chosen or resting look at once.
    void setHeroActiveState(bool active);

    // The experience bar's fill for a rank and experience: full from rank 50 on, else the share of
    // the way from the rank's start to the next rank's, within 0..1 (ranks below 1 count as 1).
    static float RankFill(std::int32_t rank, std::int32_t exp);
    // The health bar's fill: hp over the full health of the health rank, within 0..1.
    static float HealthFill(HeroName hero, std::int32_t hpRank, std::int32_t hp);

  protected:
    void update(float dtSeconds) override;

  private:
    bool heroActiveState_ = false;
};

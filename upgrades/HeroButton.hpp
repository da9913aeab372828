#pragma once
// A hero's button on the map: rank and health with their bars, greyed until the hero has joined,
// and a bouncing "new" badge while one of the hero's weapons has just opened or a rank-up made a
// health rank buyable. It redraws from the store on the frame after `initHeroButton` is cleared
// (it starts cleared, so each map load draws it once). A click opens the hero page on this hero.

#include <cstdint>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class LevelManager;
class NewItemMarker;

class HeroButton : public engine::Component {
  public:
    static constexpr float kMarkerBounceY = 40.0f;
    // The tint of everything on the button while the hero has not joined.
    static constexpr engine::Color kUnavailableTint{90.0f / 255.0f, 90.0f / 255.0f, 90.0f / 255.0f, 1.0f};

    HeroName heroName = HeroName::BOB;
    // The mission whose story brings the hero in, named by the "not available yet" message.
    std::int32_t availableAt = 1;
    engine::ComponentRef<engine::Sprite> avatar;
    engine::ComponentRef<engine::Label> nameLabel;
    engine::ComponentRef<engine::Label> hpLabel;
    engine::ComponentRef<engine::Sprite> hpBar;
    engine::ComponentRef<engine::Label> rankLabel;
    engine::ComponentRef<engine::Sprite> rankBar;
    engine::ComponentRef<engine::Sprite> rankBack;
    engine::ComponentRef<NewItemMarker> newItem;
    engine::ComponentRef<LevelManager> LM;

    // Something behind the badge is new (as last drawn).
    bool _isNew = false;
    // false asks for a redraw on the next frame; set again by the redraw.
    bool initHeroButton = false;

    bool isAvailable() const { return isAvailable_; }
    // Tints the button white (joined) or grey (not yet).
    void setIsAvailable(bool available);

    // Clears initHeroButton on every hero button of the scene.
    static void RefreshAll(engine::World& world);

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void Redraw();

    bool isAvailable_ = false;
};

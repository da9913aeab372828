#pragma once
// One selector icon of the hero page: the weapon of its slot for the shown hero with its rank ("?"
// while not owned), a tick while it is equipped, a selection mark while it is the weapon in view,
// and a bouncing "new" badge the first time it shows a weapon that just opened (the flag is cleared
// as it is shown). It redraws on its first active frame after `startInit` is set.

#include <cstdint>
#include <string>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class HeroPopup;
class NewItemMarker;

class WeaponButton : public engine::Component {
  public:
    static constexpr float kMarkerBounceY = 35.0f;

    engine::ComponentRef<HeroPopup> heroPopup;
    std::int32_t weaponNumber = 1;
    engine::ObjectHandle selected;
    engine::ObjectHandle tick;
    engine::ComponentRef<engine::Label> rankLabel;
    engine::ComponentRef<engine::Sprite> weaponSprite;
    engine::ComponentRef<NewItemMarker> newItem;

    // Given by the page at each refill.
    HeroName heroName = HeroName::NONE;
    std::string weapon1Name;
    std::string weapon2Name;
    std::string weaponName;
    bool startInit = false;

  protected:
    void update(float dtSeconds) override;
    void onDisable() override;

  private:
    void Redraw();
};

#pragma once
// The briefing's top-weapon page: rents the active hero's top weapon of each kind it fights with
// (ranged; for the crashgirl also melee) at rank 5 for the next mission, for cash; the first ranged
// and the first melee rental are free. Beside each offer the hero's current weapon is shown. On
// missions 1 to 9 overlays cover the offers; on every other mission they are hidden. The page
// redraws on the frame after `startInit` is set.

#include <cstdint>
#include <string>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class TopGunSlide : public engine::Component {
  public:
    static constexpr std::int32_t kTopRank = 5;
    static constexpr std::int32_t kOverlayLastMission = 9;

    // One side (ranged or melee) of the page.
    struct Side {
        engine::ComponentRef<engine::Sprite> offerPic;
        engine::ComponentRef<engine::Label> offerRank;
        engine::ComponentRef<engine::Label> offerDamage;
        engine::ComponentRef<engine::Label> offerCrit;
        engine::ComponentRef<engine::Sprite> currentPic;
        engine::ComponentRef<engine::Label> currentRank;
        engine::ComponentRef<engine::Label> currentDamage;
        engine::ComponentRef<engine::Label> currentCrit;
        engine::ComponentRef<engine::Sprite> currentStars;
        // The price label; its parent is the rent button (click area and sprite).
        engine::ComponentRef<engine::Label> cashPrice;
        // The currency word on the button.
        engine::ComponentRef<engine::Label> cashLabel;
        // Its parent is the overlay over the offer.
        engine::ComponentRef<engine::Label> availableAt;
    };

    Side range;
    Side melee;
    HeroName activeHero = HeroName::BOB;
    bool startInit = false;
    engine::Color lightGreen = engine::Color::fromBytes(146, 235, 159, 255);
    engine::Color darkGreen = engine::Color::fromBytes(23, 75, 34, 255);
    engine::Color disabledGreen = engine::Color::fromBytes(13, 47, 20, 255);

    void setRangeCashButtonState(bool available) { ApplyButtonState(range, available); }
    void setMeleeCashButtonState(bool available) { ApplyButtonState(melee, available); }

    // Both rent buttons; the button's parent object, "RangedWeapon" or "MeleeWeapon", names the kind.
    void OnBuyGunClick();
    void OnBuyGunClick(const std::string& kind);

    // The rental offer of a hero's kind ("ak74", "autocrossbow", "axe", "katana"), empty when none.
    static std::string OfferOf(HeroName hero, bool meleeKind);
    // The cash price of a rental (0 while that kind's first rental is still free).
    static std::int32_t PriceOf(HeroName hero, bool meleeKind, bool firstFree);
    // The current weapon a hero shows for a kind: the stored one when it is the hero's own weapon
    // of that kind, else the hero's starting weapon (logged).
    static std::string CurrentWeaponOf(HeroName hero, bool meleeKind);

  protected:
    void update(float dtSeconds) override;

  private:
    void Redraw();
    void DrawSide(Side& side, HeroName hero, bool meleeKind, bool freeRental);
    void ApplyButtonState(Side& side, bool available);
};

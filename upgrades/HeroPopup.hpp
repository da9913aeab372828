#pragma once
// The hero page of the upgrade screens. Here only what the unlock message's WEAPON_NEW action
// uses: opening the page on a hero with a weapon's card kept in view, and the page's opening and
// closing. The page's content comes with its screen.

#include <string>

#include "core/HeroEnums.hpp"
#include "engine/core/component.hpp"

class LevelManager;

class HeroPopup : public engine::Component {
  public:
    static constexpr float kOpenDelaySeconds = 0.25f;

    engine::ComponentRef<LevelManager> LM;
    // The hero shown; NONE while the page is closed.
    HeroName heroName = HeroName::NONE;
    // The weapon whose card the page keeps in view when it opens; empty for none.
    std::string lastViewedWeapon;
    // The next set-up also opens the page.
    bool showPopup = false;
    // The page scrolls to the equipped weapon when it opens (not when a weapon is kept in view).
    bool doSpring = true;

    // Does nothing while the map is busy; otherwise plays the map's button click, shows the
    // loading overlay and opens the page on `hero` with `weapon` in view 0.25 s later.
    void InvokeHeroPageClick(HeroName hero, std::string weapon);
    // The delayed step of the opening: opens the page and takes the loading overlay down.
    void InitHeroPopup();
    // true: the standard opening and `current` HERO_POPUP; false: closes, forgets the hero and
    // sets `current` NONE.
    void show(bool value);
    // The close button: plays the close clip, then closes the page.
    void OnButtonCloseClick();

  protected:
    // Registers the message box's WEAPON_NEW action: this page opens on the announced weapon.
    void awake() override;
};

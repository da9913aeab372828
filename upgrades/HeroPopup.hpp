#pragma once
// The hero page of the map: one hero at a time with name, portrait, rank bar, kills, the equipped
// weapons' figures, a description and the health block that sells the next health rank for gold;
// below it the hero's weapons as selector icons and cards (WeaponButton, WeaponUpgrade).
//
// The page's own object stays active for the whole map scene and only its children are shown and
// hidden, because the same component keeps the heroes at full health on the map: every frame, a
// hero whose stored health is below the full health of its health rank is stored at full health.
//
// Opening: a hero button (or the unlock message's weapon action) puts up the loading overlay; 0.25 s
// later InitHeroPopup asks for a refill, the refill asks for ShowPopup 0.75 s later, which takes the
// overlay down and opens the page. Closing (or a new opening) before then cancels what is pending.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/StatParameters.hpp"
#include "core/HeroEnums.hpp"
#include "engine/components/callback_list.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/sprite.hpp"
#include "upgrades/ButtonPalette.hpp"

class HeroButton;
class LevelManager;
class NewItemMarker;
class WeaponButton;
class WeaponUpgrade;

class HeroPopup : public engine::Component {
  public:
    static constexpr float kOpenDelaySeconds = 0.25f;
    static constexpr float kShowDelaySeconds = 0.75f;
    static constexpr float kRankMarkerBounceY = -100.0f;

    // The hero shown; NONE while closed.
    HeroName heroName = HeroName::NONE;
    engine::ComponentRef<LevelManager> LM;
    // One card and one icon per weapon slot 1..8 (slot n at index n - 1), and the cards' list.
    std::vector<engine::ComponentRef<WeaponUpgrade>> weapons;
    std::vector<engine::ComponentRef<WeaponButton>> weaponButtons;
    engine::ComponentRef<engine::ScrollView> scrollView;

    engine::ComponentRef<engine::Label> nameLabel;
    engine::ComponentRef<engine::Sprite> avatar;
    engine::ComponentRef<engine::Sprite> avatarWeapons;
    engine::ComponentRef<engine::Label> rankLabel;
    engine::ComponentRef<engine::Sprite> rankBar;
    engine::ComponentRef<engine::Label> killsLabel;
    engine::ComponentRef<engine::Label> curDmgLabel;
    engine::ComponentRef<engine::Label> curCritLabel;
    engine::ComponentRef<engine::Label> aboutHeroLabel;
    engine::ComponentRef<engine::Label> hpLabel;
    engine::ComponentRef<engine::Sprite> hpBar;
    engine::ComponentRef<engine::Label> hpRankLabel;
    engine::ComponentRef<engine::Label> hpValueLabel;
    engine::ComponentRef<engine::Label> hpNextValueLabel;
    // Its parent is the health-rank buy button.
    engine::ComponentRef<engine::Label> upgradeHpPriceLabel;
    // Its parent is the panel that says why no health rank is for sale.
    engine::ComponentRef<engine::Label> availableAt;
    engine::ComponentRef<NewItemMarker> newHpRankItem;

    // The shown hero's values.
    std::int32_t rank = 1;
    std::int32_t hpRank = 1;
    std::int32_t exp = 0;
    std::int32_t hp = 0;
    std::int32_t kills = 0;

    // The weapon to scroll to and mark; empty for none.
    std::string lastViewedWeapon;
    // Scroll to the equipped weapon instead.
    bool doSpring = true;
    // false asks for a refill of the hero block (icons and cards included) on the next frame.
    bool initHeroUpgrade = true;
    // false asks for a refill of the health block on the next frame.
    bool initHpParams = false;
    // An opening is pending.
    bool showPopup = false;

    // false asks for the three heroes' health to be read again.
    bool initHeroesParams = false;
    std::int32_t bobHpRank = 1, bobHp = 0;
    std::int32_t hunterHpRank = 1, hunterHp = 0;
    std::int32_t crashgirlHpRank = 1, crashgirlHp = 0;
    StatParameters bobHpParams, hunterHpParams, crashgirlHpParams;

    ButtonPalette palette;

    // Called with each hero whose health the page restored (the briefing's hero cards redraw).
    engine::CallbackList<HeroName> heroHealthRestored;

    // A hero button's click (Button::current() names the button); the overload takes it directly.
    void OnHeroPageClick();
    void OnHeroPageClick(HeroButton& button);
    // Opens the page on `hero` with `weapon`'s card in view (the unlock message's weapon action).
    void InvokeHeroPageClick(HeroName hero, std::string weapon);
    // The delayed steps of the opening.
    void InitHeroPopup();
    void ShowPopup();
    // true: shows the children with the standard opening, `current` HERO_POPUP, and hides the map
    // badge of this hero; false: hides the children, `current` NONE.
    void show(bool value);
    bool isShown() const { return shown_; }

    void OnButtonCloseClick();
    void OnHeroHpUpgradeClick();
    // The icons' and cards' buttons; each finds its icon or card among the clicked button's parents.
    void OnWeaponSelectClick();
    void OnWeaponUpgradeClick();
    void OnEarlyAccessClick();
    void OnEquipButtonClick();

    // After a purchase or an equip: the page redraws with `weapon` in view.
    void RedrawWithWeapon(const std::string& weapon);
    // Springs the card list so that `card` is in view.
    void SpringTo(const WeaponUpgrade& card, float strength);

    // The list offset that puts a card in view.
    static constexpr engine::Vec3 kCardViewOffset{0.0f, 0.0f, 0.0f};

  protected:
    // Registers the message box's WEAPON_NEW action: this page opens on the announced weapon.
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void BeginOpening(HeroName hero, std::string weapon, bool springToEquipped);
    void CancelOpening();
    void FillHeroBlock();
    void FillHealthBlock();
    void ReadHeroesHealth();
    void RestoreHeroesHealth();
    void SetChildrenActive(bool active);

    bool shown_ = false;
};

#pragma once
// One weapon card of the hero page: the weapon of its slot for the shown hero with its rank, stars
// and figures, the next rank's figures, and what the card offers: the next rank for gold (rank 5
// for cash, on the green "cashButton"), a locked rank early for cash (the button enabled only within
// 10 missions of the rank's opening), and equipping an owned weapon. It redraws on its first active
// frame after `startInit` is set. A rank the weapon table lacks is never offered.

#include <cstdint>
#include <string>

#include "battle/StatParameters.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "upgrades/ButtonPalette.hpp"

class HeroPopup;

class WeaponUpgrade : public engine::Component {
  public:
    // A locked rank may be bought early from this many missions before its opening on.
    static constexpr std::int32_t kEarlyAccessWindow = 10;

    engine::ComponentRef<HeroPopup> heroPopup;
    // The card's slot 1..8.
    std::int32_t weaponNumber = 1;
    // The weapon of the slot for the shown hero (lower-case name).
    std::string weaponName;

    engine::ComponentRef<engine::Label> nameLabel;
    engine::ComponentRef<engine::Label> damageLabel;
    engine::ComponentRef<engine::Label> critLabel;
    engine::ComponentRef<engine::Label> rankLabel;
    // Parent: the next-rank block.
    engine::ComponentRef<engine::Label> nextRankLabel;
    // Parent: the next-rank figures block.
    engine::ComponentRef<engine::Label> damagePlusLabel;
    engine::ComponentRef<engine::Label> critPlusLabel;
    // Parent: the locked panel.
    engine::ComponentRef<engine::Label> availableAtLabel;
    // The early-access button (the price label's parent holds its click area and background).
    engine::ComponentRef<engine::Label> earlyAccessLabel;
    engine::ComponentRef<engine::Label> earlyAccessPrice;
    // The buy button, built the same way.
    engine::ComponentRef<engine::Label> upgradeLabel;
    engine::ComponentRef<engine::Label> upgradePrice;
    engine::ComponentRef<engine::Sprite> weaponAvatar;
    // Filled sprites; starsNext's parent is its block.
    engine::ComponentRef<engine::Sprite> starsCurrent;
    engine::ComponentRef<engine::Sprite> starsNext;
    engine::ObjectHandle fullyUpgraded;
    engine::ObjectHandle equipButton;
    engine::ObjectHandle equipped;

    bool startInit = false;
    ButtonPalette palette;

    // The card's buttons (through the page's handlers). Each re-reads the store at the click: a
    // card that no longer shows what is stored redraws instead of selling.
    void BuyNextRank();
    void BuyEarlyAccess();
    void Equip();

    // Whether the early-access button is switched on.
    bool cashButtonState() const { return cashButtonState_; }

  protected:
    void update(float dtSeconds) override;

  private:
    void setCashButtonState(bool enabled);
    void Redraw();
    void ShowEquipState(HeroPopup& page);
    // The slot's weapon for the page's hero; false for a hidden slot.
    bool TakeSlotWeapon(const HeroPopup& page);
    // The shared end of the two purchases: achievements, the new rank, the page's redraw, the sound.
    void RecordNewRank(HeroPopup& page, std::int32_t from, std::int32_t to);

    bool cashButtonState_ = false;
    // The rank the card last drew.
    std::int32_t shownRank_ = -1;
};

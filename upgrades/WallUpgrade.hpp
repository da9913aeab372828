#pragma once
// One wall card of the wall page: wall `wallNumber`'s health and damage, and one of four states
// against the owned rank R: outdated (below R), in use (R), buyable (from the mission before its
// opening day; only the next wall's button is enabled) or locked (early access for cash, enabled
// for the next wall once the previous wall's opening day is reached). It redraws on the frame
// after `startInit` is set. Both purchases buy wall R + 1 after checking at the click that the
// stored rank is still the one drawn.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "upgrades/ButtonPalette.hpp"

class WallPopup;

class WallUpgrade : public engine::Component {
  public:
    std::int32_t wallNumber = 1;
    engine::ComponentRef<WallPopup> wallPopup;
    engine::ComponentRef<engine::Label> rank;
    engine::ComponentRef<engine::Label> hp;
    engine::ComponentRef<engine::Label> damage;
    // Its parent is the early-access group; earlyAccessPrice's parent is the early-access button.
    engine::ComponentRef<engine::Label> earlyAccessLabel;
    engine::ComponentRef<engine::Label> earlyAccessPrice;
    // upgradePrice's parent is the buy button.
    engine::ComponentRef<engine::Label> upgradeLabel;
    engine::ComponentRef<engine::Label> upgradePrice;
    // Shown and hidden through their parents.
    engine::ComponentRef<engine::Label> opensAtMission;
    engine::ComponentRef<engine::Label> inUse;
    engine::ComponentRef<engine::Label> outdated;
    bool startInit = false;
    ButtonPalette palette;

    void OnButtonUpgradeClick();
    void OnButtonEarlyAccessClick();

    bool cashButtonState() const { return cashButtonState_; }
    bool goldButtonState() const { return goldButtonState_; }

  protected:
    void update(float dtSeconds) override;

  private:
    void setCashButtonState(bool enabled);
    void setGoldButtonState(bool enabled);
    void Redraw();
    // The rank the page drew from, when the store still holds it; else asks for a redraw.
    bool StoreStillShows(std::int32_t& ownedRank);
    void RecordPurchase(std::int32_t ownedRank);

    bool cashButtonState_ = true;
    bool goldButtonState_ = true;
};

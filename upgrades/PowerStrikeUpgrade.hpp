#pragma once
// One power-strike card of the bus page. An open strike shows its rank and values and sells the
// next rank (ranks 2 to 4 for gold, rank 5 for cash); a locked one shows rank 1's values, its
// opening day and an early-access button for cash, enabled once the strike before it in the chain
// has opened (the medkit is not gated). A strike the chain counts as open at rank 0 (a damaged or
// restored store) is shown and sold as rank 1. The card redraws on the frame after `startInit`.

#include <cstdint>

#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "upgrades/ButtonPalette.hpp"

class BusPopup;
class NewItemMarker;
class PowerInfoPopup;

class PowerStrikeUpgrade : public engine::Component {
  public:
    static constexpr float kMarkerBounceY = -107.0f;

    PowerStrikeName _name = PowerStrikeName::MINIGUN;
    engine::ComponentRef<BusPopup> busPopup;
    // Each label sits in a holder (its parent) that is shown and hidden; the price labels' holders
    // are the buttons.
    engine::ComponentRef<engine::Label> earlyAccessLabel;
    engine::ComponentRef<engine::Label> earlyAccessPrice;
    engine::ComponentRef<engine::Label> upgradePrice;
    engine::ComponentRef<engine::Label> upgradeLabel;
    engine::ComponentRef<engine::Label> opensAtMission;
    engine::ComponentRef<engine::Label> upgraded;
    engine::ComponentRef<engine::Label> parameter1;
    engine::ComponentRef<engine::Label> parameter2;
    engine::ComponentRef<engine::Label> rank;
    engine::ComponentRef<NewItemMarker> newItem;
    // The object of the strike's rank table.
    engine::ComponentRef<PowerInfoPopup> infoPopup;
    bool startInit = false;
    ButtonPalette palette;

    void OnButtonUpgradeClick();
    void OnButtonEarlyAccessClick();
    void OnButtonInfoClick();
    void OnInfoPopupCloseClick();

    bool cashButtonState() const { return cashButtonState_; }

  protected:
    void update(float dtSeconds) override;
    void onDisable() override;

  private:
    void setCashButtonState(bool enabled);
    void Redraw();
    void ShowValues(std::int32_t ofRank);
    void TellInfo(std::int32_t ownedRank, bool withRank);
    void UpgradeStep(std::int32_t owned);
    // The owned rank as the card uses it: 0..5, and 1 for an open strike stored at 0.
    std::int32_t EffectiveRank(bool open) const;
    void RefreshAfterPurchase();

    bool cashButtonState_ = true;
    // What the card last drew, so a click can tell a store changed under it.
    std::int32_t shownRank_ = -1;
    bool shownOpen_ = false;
};

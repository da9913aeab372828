#pragma once
// One strike card of the briefing's bus page. An unlocked card shows the strike's rank and offers a
// charge for the next mission, for gold (the rank's charge price) or by a rewarded video; a charged
// strike shows its mark instead. A locked card tells the mission at which the strike opens. The
// card redraws on the frame after `startInit` is set.

#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

class SliderPage;
class PowerInfoPopup;

class PowerStrikeSlide : public engine::Component {
  public:
    engine::ComponentRef<SliderPage> busPage;
    PowerStrikeName _name = PowerStrikeName::MINIGUN;
    // The rank; its parent is the rank badge.
    engine::ComponentRef<engine::Label> rankLabel;
    // The gold price; its parent is the gold charge button.
    engine::ComponentRef<engine::Label> chargePriceLabel;
    // The locked text; its parent is the locked panel.
    engine::ComponentRef<engine::Label> opensAtMissionLabel;
    engine::ObjectHandle chargedGo;
    // The video charge button (a label and sprites, the backgrounds named "Bg").
    engine::ObjectHandle chargeVideoGo;
    // The object holding the card's PowerInfoPopup.
    engine::ObjectHandle infoPopup;
    bool startInit = false;

    // true: the video button can be pressed and reads "charge_free"; false: greyed, "not_available".
    void setChargeVideoButtonState(bool available);

    void OnButtonChargeClick();
    void OnButtonChargeVideoClick();
    void OnButtonInfoClick();
    void OnInfoPopupCloseClick();

    // Whether the stored furthest strike unlocks this card's strike.
    static bool IsUnlocked(PowerStrikeName strike, const std::string& furthest);
    // The rank a card shows and charges at: a rank without a record, 0 or less, counts as 1, above
    // 5 as 5.
    static std::int32_t ChargeRank(std::int32_t storedRank);

  protected:
    void update(float dtSeconds) override;

  private:
    void Redraw();
    void SetParentShown(engine::Label* label, bool shown);
    void HandInfo(std::int32_t rank, bool withRank);
};

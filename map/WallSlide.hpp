#pragma once
// The briefing's wall page: sells up to three spare walls for the next mission, the first two for
// gold (the rank's price, then one and a half times it), the third for 5 cash. Nothing is sold
// before the first wall rank is owned or in time- and move-limited missions. The page redraws on
// the frame after `startInit` is set.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class WallSlide : public engine::Component {
  public:
    static constexpr std::int32_t kMaxWalls = 3;
    static constexpr std::int32_t kThirdWallCash = 5;

    engine::ComponentRef<engine::Sprite> wallPic;
    engine::ComponentRef<engine::Label> wallRankLabel;
    engine::ComponentRef<engine::Label> hpLabel;
    // Its parent is the damage row.
    engine::ComponentRef<engine::Label> damageLabel;
    engine::ComponentRef<engine::Label> wallCount;
    // Each label's parent is the matching buy button.
    engine::ComponentRef<engine::Label> wallGoldPrice;
    engine::ComponentRef<engine::Label> wallCashPrice;
    // Its parent is the locked panel.
    engine::ComponentRef<engine::Label> availableAtMission;
    // Its parent is the panel of limited missions.
    engine::ComponentRef<engine::Label> notAvailableAtMission;
    engine::ObjectHandle soldGo;
    // "wall_rank" and "walls" as read at the last refresh.
    std::int32_t rank = 0;
    std::int32_t count = 0;
    bool startInit = false;

    void OnBuyWallClick();

    // The gold price of the next spare wall at a rank with `bought` walls (0 or 1).
    static float GoldPrice(std::int32_t wallRank, std::int32_t bought);

  protected:
    void update(float dtSeconds) override;

  private:
    void Redraw();
};

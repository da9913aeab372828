#pragma once
// One row of the achievements popup: the progress of one achievement as its type shows it (one goal
// or three tiers, with or without a progress text), and, once a goal is reached and its reward not
// yet claimed, the claim of that reward. The row's type always comes from the catalogue.

#include <array>
#include <cstdint>

#include "achievements/GPGSIds.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/tween_runner.hpp"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class AchievementsPopup;

class Achievement : public engine::Component {
  public:
    static constexpr engine::Vec3 markerRest{470.0f, 85.0f, 0.0f};
    static constexpr float markerBounceY = 76.0f;
    static constexpr float markerBounceSeconds = 0.5f;
    static constexpr const char* fullStar = "StarFull";
    static constexpr const char* emptyStar = "StarEmpty";

    GPGSIds::Achievement name = GPGSIds::Achievement::ACHIEVEMENT_ZOMBIE_KILLER;
    // The cash a claim of this row pays now.
    std::int32_t currentReward = 0;

    // Entries 0 to 2: the tier stars of a three-tier row; entry 3: the star of a one-tier row.
    std::array<engine::ComponentRef<engine::Sprite>, 4> stars;
    engine::ComponentRef<engine::Label> title, description, goal, reward;
    // The claim button (the reward label's parent, with the click area).
    engine::ObjectHandle claimButton;
    engine::ObjectHandle rewardBg, normalBg, rewardAvailable, cashIcon, checkIcon;

    // The row refreshes on its next frame and clears it.
    bool initAchievement = false;

    GPGSIds::AchievementType type() const { return GPGSIds::TypeOf(name); }
    // A goal is reached and its reward unclaimed: a claim pays currentReward.
    bool hasReward() const { return hasReward_; }
    // The tiers reached: 0 to 3 (0 or 1 for a one-goal row).
    std::int32_t tiersReached() const;
    bool markerBouncing() const { return bounce_.isActive(); }

    // Draws the row from the store now.
    void Refresh();

  protected:
    void update(float dtSeconds) override;
    void onDisable() override;

  private:
    void ClaimOn();
    void ClaimOff();
    void CheckMark();
    void SetStar(std::size_t index, bool full);
    void SetReward(std::int32_t cash);

    bool hasReward_ = false;
    engine::TweenHandle bounce_;
};

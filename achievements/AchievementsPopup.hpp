#pragma once
// The map's achievements popup: one row per achievement, the claim of a reached reward (cash on the
// wallet and the map's counter), the scroll to a claimable row on opening, the rewrite of the
// badge flag one second after the rows refresh, and the button to the service's own view.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/schedule/routine.hpp"

namespace engine {
class ScrollView;
class World;
}  // namespace engine

class Achievement;
class NumberLabel;
class GPGSAuthenticate;

class AchievementsPopup : public engine::Component {
  public:
    static constexpr float checkDelaySeconds = 1.0f;
    static constexpr float springStrength = 1000.0f;
    static constexpr float rowScrollOffsetY = 175.0f;
    static constexpr std::int32_t counterSpeed = 50;

    engine::ComponentRef<GPGSAuthenticate> gpgs;
    std::vector<engine::ComponentRef<Achievement>> achievements;
    engine::ComponentRef<engine::ScrollView> scrollView;
    // The map's cash counter, which counts to the new wallet after a claim.
    engine::ComponentRef<NumberLabel> cashCounter;

    // The list has scrolled to a claimable row during this opening.
    bool opened = false;
    // Claimable rows, counted again from the rows after every refresh.
    std::int32_t rewards = 0;
    // False: every row refreshes on the next frame.
    bool initAchievementsPopup = false;

    // The scene's popup (inactive included), or nullptr.
    static AchievementsPopup* OfScene(engine::World& world);
    // Opens (or reopens and refreshes) the scene's popup; nothing where the scene has none.
    static void Open(engine::World& world);

    void show(bool shown);
    void OnAchievementsPopupOpen() { show(true); }
    void OnButtonCloseClick();
    // Claims the reward of `row`: nothing unless it has one.
    void OnClaimRewardClick(Achievement& row);
    void OnGplayClick();
    void MoveToAchievement(Achievement& row);

    // A row has drawn itself: counts the claimable rows again and scrolls to the first claimable
    // one of this opening.
    void RowRefreshed(Achievement& row);

    // A whole number with the thousands separated as `language` (a dialog language name such as
    // "German") writes them.
    static std::string GroupedNumber(std::int64_t value, const std::string& language);
    static std::string GroupSeparatorOf(const std::string& language);

  protected:
    void update(float dtSeconds) override;

  private:
    engine::Routine CheckForRewards();
    void RecountRewards();
};

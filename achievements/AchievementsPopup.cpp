/*
 * Runs the map's achievements popup from opening to claim. Opening only clears a flag; the next
 * update marks the rows for redrawing and starts a delayed check, and rows that have drawn report
 * back through RowRefreshed, which recounts the claimable ones and scrolls once. The check then
 * stores the new-reward flag and has the badge redrawn. A claim marks the row as taken, pays the
 * cash and refreshes the row, in that order.
 */
#include "achievements/AchievementsPopup.hpp"

#include <cstdlib>

#include "achievements/Achievement.hpp"
#include "achievements/AchievementProgress.hpp"
#include "achievements/AchievementPush.hpp"
#include "achievements/GPGSAuthenticate.hpp"
#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/scroll_view.hpp"

namespace {

// The clip is passed as a pointer to member, so callers name a sound without holding the map data,
// and nothing plays while that data is absent.
void playMapClip(std::string MapLevelData::*clip) {
    LevelManager& manager = LevelManager::Instance();
    if (MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->*clip);
    }
}

}  // namespace

AchievementsPopup* AchievementsPopup::OfScene(engine::World& world) {
    return engine::findComponent<AchievementsPopup>(world, engine::Inactive::Include);
}

void AchievementsPopup::Open(engine::World& world) {
    if (AchievementsPopup* popup = OfScene(world)) {
        popup->show(true);
    }
}

void AchievementsPopup::show(bool shown) {
    if (shown) {
        // The rows are not touched here; update sees the cleared flag and refreshes them. `opened`
        // is left alone, so showing a popup that is already open does not scroll the list a second
        // time.
        initAchievementsPopup = false;
        PopupsContainer::OpenPopup(gameObject());
        rewards = 0;
        PopupsContainer::SetCurrent(engine().world(), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
        return;
    }
    // A closing within the second writes nothing.
    stopRoutines("CheckForRewards");
    PopupsContainer::ClosePopup(gameObject());
    PopupsContainer::SetCurrent(engine().world(), PopupsContainer::PopupType::NONE);
    // Lets the next opening scroll to a claimable row again.
    opened = false;
}

void AchievementsPopup::OnButtonCloseClick() {
    playMapClip(&MapLevelData::popupClose);
    show(false);
}

void AchievementsPopup::update(float) {
    if (!LevelManager::Instance().LMLoaded || initAchievementsPopup) {
        return;
    }
    for (const auto& ref : achievements) {
        if (Achievement* row = ref.get()) {
            row->initAchievement = true;
        }
    }
    // Stopping first keeps a single check alive: a second refresh within the second restarts the
    // wait instead of adding another writer.
    stopRoutines("CheckForRewards");
    startRoutine("CheckForRewards", CheckForRewards());
    initAchievementsPopup = true;
}

engine::Routine AchievementsPopup::CheckForRewards() {
    co_await engine::waitSeconds(checkDelaySeconds);
    RecountRewards();
    // The key is written before the badge's `init` is cleared, because the badge reads this key
    // when it redraws.
    EncryptedPlayerPrefs::SetInt(AchievementProgress::newRewardKey, rewards > 0 ? 1 : 0);
    if (GPGSAuthenticate* badge = gpgs.get()) {
        badge->init = false;
    }
}

void AchievementsPopup::RecountRewards() {
    // Counts from zero each time, so repeated calls from several rows cannot add up the same
    // reward twice.
    rewards = 0;
    for (const auto& ref : achievements) {
        if (Achievement* row = ref.get(); row != nullptr && row->hasReward()) {
            ++rewards;
        }
    }
}

void AchievementsPopup::RowRefreshed(Achievement& row) {
    RecountRewards();
    // Each row reports on its own, and the first claimable one to do so wins the scroll; the rest
    // only update the count.
    if (!opened && row.hasReward()) {
        opened = true;
        MoveToAchievement(row);
    }
}

void AchievementsPopup::MoveToAchievement(Achievement& row) {
    engine::ScrollView* view = scrollView.get();
    if (view == nullptr) {
        return;
    }
    const engine::Vec3 at = row.transform().localPosition();
    // The content moves opposite to the row's own position, which brings the row into view. A row
    // at y -350 gives a target y of 350 + 175 = 525.
    view->springTo({-at.x, -at.y + rowScrollOffsetY, -at.z}, springStrength);
}

void AchievementsPopup::OnClaimRewardClick(Achievement& row) {
    // Only a reached, unclaimed goal pays: a claim flag cleared by hand on a row below its goal
    // pays nothing.
    if (EncryptedPlayerPrefs::GetInt(AchievementProgress::TakenKey(row.name), 0) != 0 || !row.hasReward()) {
        return;
    }
    // Set before the cash is paid, so another click on the same row finds the flag and stops at
    // the test above.
    EncryptedPlayerPrefs::SetInt(AchievementProgress::TakenKey(row.name), 1);
    const std::int32_t cash =
        AchievementProgress::AddSaturating(EncryptedPlayerPrefs::GetInt("cash", 0), row.currentReward);
    EncryptedPlayerPrefs::SetInt("cash", cash);
    if (NumberLabel* label = cashCounter.get()) {
        label->setNumberTo(cash, counterSpeed, "", false);
    }
    playMapClip(&MapLevelData::buttonClick);
    // The row refreshes before `rewards` is tested, since a drawn row is what brings the count up
    // to date after this claim.
    row.Refresh();
    if (rewards <= 0) {
        // The last claim puts the flag out at once, without waiting for the delayed check.
        EncryptedPlayerPrefs::SetInt(AchievementProgress::newRewardKey, 0);
        if (GPGSAuthenticate* badge = gpgs.get()) {
            badge->init = false;
        }
    }
}

void AchievementsPopup::OnGplayClick() {
    if (GameServices::IsAuthenticated()) {
        GameServices::Client().showAchievements();
        return;
    }
    // The answer may come after the scene and this popup are gone, so the callback holds a
    // reference it can test instead of `this`.
    auto self = refAs<AchievementsPopup>();
    GameServices::Authenticate(*this, [self](bool success) {
        if (!success) {
            engine::Log::info("Authentication error");
            return;
        }
        engine::Engine& running = engine::Engine::current();
        if (running.activeSceneName() == "_map") {
            if (AchievementsPopup* live = self.get()) {
                live->show(true);
            }
        }
        // Runs outside the popup test, because sending the waiting progress does not depend on the
        // popup still being there.
        LevelManager::Instance().SendGoogleAchievements();
        engine::Log::info("Authenticated");
    });
}

std::string AchievementsPopup::GroupSeparatorOf(const std::string& language) {
    if (language == "German" || language == "Spanish" || language == "Italian" || language == "Portuguese") {
        return ".";
    }
    if (language == "French" || language == "Russian") {
        return " ";
    }
    // Any language not named above, an unknown one included, gets the comma.
    return ",";
}

std::string AchievementsPopup::GroupedNumber(std::int64_t value, const std::string& language) {
    const std::string separator = GroupSeparatorOf(language);
    const std::string digits = std::to_string(std::llabs(value));
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A separator goes in wherever the digits still to come are a multiple of three. For
        // 1234567 that is at index 1 (six left) and index 4 (three left), giving 1,234,567; the
        // test for index 0 keeps 123456 from starting with a separator. The sign is put back at
        // the end so it does not disturb the count.
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[index];
    }
    return value < 0 ? "-" + grouped : grouped;
}

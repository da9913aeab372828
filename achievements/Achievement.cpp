/*
 * Draws one achievement row from the protected store and switches its claim on or off. A frame
 * update with initAchievement set calls Refresh, which reads the count and the claim flag, puts
 * the row back to its plain look and then fills it by type: one star and one goal, or three stars
 * and the tier being worked on. hasReward_, currentReward and bounce_ carry the claim state, and
 * the scene's popup is told once they are settled.
 */
#include "achievements/Achievement.hpp"

#include <string>

#include "achievements/AchievementProgress.hpp"
#include "achievements/AchievementsPopup.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace {

using Type = GPGSIds::AchievementType;

constexpr const char* kTierNumbers[] = {"I", "II", "III"};

void showObject(const engine::ObjectHandle& handle, bool shown) {
    if (engine::GameObject* object = handle.get()) {
        object->setActive(shown);
    }
}

// Only A to Z change, by offset, so the result does not depend on the locale. Refresh builds its
// text keys from it by adding _title and _desc.
std::string lowerName(GPGSIds::Achievement achievement) {
    std::string text(GPGSIds::Name(achievement));
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// Without a localization service the key itself takes the place of the text to format.
std::string formatted(engine::Engine& running, const std::string& key, const std::string& value) {
    if (const engine::Localization* texts = running.service<engine::Localization>()) {
        return texts->format(key, value);
    }
    return engine::formatPlaceholders(key, {value});
}

}  // namespace

std::int32_t Achievement::tiersReached() const {
    const std::int32_t progress = AchievementProgress::StoredProgress(name);
    std::int32_t reached = 0;
    // Counts the goals at or below the progress: with goals of 10, 50 and 100, for example, a
    // progress of 50 gives 2.
    for (std::int32_t goal : GPGSIds::GoalsOf(name)) {
        reached += progress >= goal ? 1 : 0;
    }
    return reached;
}

void Achievement::update(float) {
    if (initAchievement) {
        Refresh();
    }
}

void Achievement::onDisable() {
    // Only the tween ends here. hasReward_ keeps its value, and the bounce starts again when a
    // Refresh reaches ClaimOn.
    bounce_.cancel();
}

void Achievement::SetStar(std::size_t index, bool full) {
    if (engine::Sprite* star = stars[index].get()) {
        star->setSpriteName(full ? fullStar : emptyStar);
    }
}

void Achievement::SetReward(std::int32_t cash) {
    if (engine::Label* label = reward.get()) {
        label->setText(std::to_string(cash));
    }
}

void Achievement::ClaimOn() {
    if (engine::GameObject* button = claimButton.get()) {
        if (auto* area = button->getComponent<engine::ClickArea>())
            area->setOn(true);
    }
    showObject(rewardBg, true);
    showObject(rewardAvailable, true);
    hasReward_ = true;
    if (engine::GameObject* marker = rewardAvailable.get()) {
        const engine::Vec3 top{markerRest.x, markerBounceY, markerRest.z};
        // The marker swings between y 85 and y 76, half a second each way, until it is cancelled.
        // The handle is kept because ClaimOff, onDisable and the next Refresh have to stop it.
        bounce_ = engine()
                      .tweens()
                      .moveLocal(*marker, top, markerBounceSeconds)
                      .from(markerRest)
                      .setLoops(-1, engine::LoopMode::PingPong);
    }
}

void Achievement::ClaimOff() {
    bounce_.cancel();
    hasReward_ = false;
    if (engine::GameObject* button = claimButton.get()) {
        // A scale tween still running on the button would go on overwriting the scale set below,
        // so it is cancelled first.
        engine().tweens().cancel(button->handle().id(), engine::TweenProperty::LocalScale);
        button->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* area = button->getComponent<engine::ClickArea>())
            area->setOn(false);
    }
    showObject(rewardBg, false);
    showObject(rewardAvailable, false);
}

void Achievement::CheckMark() {
    showObject(cashIcon, false);
    if (engine::Label* label = reward.get()) {
        label->gameObject().setActive(false);
    }
    showObject(checkIcon, true);
}

void Achievement::Refresh() {
    const std::int32_t progress = AchievementProgress::StoredProgress(name);
    const bool taken = EncryptedPlayerPrefs::GetInt(AchievementProgress::TakenKey(name), 0) == 1;
    const auto& goals = GPGSIds::GoalsOf(name);
    const auto& rewards = GPGSIds::RewardsOf(name);
    if (goals.empty()) {
        return;
    }

    bounce_.cancel();
    if (engine::GameObject* marker = rewardAvailable.get()) {
        // cancelAll also stops tweens on the marker that bounce_ does not hold; the marker then
        // returns to rest from whatever height it had.
        engine().tweens().cancelAll(*marker);
        marker->transform().setLocalPosition(markerRest);
    }
    // Every row starts from its plain look: no claim, cash shown, no check mark.
    ClaimOff();
    showObject(cashIcon, true);
    showObject(checkIcon, false);
    showObject(normalBg, true);
    if (engine::Label* label = reward.get()) {
        label->gameObject().setActive(true);
    }

    const Type rowType = type();
    if (rowType == Type::SIMPLE || rowType == Type::INCREMENT) {
        SetStar(3, progress >= goals[0]);
        if (rowType == Type::INCREMENT) {
            if (engine::Label* label = goal.get()) {
                label->setText(
                    name == GPGSIds::Achievement::ACHIEVEMENT_MILLIONAIRE
                        ? AchievementsPopup::GroupedNumber(progress, LevelManager::Instance().language)
                        : std::to_string(progress) + "/" + std::to_string(goals[0]));
            }
        }
        SetReward(rewards[0]);
        if (progress >= goals[0]) {
            if (rowType == Type::SIMPLE) {
                showObject(normalBg, false);
            }
            if (taken) {
                CheckMark();
            } else {
                ClaimOn();
                currentReward = rewards[0];
            }
        }
    } else {
        const std::int32_t reached = tiersReached();
        // Index of the tier being worked on: 1 reached gives index 1, numeral II and the second
        // goal. With all 3 reached it stays at 2, the last valid index.
        const std::size_t workedOn = static_cast<std::size_t>(std::min(reached, 2));
        const std::string key = lowerName(name);
        if (engine::Label* label = title.get()) {
            label->setText(formatted(engine(), key + "_title", kTierNumbers[workedOn]));
        }
        if (engine::Label* label = description.get()) {
            label->setText(formatted(engine(), key + "_desc", std::to_string(goals[workedOn])));
        }
        for (std::size_t star = 0; star < 3; ++star) {
            SetStar(star, static_cast<std::int32_t>(star) < reached);
        }
        if (reached == 0) {
            SetReward(rewards[0]);
        } else {
            const std::size_t claimable = static_cast<std::size_t>(reached - 1);
            // One claim flag covers the three tiers, so the claimable reward is that of the
            // highest tier reached. With 2 reached and unclaimed the label shows rewards[1]; once
            // taken it shows rewards[2], the next to earn. With 3 reached and taken the index is
            // held at 2, and CheckMark hides the label.
            currentReward = rewards[claimable];
            SetReward(taken ? rewards[std::min<std::size_t>(claimable + 1, 2)] : rewards[claimable]);
            if (taken && reached == 3) {
                CheckMark();
            }
            if (taken) {
                ClaimOff();
            } else {
                ClaimOn();
            }
        }
        if (rowType == Type::MULTI_INCREMENT) {
            if (engine::Label* label = goal.get()) {
                label->setText(std::to_string(progress) + "/" + std::to_string(goals[workedOn]));
            }
        }
    }

    // Comes after the claim state is final, since the popup receives the row itself and can read
    // hasReward and currentReward from it.
    if (AchievementsPopup* popup = AchievementsPopup::OfScene(engine().world())) {
        popup->RowRefreshed(*this);
    }
    initAchievement = false;
}

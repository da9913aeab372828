/*
 * Shows the wall of the player's rank with the price of the next spare one, and sells it against
 * gold or cash. `Redraw` reads the rank and the count from the preferences into `rank` and
 * `count`, and picks one of three states: locked, limited mission or for sale. `OnBuyWallClick`
 * decides from those two fields, so a redraw must come before a sale. It stores the new count and
 * sets `startInit`, and the next `update` brings fields and labels up to date.
 */
#include "map/WallSlide.hpp"

#include <algorithm>
#include <string>

#include "battle/Wall.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/text_format.hpp"
#include "map/MapClips.hpp"
#include "map/MapServices.hpp"

namespace {
// Panels and buttons are reached through the label they hold, so switching the parent hides the
// label along with its surroundings.
void showParent(engine::Label* label, bool shown) {
    if (label != nullptr) {
        if (engine::GameObject* parent = label->gameObject().parent()) {
            parent->setActive(shown);
        }
    }
}

void setText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

// Both the drawing and the sale ask this, so the page and the buy button follow the same rule.
bool limitMission() {
    const PlayMode mode = LevelManager::Instance().missionPlayMode;
    return mode == PlayMode::TIME_LIMIT || mode == PlayMode::MOVE_LIMIT;
}
}  // namespace

// Only the second wall carries the surcharge: at a base price of 200, `bought` 0 gives 200 and
// `bought` 1 gives 300.
float WallSlide::GoldPrice(std::int32_t wallRank, std::int32_t bought) {
    const float price = Wall::GetWallParameters(wallRank)["buyForMission"];
    return bought == 1 ? price * 1.5f : price;
}

void WallSlide::update(float) {
    if (!startInit) {
        return;
    }
    Redraw();
    startInit = false;
}

void WallSlide::Redraw() {
    rank = EncryptedPlayerPrefs::GetInt("wall_rank", 0);
    count = EncryptedPlayerPrefs::GetInt("walls", 0);
    // A restored rank above the top shows the top wall.
    const std::int32_t shownRank = std::clamp(rank, 1, 5);
    StatParameters figures = Wall::GetWallParameters(shownRank);
    if (engine::Sprite* picture = wallPic.get()) {
        picture->setSpriteName("wall" + std::to_string(shownRank));
    }
    engine::GameObject* sold = soldGo.get();
    auto showSold = [sold](bool shown) {
        if (sold != nullptr) {
            sold->setActive(shown);
        }
    };
    // Each branch sets the panels and buttons of the other states as well, because an earlier
    // redraw may have left them visible. The locked state is tested first, so it also wins in a
    // limited mission.
    if (rank <= 0) {
        setText(availableAtMission.get(),
                engine::formatPlaceholders(
                    PopupsContainer::LocalizedText(engine(), "available_on_day"),
                    {std::to_string(static_cast<std::int32_t>(figures["openAtMission"]))}));
        showParent(availableAtMission.get(), true);
        showParent(wallGoldPrice.get(), false);
        showParent(wallCashPrice.get(), false);
        showParent(notAvailableAtMission.get(), false);
        showSold(false);
        setText(wallRankLabel.get(), "1");
    } else if (limitMission()) {
        showParent(notAvailableAtMission.get(), true);
        showParent(availableAtMission.get(), false);
        showParent(wallGoldPrice.get(), false);
        showParent(wallCashPrice.get(), false);
        showSold(false);
    } else {
        showParent(availableAtMission.get(), false);
        showParent(notAvailableAtMission.get(), false);
        setText(wallRankLabel.get(), std::to_string(shownRank));
        // The count picks the offer: 0 or 1 shows the gold button, 2 the cash button, and 3 or
        // more the sold sign.
        const bool gold = count <= 1;
        showParent(wallGoldPrice.get(), count >= 0 && gold);
        showParent(wallCashPrice.get(), count == 2);
        showSold(count >= kMaxWalls);
        if (count <= 0) {
            setText(wallGoldPrice.get(), engine::placeholderText(figures["buyForMission"]));
        } else if (count == 1) {
            setText(wallGoldPrice.get(),
                    std::to_string(static_cast<std::int32_t>(figures["buyForMission"] * 1.5f)));
        } else if (count == 2) {
            setText(wallCashPrice.get(), std::to_string(kThirdWallCash));
        }
    }
    // A restored count above the limit is clamped for display, so 5 reads "3/3".
    setText(wallCount.get(), std::to_string(std::clamp(count, 0, kMaxWalls)) + "/3");
    setText(hpLabel.get(), engine::placeholderText(figures["health"]));
    const float damage = figures["damage"];
    // A wall that deals no damage hides the whole row instead of showing a zero.
    showParent(damageLabel.get(), damage > 0.0f);
    if (damage > 0.0f) {
        setText(damageLabel.get(), engine::placeholderText(damage));
    }
}

// Before the first redraw `rank` is still 0, so a press then sells nothing.
void WallSlide::OnBuyWallClick() {
    PlayMapClip(&MapLevelData::buttonClick);
    // Three or more spare walls are sold out (a restored store may hold more).
    if (rank <= 0 || count >= kMaxWalls || limitMission()) {
        return;
    }
    const std::int32_t bought = std::max(count, 0);
    if (bought <= 1) {
        // The rank is clamped just as in `Redraw`, so the price comes from the same rank as the
        // figures shown. A failed payment leaves the stored count as it was.
        if (!MapServices::Pay(MapServices::Currency::GOLD, GoldPrice(std::clamp(rank, 1, 5), bought))) {
            return;
        }
    } else if (!MapServices::Pay(MapServices::Currency::CASH, static_cast<float>(kThirdWallCash))) {
        return;
    }
    EncryptedPlayerPrefs::SetInt("walls", bought + 1);
    startInit = true;
}

/*
 * Draws one wall card and sells the next wall from it. Drawing compares wallNumber with the rank
 * the page last read, while a purchase goes by the stored rank, once StoreStillShows has found the
 * two equal. A purchase keeps a fixed order: rank check, opening check, payment, record. Recording
 * clears the page's initWallUpgrade, which makes the page read the rank again and flag its cards
 * for a redraw.
 */
#include "upgrades/WallUpgrade.hpp"

#include "achievements/AchievementSites.hpp"
#include "battle/Wall.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/game_object.hpp"
#include "upgrades/StoredRanks.hpp"
#include "upgrades/UpgradePurchase.hpp"
#include "upgrades/UpgradeText.hpp"
#include "upgrades/WallPopup.hpp"

namespace {

void setText(const engine::ComponentRef<engine::Label>& label, const std::string& text) {
    if (engine::Label* target = label.get()) {
        target->setText(text);
    }
}

// Switches the label's parent, so the frame or button around the text appears and disappears with
// it.
void setHolderActive(const engine::ComponentRef<engine::Label>& label, bool active) {
    if (engine::Label* target = label.get()) {
        if (engine::GameObject* parent = target->gameObject().parent()) {
            parent->setActive(active);
        }
    }
}

// The early-access group is the parent of the early-access label.
void setEarlyGroupActive(const engine::ComponentRef<engine::Label>& earlyLabel, bool active) {
    setHolderActive(earlyLabel, active);
}

std::int32_t lastLevelPointer() {
    return EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
}

float opensAt(std::int32_t wall) {
    return Wall::GetWallParameters(wall)["openAtMission"];
}

}  // namespace

void WallUpgrade::update(float) {
    if (startInit) {
        Redraw();
        startInit = false;
    }
}

void WallUpgrade::setCashButtonState(bool enabled) {
    cashButtonState_ = enabled;
    palette.Apply(earlyAccessPrice.get(), earlyAccessLabel.get(), ButtonPalette::Tone::GREEN, enabled);
}

void WallUpgrade::setGoldButtonState(bool enabled) {
    goldButtonState_ = enabled;
    // Wall 5 is paid for in cash, so its button takes the same green as early access.
    const auto tone =
        wallNumber >= StoredRanks::kTopItemRank ? ButtonPalette::Tone::GREEN : ButtonPalette::Tone::GOLD;
    palette.Apply(upgradePrice.get(), upgradeLabel.get(), tone, enabled);
}

void WallUpgrade::Redraw() {
    const WallPopup* page = wallPopup.get();
    if (page == nullptr) {
        return;
    }
    const std::int32_t n = wallNumber;
    // Taken from the page and not from the store, so that cards drawn in one pass agree on the
    // owned wall.
    const std::int32_t owned = page->rank;
    const std::int32_t llp = lastLevelPointer();
    StatParameters values = Wall::GetWallParameters(n);
    setText(rank, std::to_string(n));
    setText(hp, UpgradeText::Number(values["health"]));
    setText(damage, UpgradeText::Number(values["damage"]));
    setText(upgradePrice, UpgradeText::Number(values["price"]));
    setText(earlyAccessPrice, UpgradeText::Number(values["earlyAccess"]));

    const bool isOutdated = n < owned;
    const bool isInUse = n == owned;
    // With wall 2 owned and a last level of 9, wall 3 is buyable if it opens at mission 10, since
    // 10 <= 9 + 1, and locked if it opens at 11.
    const bool buyable = n > owned && values["openAtMission"] <= static_cast<float>(llp + 1);
    const bool locked = n > owned && !buyable;
    setHolderActive(outdated, isOutdated);
    setHolderActive(inUse, isInUse);
    setEarlyGroupActive(earlyAccessLabel, locked);
    setHolderActive(upgradePrice, buyable);
    setHolderActive(opensAtMission, locked);
    if (buyable) {
        // n is above owned here, so a difference below 2 leaves just the next wall.
        setGoldButtonState(n - owned < 2);
    }
    if (locked) {
        if (n > 1) {
            // Walls are bought in order. With wall 2 owned, wall 4 stays disabled at any level,
            // and wall 3 waits until the last level reaches wall 2's opening mission.
            setCashButtonState(opensAt(n - 1) <= static_cast<float>(llp) && n - owned < 2);
        }
        setText(opensAtMission, UpgradeText::Format(engine(), "available_on_day",
                                                    {UpgradeText::Number(values["openAtMission"])}));
    }
}

bool WallUpgrade::StoreStillShows(std::int32_t& ownedRank) {
    WallPopup* page = wallPopup.get();
    if (page == nullptr) {
        return false;
    }
    // ownedRank is filled in before the comparison, so it holds a value on false too; the callers
    // use it only on true.
    ownedRank = StoredRanks::ItemRank("wall_rank");
    if (ownedRank != page->rank) {
        // A restore changed the wall under the page: redraw it instead of buying from a stale rank.
        page->initWallUpgrade = false;
        return false;
    }
    return true;
}

void WallUpgrade::OnButtonUpgradeClick() {
    UpgradePurchase::PlayClick();
    std::int32_t owned = 0;
    if (!StoreStillShows(owned) || owned >= StoredRanks::kTopItemRank) {
        return;
    }
    // Counted from the stored rank and not from wallNumber, so a press on any card can buy nothing
    // but the next wall.
    const std::int32_t n = owned + 1;
    StatParameters values = Wall::GetWallParameters(n);
    // The same bound as buyable in Redraw, tested again against the level stored now.
    if (values["openAtMission"] > static_cast<float>(lastLevelPointer() + 1)) {
        return;
    }
    // Comes after all the other tests because it takes the money; on false nothing has been
    // written and the click ends here.
    if (!UpgradePurchase::Pay(UpgradePurchase::OfItemRank(n), values["price"])) {
        return;
    }
    RecordPurchase(owned);
}

void WallUpgrade::OnButtonEarlyAccessClick() {
    UpgradePurchase::PlayClick();
    std::int32_t owned = 0;
    if (!StoreStillShows(owned) || owned >= StoredRanks::kTopItemRank) {
        return;
    }
    const std::int32_t n = owned + 1;
    const std::int32_t llp = lastLevelPointer();
    StatParameters values = Wall::GetWallParameters(n);
    // What the card offers: the next wall still locked, and the previous wall's day reached.
    if (values["openAtMission"] <= static_cast<float>(llp + 1)) {
        return;
    }
    // Wall 1 has no wall before it, so this test is passed over for it.
    if (n > 1 && opensAt(n - 1) > static_cast<float>(llp)) {
        return;
    }
    if (!UpgradePurchase::Pay(UpgradePurchase::Currency::CASH, values["earlyAccess"])) {
        return;
    }
    RecordPurchase(owned);
}

// Must run only after Pay has returned true. ownedRank is the rank before the purchase: buying
// wall 3 passes in 2 and stores 3.
void WallUpgrade::RecordPurchase(std::int32_t ownedRank) {
    const std::int32_t n = ownedRank + 1;
    AchievementSites::WallRankBought(ownedRank);
    if (WallPopup* page = wallPopup.get()) {
        // Kept equal to the rank stored below, so a press that comes before the redraw still
        // passes StoreStillShows.
        page->rank = n;
        page->initWallUpgrade = false;
    }
    EncryptedPlayerPrefs::SetInt("wall_rank", n);
    UpgradePurchase::PlayPurchased();
}

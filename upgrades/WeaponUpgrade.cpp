/*
 * Draws one weapon card of the hero page and handles its buy, early-access and equip buttons.
 * Redraw shows the stored rank beside the next one and keeps the rank it drew in shownRank_. Each
 * handler finds the slot's weapon afresh, and the two purchases go on only if the store still
 * holds shownRank_. They then repeat the card's own conditions, pay, store the new rank and have
 * the page redraw. That order matters, because the redraw reads the rank back from the store.
 */
#include "upgrades/WeaponUpgrade.hpp"

#include "achievements/AchievementSites.hpp"
#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/HeroWeapons.hpp"
#include "upgrades/StoredRanks.hpp"
#include "upgrades/UpgradePurchase.hpp"
#include "upgrades/UpgradeText.hpp"

namespace {

void setText(const engine::ComponentRef<engine::Label>& label, const std::string& text) {
    if (engine::Label* target = label.get()) {
        target->setText(text);
    }
}

void setActive(const engine::ObjectHandle& handle, bool active) {
    if (engine::GameObject* object = handle.get()) {
        object->setActive(active);
    }
}

// A template so that it serves labels and sprites alike; the holder around the widget is what gets
// switched.
template <class T>
void setParentActive(const engine::ComponentRef<T>& widget, bool active) {
    if (T* target = widget.get()) {
        if (engine::GameObject* parent = target->gameObject().parent()) {
            parent->setActive(active);
        }
    }
}

// The weapon table is searched by upper-case name, while the store keys use weaponName as it is.
// Only the letters a to z change; digits and other characters pass through.
std::string upperName(const std::string& weapon) {
    std::string text = weapon;
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Whether the weapon table holds this rank of the weapon (a rank it lacks reads as all zeros).
bool tableHasRank(const std::string& weapon, std::int32_t rank) {
    const auto* record = LevelManager::Instance().wCollection.GetWeaponByName(upperName(weapon));
    return record != nullptr && record->GetRankById(rank) != nullptr;
}

std::int32_t lastLevelPointer() {
    return EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
}

}  // namespace

void WeaponUpgrade::update(float) {
    if (startInit) {
        Redraw();
        startInit = false;
    }
}

// Sets weaponName from the hero the page shows now, so the code after it never works with a name
// left from another hero. On false weaponName keeps its old value, and the callers stop.
bool WeaponUpgrade::TakeSlotWeapon(const HeroPopup& page) {
    const auto weapon = HeroWeapons::WeaponOfSlot(page.heroName, weaponNumber);
    if (!weapon) {
        return false;
    }
    weaponName = *weapon;
    return true;
}

void WeaponUpgrade::setCashButtonState(bool enabled) {
    cashButtonState_ = enabled;
    palette.Apply(earlyAccessPrice.get(), earlyAccessLabel.get(), ButtonPalette::Tone::GREEN, enabled);
}

void WeaponUpgrade::ShowEquipState(HeroPopup& page) {
    const HeroWeapons::Equipped carried = HeroWeapons::ReadEquipped(page.heroName);
    // For CRASHGIRL a melee weapon is compared with the first equipped name and any other weapon
    // with the second. The other heroes use the first name alone.
    const bool secondKind = page.heroName == HeroName::CRASHGIRL && !HeroWeapons::IsMeleeWeapon(weaponName);
    const bool isEquipped = weaponName == (secondKind ? carried.second : carried.first);
    setActive(equipButton, !isEquipped);
    setActive(equipped, isEquipped);
    // The second weapon is left out of the doSpring case, so that two equipped cards do not both
    // pull the list to themselves. It can still be centred as the last viewed weapon.
    const bool inView = weaponName == page.lastViewedWeapon || (isEquipped && !secondKind && page.doSpring);
    if (inView) {
        page.SpringTo(*this, 50.0f);
    }
}

void WeaponUpgrade::Redraw() {
    HeroPopup* page = heroPopup.get();
    if (page == nullptr || !TakeSlotWeapon(*page)) {
        return;
    }
    const std::int32_t llp = lastLevelPointer();
    ShowEquipState(*page);
    const std::int32_t r = StoredRanks::ItemRank(weaponName + "_rank");
    // Kept for the buy handlers, which refuse to sell if the store has moved on from the rank on
    // the card.
    shownRank_ = r;
    StatParameters current = Hero::GetWeaponParameters(weaponName, r);

    setText(nameLabel, UpgradeText::Localized(engine(), weaponName));
    if (engine::Sprite* sprite = weaponAvatar.get()) {
        sprite->setSpriteName(weaponName);
    }
    setText(damageLabel, UpgradeText::Number(current["damage"]));
    setText(critLabel, UpgradeText::Number(current["crit"]) + "%");
    setText(rankLabel,
            UpgradeText::Format(engine(), "level", {r < 1 ? std::string("?") : std::to_string(r)}));
    // An earlier redraw at the top rank may have hidden this holder, so it is switched on again
    // first.
    setParentActive(nextRankLabel, true);
    setText(nextRankLabel, UpgradeText::Format(engine(), "level", {std::to_string(r + 1)}));
    if (engine::Sprite* stars = starsCurrent.get()) {
        // Rank 3 fills 3 / 5 = 0.6 of the current stars, and the next stars fill 4 / 5 = 0.8.
        stars->setFillAmount(r < 1 ? 0.0f : static_cast<float>(r) / 5.0f);
    }
    if (engine::Sprite* stars = starsNext.get()) {
        stars->setFillAmount(static_cast<float>(r + 1) / 5.0f);
    }

    // There is no rank 6 to read or sell, so everything about a next rank is hidden and the redraw
    // ends here. The level text for rank 6 written above is hidden along with its holder.
    if (r >= StoredRanks::kTopItemRank) {
        setParentActive(damagePlusLabel, false);
        setParentActive(upgradePrice, false);
        setParentActive(earlyAccessPrice, false);
        setParentActive(availableAtLabel, false);
        setParentActive(nextRankLabel, false);
        setParentActive(starsNext, false);
        setActive(fullyUpgraded, true);
        return;
    }

    setParentActive(damagePlusLabel, true);
    setActive(fullyUpgraded, false);
    setParentActive(starsNext, true);
    if (r >= 1) {
        setText(upgradeLabel, UpgradeText::Localized(engine(), "upgrade"));
    } else {
        // Has to follow ShowEquipState, which shows the equip button for any weapon not carried,
        // even one not owned. The question marks likewise replace the figures written above for
        // rank 0.
        setActive(equipButton, false);
        setActive(equipped, false);
        setText(upgradeLabel, UpgradeText::Localized(engine(), "buy"));
        setText(damageLabel, "?");
        setText(critLabel, "?%");
    }
    // A weapon at rank 4 is offered rank 5, the one rank whose normal price is in cash, so the
    // button changes both its tone and its sprite.
    const bool cashRank = r + 1 == StoredRanks::kTopItemRank;
    palette.Colour(upgradePrice.get(), upgradeLabel.get(),
                   cashRank ? ButtonPalette::Tone::GREEN : ButtonPalette::Tone::GOLD);
    if (engine::Label* price = upgradePrice.get()) {
        if (engine::GameObject* holder = price->gameObject().parent()) {
            if (engine::Sprite* background = holder->getComponent<engine::Sprite>()) {
                background->setSpriteName(cashRank ? "cashButton" : "goldButton");
            }
        }
    }

    // Must come before the opening test: a missing rank reads as zeros, which would pass as open
    // at mission 0 with a price of 0.
    if (!tableHasRank(weaponName, r + 1)) {
        // Never sold: a card would offer it for nothing.
        engine::Log::once(
            engine::LogLevel::Warning, "weapon-rank-missing-" + weaponName,
            "WeaponUpgrade: the weapon table has no rank " + std::to_string(r + 1) + " of " + weaponName);
        setParentActive(damagePlusLabel, false);
        setParentActive(upgradePrice, false);
        setParentActive(earlyAccessPrice, false);
        setParentActive(availableAtLabel, false);
        return;
    }
    StatParameters next = Hero::GetWeaponParameters(weaponName, r + 1);
    const float opensAt = next["openAtMission"];
    setText(damagePlusLabel, UpgradeText::Number(next["damage"]));
    setText(critPlusLabel, UpgradeText::Number(next["crit"]) + "%");
    // A weapon rank opens when the last level reaches its mission, without the one-mission lead
    // that walls have: at level 9, mission 9 is open and mission 10 is not.
    if (opensAt <= static_cast<float>(llp)) {
        setParentActive(availableAtLabel, false);
        setParentActive(upgradePrice, true);
        setText(upgradePrice, UpgradeText::Number(next["price"]));
        setParentActive(earlyAccessPrice, false);
    } else {
        setParentActive(availableAtLabel, true);
        setText(availableAtLabel,
                UpgradeText::Format(engine(), "available_on_day", {UpgradeText::Number(opensAt)}));
        setParentActive(upgradePrice, false);
        setParentActive(earlyAccessPrice, true);
        setText(earlyAccessPrice, UpgradeText::Number(next["earlyAccess"]));
        // The early-access button is shown for any locked rank but enabled only near its opening.
        // At level 9 a rank that opens at 12 is 3 missions ahead, and that 3 is compared with the
        // window.
        setCashButtonState(opensAt - static_cast<float>(llp) <= static_cast<float>(kEarlyAccessWindow));
    }
}

// Sells the next rank at its normal price. The tests run from the cheapest to the payment, and
// each failed one ends the click with the store unchanged.
void WeaponUpgrade::BuyNextRank() {
    UpgradePurchase::PlayClick();
    HeroPopup* page = heroPopup.get();
    if (page == nullptr || !TakeSlotWeapon(*page)) {
        return;
    }
    const std::int32_t r = StoredRanks::ItemRank(weaponName + "_rank");
    // The store has changed since the card was drawn. The click buys nothing and the next update
    // draws the real rank, so the player sees the right price before pressing again.
    if (r != shownRank_) {
        startInit = true;
        return;
    }
    if (r >= StoredRanks::kTopItemRank) {
        return;
    }
    if (!tableHasRank(weaponName, r + 1)) {
        engine::Log::warning("WeaponUpgrade: refused rank " + std::to_string(r + 1) + " of " + weaponName +
                             ", which the weapon table lacks");
        return;
    }
    StatParameters next = Hero::GetWeaponParameters(weaponName, r + 1);
    // The reverse of the opening test in Redraw, so a rank the card shows as locked cannot be
    // bought here.
    if (static_cast<float>(lastLevelPointer()) < next["openAtMission"]) {
        return;
    }
    const std::int32_t n = r + 1;
    if (!UpgradePurchase::Pay(UpgradePurchase::OfItemRank(n), next["price"])) {
        return;
    }
    // Going from 0 to 1 is the first purchase of this weapon; later ranks do not count as buying
    // it again.
    if (r == 0) {
        AchievementSites::WeaponBought();
    }
    if (n == StoredRanks::kTopItemRank) {
        AchievementSites::WeaponTopRank();
    }
    // Stored before the page redraws, since the cards take their rank from the store and would
    // otherwise show the old one.
    EncryptedPlayerPrefs::SetInt(weaponName + "_rank", n);
    page->RedrawWithWeapon(weaponName);
    UpgradePurchase::PlayPurchased();
}

// Sells a locked next rank for cash, whatever the rank; the normal purchase takes cash for rank 5
// alone.
void WeaponUpgrade::BuyEarlyAccess() {
    UpgradePurchase::PlayClick();
    HeroPopup* page = heroPopup.get();
    if (page == nullptr || !TakeSlotWeapon(*page)) {
        return;
    }
    const std::int32_t r = StoredRanks::ItemRank(weaponName + "_rank");
    if (r != shownRank_) {
        startInit = true;
        return;
    }
    // What the card offers, checked again at the click: a locked next rank within the window.
    if (r >= StoredRanks::kTopItemRank || !tableHasRank(weaponName, r + 1)) {
        return;
    }
    StatParameters next = Hero::GetWeaponParameters(weaponName, r + 1);
    const float ahead = next["openAtMission"] - static_cast<float>(lastLevelPointer());
    // ahead counts the missions still to go. At 0 or below the rank is already open and belongs to
    // BuyNextRank with its normal price; above the window the card's button is disabled.
    if (ahead <= 0.0f || ahead > static_cast<float>(kEarlyAccessWindow)) {
        return;
    }
    if (!UpgradePurchase::Pay(UpgradePurchase::Currency::CASH, next["earlyAccess"])) {
        return;
    }
    const std::int32_t n = r + 1;
    EncryptedPlayerPrefs::SetInt(weaponName + "_rank", n);
    if (r == 0) {
        AchievementSites::WeaponBought();
    }
    if (n == StoredRanks::kTopItemRank) {
        AchievementSites::WeaponTopRank();
    }
    page->RedrawWithWeapon(weaponName);
    UpgradePurchase::PlayPurchased();
}

void WeaponUpgrade::Equip() {
    UpgradePurchase::PlayClick();
    HeroPopup* page = heroPopup.get();
    if (page == nullptr || !TakeSlotWeapon(*page)) {
        return;
    }
    // A weapon not yet bought cannot be carried. ItemRank holds the value to 0..5, so testing for
    // 0 also covers a negative number in the store.
    if (StoredRanks::ItemRank(weaponName + "_rank") == 0) {
        return;
    }
    // The key depends on the weapon as well as the hero, so weaponName must come fresh from
    // TakeSlotWeapon. Writing the name replaces whatever was stored under that key.
    EncryptedPlayerPrefs::SetString(HeroWeapons::EquipKey(page->heroName, weaponName), weaponName);
    page->RedrawWithWeapon(weaponName);
}

/*
 * Draws one strike's card from the stored values, the chain and the strike table, and sells its
 * next rank or its early unlock. Redraw chooses the open or the locked look and notes what it drew
 * in `shownOpen_` and `shownRank_`. The two purchase handlers read the store afresh and compare it
 * with those notes, so a card that is out of date is redrawn instead of sold from. A sale pays
 * first, then writes the store, then raises `startInit` for the next update.
 */
#include "upgrades/PowerStrikeUpgrade.hpp"

#include <algorithm>

#include "achievements/AchievementSites.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/sprite.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/BusSprite.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/PowerInfoPopup.hpp"
#include "upgrades/StoredRanks.hpp"
#include "upgrades/StrikeChain.hpp"
#include "upgrades/UpgradePurchase.hpp"
#include "upgrades/UpgradeText.hpp"

namespace {

void setText(const engine::ComponentRef<engine::Label>& label, const std::string& text) {
    if (engine::Label* target = label.get()) {
        target->setText(text);
    }
}

// Switches the label's parent, so the button or frame around the text goes with it. An unset label
// or one without a parent is skipped.
void setHolderActive(const engine::ComponentRef<engine::Label>& label, bool active) {
    if (engine::Label* target = label.get()) {
        if (engine::GameObject* parent = target->gameObject().parent()) {
            parent->setActive(active);
        }
    }
}

std::int32_t lastLevelPointer() {
    return EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
}

}  // namespace

void PowerStrikeUpgrade::update(float) {
    if (startInit) {
        Redraw();
        startInit = false;
    }
}

// Redraw clears the stored flag in the same pass that shows the badge, so a badge hidden here does
// not return until the flag is set again.
void PowerStrikeUpgrade::onDisable() {
    if (NewItemMarker* marker = newItem.get()) {
        marker->Hide();
    }
}

// The early-access click does not rely on this state; it works out the gate again from the store.
void PowerStrikeUpgrade::setCashButtonState(bool enabled) {
    cashButtonState_ = enabled;
    palette.Apply(earlyAccessPrice.get(), earlyAccessLabel.get(), ButtonPalette::Tone::GREEN, enabled);
}

// The raised rank is only returned, not stored. An open strike stored at 0 counts as 1 here, and
// its next upgrade then writes 2.
std::int32_t PowerStrikeUpgrade::EffectiveRank(bool open) const {
    const std::string key = EnumLowerName(_name) + "_rank";
    const std::int32_t stored = StoredRanks::ItemRank(key);
    if (open && stored < 1) {
        // Open in the chain but never given its first rank (lost unlock, damaged value, restore):
        // the battle plays it at rank 1, so the card does too.
        engine::Log::once(engine::LogLevel::Warning, "strike-open-at-rank-0-" + key,
                          "PowerStrikeUpgrade: " + key + " is open at rank 0; shown as rank 1");
        return 1;
    }
    return stored;
}

void PowerStrikeUpgrade::ShowValues(std::int32_t ofRank) {
    const PowerStrikeCollection::Rank* values = StrikeChain::RankOf(_name, ofRank);
    // A rank the table lacks leaves the previous texts on the card.
    if (values == nullptr) {
        return;
    }
    switch (_name) {
        case PowerStrikeName::MEDKIT:
            setText(parameter1, UpgradeText::Number(values->HealthRestore));
            setText(parameter2,
                    UpgradeText::Localized(engine(), values->Invulnarable == "TRUE" ? "yes" : "no"));
            break;
        case PowerStrikeName::ICETHROWER:
            setText(parameter1, UpgradeText::Number(values->Damage));
            setText(parameter2, std::to_string(values->Moves));
            break;
        default:
            setText(parameter1, UpgradeText::Number(values->Damage));
            break;
    }
}

// With `withRank` false the popup keeps the rank it had, which is how the locked card calls this.
// If the table has no record for the strike, the popup likewise keeps its earlier one.
void PowerStrikeUpgrade::TellInfo(std::int32_t ownedRank, bool withRank) {
    PowerInfoPopup* info = infoPopup.get();
    if (info == nullptr) {
        return;
    }
    if (const auto* record = LevelManager::Instance().psCollection.GetPowerStrikeByName(EnumName(_name))) {
        info->powerStrike = *record;
    }
    if (withRank) {
        info->_rank = ownedRank;
    }
    info->startInit = true;
}

// Owned rank 2 offers rank 3 in gold colours, rank 4 offers rank 5 in cash colours, and rank 5
// hides the price and shows the `upgraded` holder. If the table lacks the next rank below the top,
// both holders are hidden.
void PowerStrikeUpgrade::UpgradeStep(std::int32_t owned) {
    const bool full = owned >= StoredRanks::kTopItemRank;
    const PowerStrikeCollection::Rank* next = full ? nullptr : StrikeChain::RankOf(_name, owned + 1);
    setHolderActive(upgradePrice, next != nullptr);
    setHolderActive(upgraded, full);
    if (next == nullptr) {
        return;
    }
    setText(upgradePrice, UpgradeText::Number(next->Price));
    const bool cash = owned + 1 == StoredRanks::kTopItemRank;
    palette.Colour(upgradePrice.get(), upgradeLabel.get(),
                   cash ? ButtonPalette::Tone::GREEN : ButtonPalette::Tone::GOLD);
    if (engine::GameObject* holder =
            upgradePrice.get() != nullptr ? upgradePrice->gameObject().parent() : nullptr) {
        if (engine::Sprite* background = holder->getComponent<engine::Sprite>()) {
            background->setSpriteName(cash ? "cashButton" : "goldButton");
        }
    }
}

void PowerStrikeUpgrade::Redraw() {
    const bool open = StrikeChain::IsOpen(_name);
    const std::int32_t llp = lastLevelPointer();
    BusSprite* bus = busPopup.get() != nullptr ? busPopup->_bus.get() : nullptr;
    // Noted before the branches, since both looks need it for the comparison on a click.
    shownOpen_ = open;
    if (open) {
        const std::string n = EnumLowerName(_name);
        // The flag is cleared even when no badge is attached, so it is used up by the first redraw
        // of the open card.
        if (_name != PowerStrikeName::MINIGUN && EncryptedPlayerPrefs::GetInt(n + "_new", 0) == 1) {
            if (NewItemMarker* marker = newItem.get()) {
                marker->bounceY = kMarkerBounceY;
                marker->Show();
            }
            EncryptedPlayerPrefs::SetInt(n + "_new", 0);
        }
        const std::int32_t r = EffectiveRank(true);
        shownRank_ = r;
        setText(rank, std::to_string(r));
        setHolderActive(rank, true);
        ShowValues(r);
        TellInfo(r, true);
        UpgradeStep(r);
        setHolderActive(opensAtMission, false);
        setHolderActive(earlyAccessPrice, false);
        if (bus != nullptr) {
            bus->ShowPart(_name, true);
        }
        return;
    }
    shownRank_ = EffectiveRank(false);
    // A locked card previews rank 1 whatever rank is stored, while `shownRank_` above keeps the
    // stored one for the click check.
    ShowValues(1);
    const PowerStrikeCollection::Rank* first = StrikeChain::RankOf(_name, 1);
    if (first != nullptr) {
        setText(earlyAccessPrice, UpgradeText::Number(first->EarlyAccess));
        setText(opensAtMission,
                UpgradeText::Format(engine(), "available_on_day", {std::to_string(first->OpenAtMission)}));
    }
    setHolderActive(opensAtMission, true);
    setHolderActive(upgradePrice, false);
    setHolderActive(upgraded, false);
    setHolderActive(rank, false);
    TellInfo(0, false);
    if (const auto gate = StrikeChain::GateOf(_name)) {
        const PowerStrikeCollection::Rank* gateRank = StrikeChain::RankOf(*gate, 1);
        // The gate is the opening mission of the strike before this one. If that is 7, a pointer
        // of 6 shows the button disabled and 7 enables it. A gate missing from the table counts as
        // closed.
        const bool gateOpen = gateRank != nullptr && llp >= gateRank->OpenAtMission;
        setHolderActive(earlyAccessPrice, true);
        setCashButtonState(gateOpen);
    }
    if (bus != nullptr) {
        bus->ShowPart(_name, false);
    }
}

// Only asks for redraws, so `shownRank_` stays old until the next update. After rank 3 is bought,
// a second click before that finds 3 against a shown 2 and ends without charging.
void PowerStrikeUpgrade::RefreshAfterPurchase() {
    startInit = true;
    if (PowerInfoPopup* info = infoPopup.get()) {
        info->startInit = true;
    }
}

void PowerStrikeUpgrade::OnButtonUpgradeClick() {
    UpgradePurchase::PlayClick();
    const bool open = StrikeChain::IsOpen(_name);
    const std::int32_t r = EffectiveRank(open);
    if (open != shownOpen_ || r != shownRank_) {
        // The store changed under the card (a restore): show it before selling anything.
        startInit = true;
        return;
    }
    // Past this check r is 1 to 4, so the rank on sale is 2 to 5.
    if (!open || r < 1 || r >= StoredRanks::kTopItemRank) {
        return;
    }
    const std::int32_t n = r + 1;
    const PowerStrikeCollection::Rank* next = StrikeChain::RankOf(_name, n);
    if (next == nullptr) {
        engine::Log::warning("PowerStrikeUpgrade: the strike table lacks rank " + std::to_string(n));
        return;
    }
    // Payment is the last step that can fail. Nothing has been written before it, so a refusal
    // leaves the rank as it was.
    if (!UpgradePurchase::Pay(UpgradePurchase::OfItemRank(n), next->Price)) {
        return;
    }
    if (n == StoredRanks::kTopItemRank) {
        AchievementSites::StrikeTopRank();
    } else {
        AchievementSites::StrikeUpgradedWithGold(_name, n);
    }
    EncryptedPlayerPrefs::SetInt(EnumLowerName(_name) + "_rank", n);
    RefreshAfterPurchase();
    UpgradePurchase::PlayPurchased();
}

void PowerStrikeUpgrade::OnButtonEarlyAccessClick() {
    UpgradePurchase::PlayClick();
    const bool open = StrikeChain::IsOpen(_name);
    if (open != shownOpen_) {
        startInit = true;
        return;
    }
    // Only what the card offers: a locked strike whose gate has opened.
    if (open || _name == PowerStrikeName::MINIGUN) {
        return;
    }
    if (const auto gate = StrikeChain::GateOf(_name)) {
        const PowerStrikeCollection::Rank* gateRank = StrikeChain::RankOf(*gate, 1);
        // Checked again because a click may arrive while the button is drawn disabled. A strike
        // without a gate skips this test.
        if (gateRank == nullptr || lastLevelPointer() < gateRank->OpenAtMission) {
            return;
        }
    }
    const PowerStrikeCollection::Rank* first = StrikeChain::RankOf(_name, 1);
    if (first == nullptr || !UpgradePurchase::Pay(UpgradePurchase::Currency::CASH, first->EarlyAccess)) {
        return;
    }
    const std::string n = EnumLowerName(_name);
    // Locked means the chain stands before this strike, so this moves it forward only.
    EncryptedPlayerPrefs::SetString("power_strike", n);
    // Keeps a higher rank that is already stored: 0 becomes 1, while 3 stays 3.
    EncryptedPlayerPrefs::SetInt(n + "_rank", std::max(1, StoredRanks::ItemRank(n + "_rank")));
    if (BusPopup* page = busPopup.get()) {
        if (BusSprite* bus = page->_bus.get()) {
            // Shows the part on the bus at once, without waiting for the card's redraw.
            bus->ShowPart(_name, true);
        }
    }
    AchievementSites::StrikeUnlocked();
    RefreshAfterPurchase();
    // The chain moved: the cards after this one may count as open now.
    if (BusPopup* page = busPopup.get()) {
        page->initBusUpgrade = false;
    }
    UpgradePurchase::PlayPurchased();
}

void PowerStrikeUpgrade::OnButtonInfoClick() {
    UpgradePurchase::PlayClick();
    if (PowerInfoPopup* info = infoPopup.get()) {
        PopupsContainer::OpenPopup(info->gameObject());
    }
}

void PowerStrikeUpgrade::OnInfoPopupCloseClick() {
    UpgradePurchase::PlayClose();
    if (PowerInfoPopup* info = infoPopup.get()) {
        PopupsContainer::ClosePopup(info->gameObject());
    }
}

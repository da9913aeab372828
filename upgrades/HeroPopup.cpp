/*
 * Runs the hero page of the map: it opens for one hero, fills its blocks from the store, sells
 * health ranks and passes weapon clicks on to the cards. Clicks and delayed steps mostly clear
 * flags, and update does the filling on its next pass, once LevelManager is loaded. An opening
 * runs from BeginOpening through InitHeroPopup and FillHeroBlock to ShowPopup, with showPopup
 * marking it as pending. The restore of the heroes' health works on cached values, apart from the
 * shown hero, so code here that changes a stored health or health rank must clear
 * initHeroesParams.
 */
#include "upgrades/HeroPopup.hpp"

#include <algorithm>

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/schedule/easing.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/button.hpp"
#include "upgrades/HeroButton.hpp"
#include "upgrades/HeroWeapons.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/StoredRanks.hpp"
#include "upgrades/UpgradePurchase.hpp"
#include "upgrades/UpgradeText.hpp"
#include "upgrades/WeaponButton.hpp"
#include "upgrades/WeaponUpgrade.hpp"

namespace {

// The delayed steps are started, looked up and cancelled by these names, so each step must use the
// same constant in all three places.
constexpr const char* kInitInvoke = "InitHeroPopup";
constexpr const char* kShowInvoke = "ShowPopup";

// Null when the scene has no popups container or the container has no overlay; callers check
// before use.
LoadingPopup* sceneLoadingPopup(engine::World& world) {
    PopupsContainer* container = PopupsContainer::OfScene(world);
    return container != nullptr ? container->loadingPopup.get() : nullptr;
}

// The component of type T on the clicked button's object or one of its parents.
template <class T>
T* clickedComponent() {
    engine::Button* button = engine::Button::current();
    // The walk starts at the button's own object and goes up, so the nearest match wins. With no
    // current button the loop does not run and the result is null.
    for (engine::GameObject* object = button != nullptr ? &button->gameObject() : nullptr; object != nullptr;
         object = object->parent()) {
        if (T* found = object->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

void setText(const engine::ComponentRef<engine::Label>& label, const std::string& text) {
    if (engine::Label* target = label.get()) {
        target->setText(text);
    }
}

void setParentActive(const engine::ComponentRef<engine::Label>& label, bool active) {
    if (engine::Label* target = label.get()) {
        if (engine::GameObject* parent = target->gameObject().parent()) {
            parent->setActive(active);
        }
    }
}

// Slots 1 to 3 for every hero, 4 and 5 for BOB and HUNTER, 6 to 8 for CRASHGIRL.
bool slotShown(HeroName hero, std::int32_t slot) {
    // Icons and cards both ask here, so a slot without a weapon for this hero loses its icon and
    // its card together.
    return HeroWeapons::WeaponOfSlot(hero, slot).has_value();
}

}  // namespace

void HeroPopup::awake() {
    LM = &LevelManager::Instance();
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::WEAPON_NEW, *this,
                                      [this](const MessagePopup::Announcement& shown) {
                                          InvokeHeroPageClick(shown.hero, shown.heroWeapon);
                                      });
}

// --- opening and closing ---

void HeroPopup::OnHeroPageClick() {
    if (HeroButton* button = clickedComponent<HeroButton>()) {
        OnHeroPageClick(*button);
    }
}

void HeroPopup::OnHeroPageClick(HeroButton& button) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    // A busy map drops the click before the sound and before any state changes.
    if (LM->isMapBusy) {
        return;
    }
    UpgradePurchase::PlayClick();
    const HeroName hero = button.heroName;
    // The page stays closed for a hero who has not joined; the message names the hero and the
    // mission in availableAt.
    if (!button.isAvailable()) {
        PopupsContainer* popups = PopupsContainer::OfScene(world());
        if (MessagePopup* box = popups != nullptr ? popups->messagePopup.get() : nullptr) {
            if (engine::Label* message = box->message.get()) {
                message->setText(UpgradeText::Format(engine(), "hero_is_not_available",
                                                     {UpgradeText::Localized(engine(), EnumLowerName(hero)),
                                                      std::to_string(button.availableAt)}));
            }
            box->show(true);
        }
        return;
    }
    BeginOpening(hero, "", true);
}

void HeroPopup::InvokeHeroPageClick(HeroName hero, std::string weapon) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (LM->isMapBusy) {
        return;
    }
    UpgradePurchase::PlayClick();
    BeginOpening(hero, std::move(weapon), false);
}

void HeroPopup::BeginOpening(HeroName hero, std::string weapon, bool springToEquipped) {
    // A second opening replaces a pending one instead of opening twice.
    cancelInvoke(kInitInvoke);
    cancelInvoke(kShowInvoke);
    heroName = hero;
    // FillHeroBlock and FillHealthBlock use this member without reading it again, so it must be
    // set before the first refill.
    rank = StoredRanks::HeroRank(EnumLowerName(hero) + "_rank", 1);
    if (LoadingPopup* loading = sceneLoadingPopup(world())) {
        loading->show(true);
    }
    // Makes the coming FillHeroBlock schedule ShowPopup; without it the page would be filled but
    // not opened, and the overlay would stay up.
    showPopup = true;
    lastViewedWeapon = std::move(weapon);
    doSpring = springToEquipped;
    invoke(kInitInvoke, kOpenDelaySeconds, &HeroPopup::InitHeroPopup);
}

void HeroPopup::InitHeroPopup() {
    // Only asks for the refills; update carries them out, the hero block before the health block.
    initHeroUpgrade = false;
    initHpParams = false;
}

void HeroPopup::ShowPopup() {
    // The overlay comes down before the check, so it goes away even when there is nothing left to
    // open.
    if (LoadingPopup* loading = sceneLoadingPopup(world())) {
        loading->show(false);
    }
    if (!showPopup || heroName == HeroName::NONE) {
        return;
    }
    show(true);
    // From here on a refill, such as the one after an equip, redraws the open page without
    // scheduling another opening.
    showPopup = false;
    UpgradePurchase::PlaySwipe();
}

void HeroPopup::CancelOpening() {
    // Taken before the cancels below, which would make isInvoking useless as a test. Closing a
    // page that is already open finds nothing pending and leaves the scene's overlay alone.
    const bool pending = showPopup || isInvoking(kInitInvoke) || isInvoking(kShowInvoke);
    cancelInvoke(kInitInvoke);
    cancelInvoke(kShowInvoke);
    showPopup = false;
    if (pending) {
        if (LoadingPopup* loading = sceneLoadingPopup(world())) {
            loading->show(false);
        }
    }
}

void HeroPopup::SetChildrenActive(bool active) {
    for (engine::GameObject* child : gameObject().children()) {
        child->setActive(active);
    }
}

void HeroPopup::show(bool value) {
    engine::GameObject& page = gameObject();
    if (value) {
        SetChildrenActive(true);
        // The scale starts at kOpenScale and the tween brings it to 1; this also undoes the zero
        // scale left by the last close.
        page.transform().setLocalScale({PopupsContainer::kOpenScale, PopupsContainer::kOpenScale, 1.0f});
        engine()
            .tweens()
            .scaleLocal(page, {1.0f, 1.0f, 1.0f}, PopupsContainer::kOpenSeconds)
            .setEase(engine::Ease::OutBounce);
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::HERO_POPUP);
        // Hides only the drawn marker. The stored flags are not changed here, so a later
        // HeroButton redraw shows the badge again if one is still set.
        for (HeroButton* button : engine::findComponents<HeroButton>(world(), engine::Inactive::Include)) {
            if (button->heroName == heroName) {
                if (NewItemMarker* marker = button->newItem.get()) {
                    marker->Hide();
                }
            }
        }
        shown_ = true;
    } else {
        // A close during the opening bounce must stop the tween first, or it would go on writing
        // its own scale over the zero set below.
        engine().tweens().cancel(page.handle().id(), engine::TweenProperty::LocalScale);
        if (NewItemMarker* marker = newHpRankItem.get()) {
            marker->Hide();
        }
        SetChildrenActive(false);
        page.transform().setLocalScale({0.0f, 0.0f, 0.0f});
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
        shown_ = false;
    }
}

void HeroPopup::OnButtonCloseClick() {
    UpgradePurchase::PlayClose();
    CancelOpening();
    show(false);
    // With no hero set, update skips both refills, while the health restore carries on for all
    // three heroes.
    heroName = HeroName::NONE;
    showPopup = false;
}

// --- per frame ---

void HeroPopup::update(float) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded) {
        return;
    }
    if (!initHeroUpgrade) {
        if (heroName != HeroName::NONE) {
            FillHeroBlock();
        }
        // The request counts as done even with no hero. That loses nothing, as an opening sets
        // heroName before InitHeroPopup clears the flag again.
        initHeroUpgrade = true;
    }
    if (!initHpParams) {
        if (heroName != HeroName::NONE) {
            FillHealthBlock();
        }
        initHpParams = true;
    }
    // Must come before the restore, which compares only cached values and needs them read at least
    // once.
    if (!initHeroesParams) {
        ReadHeroesHealth();
        initHeroesParams = true;
    }
    RestoreHeroesHealth();
}

void HeroPopup::FillHeroBlock() {
    if (showPopup) {
        // A second refill during a pending opening restarts the 0.75 s wait, so ShowPopup is not
        // queued twice.
        cancelInvoke(kShowInvoke);
        invoke(kShowInvoke, kShowDelaySeconds, &HeroPopup::ShowPopup);
    }
    const std::string h = EnumLowerName(heroName);
    exp = EncryptedPlayerPrefs::GetInt(h + "_exp", 0);
    kills = EncryptedPlayerPrefs::GetInt(h + "_kills", 0);
    const HeroWeapons::Equipped carried = HeroWeapons::ReadEquipped(heroName);
    const std::int32_t r1 = StoredRanks::ItemRank(carried.first + "_rank");
    StatParameters p1 = Hero::GetWeaponParameters(carried.first, r1);
    // Rank 0 stands for no second weapon; the damage and crit texts below then show one figure.
    std::int32_t r2 = 0;
    StatParameters p2;
    if (!carried.second.empty()) {
        r2 = StoredRanks::ItemRank(carried.second + "_rank");
        p2 = Hero::GetWeaponParameters(carried.second, r2);
    }

    for (const auto& ref : weaponButtons) {
        WeaponButton* icon = ref.get();
        if (icon == nullptr) {
            continue;
        }
        // Both marks are cleared because they may still belong to the hero or weapon shown before.
        if (engine::GameObject* mark = icon->tick.get()) {
            mark->setActive(false);
        }
        if (engine::GameObject* mark = icon->selected.get()) {
            mark->setActive(false);
        }
        icon->heroName = heroName;
        icon->weapon1Name = carried.first;
        icon->weapon2Name = carried.second;
        icon->gameObject().setActive(slotShown(heroName, icon->weaponNumber));
        icon->startInit = true;
    }
    for (const auto& ref : weapons) {
        if (WeaponUpgrade* card = ref.get()) {
            card->gameObject().setActive(slotShown(heroName, card->weaponNumber));
            card->startInit = true;
        }
    }

    setText(nameLabel, UpgradeText::Localized(engine(), h));
    if (engine::Sprite* sprite = avatar.get()) {
        sprite->setSpriteName(h);
    }
    if (engine::Sprite* sprite = avatarWeapons.get()) {
        sprite->setSpriteName(h + "_weapons");
    }
    setText(rankLabel, std::to_string(rank));
    if (engine::Sprite* bar = rankBar.get()) {
        bar->setFillAmount(StoredRanks::ExperienceFill(rank, static_cast<float>(exp)));
    }
    std::string damage = UpgradeText::Number(p1["damage"]);
    std::string crit = UpgradeText::Number(p1["crit"]);
    // With damages of 12 and 20 and crits of 5 and 8, the labels read "12-20" and "5-8%"; with the
    // first weapon alone, "12" and "5%".
    if (r2 >= 1) {
        damage += "-" + UpgradeText::Number(p2["damage"]);
        crit += "-" + UpgradeText::Number(p2["crit"]);
    }
    setText(curDmgLabel, damage);
    setText(curCritLabel, crit + "%");
    setText(killsLabel, std::to_string(kills));
    setText(aboutHeroLabel, UpgradeText::Localized(engine(), h + "_about"));
    if (EncryptedPlayerPrefs::GetInt(h + "_rank_new", 0) == 1) {
        if (NewItemMarker* marker = newHpRankItem.get()) {
            marker->bounceY = kRankMarkerBounceY;
            marker->Show();
        }
        // Cleared once it has been read, so the next refill does not start the marker again and
        // the map button no longer counts this flag as new.
        EncryptedPlayerPrefs::SetInt(h + "_rank_new", 0);
    }
}

void HeroPopup::FillHealthBlock() {
    const std::string h = EnumLowerName(heroName);
    hpRank = StoredRanks::HeroRank(h + "_hp_rank", 1);
    StatParameters current = Hero::GetHeroHealth(hpRank, heroName);
    const float fullHealth = current["health"];
    hp = StoredRanks::ReadClamped(h + "_hp", 0, 0, static_cast<std::int32_t>(fullHealth));
    float gain = 0.0f;
    StatParameters next;
    // The top rank has no successor, so gain stays 0 and the label for the next value is left
    // empty. Otherwise, going from 100 to 130 shows "+30".
    if (hpRank < StoredRanks::kTopHeroRank) {
        next = Hero::GetHeroHealth(hpRank + 1, heroName);
        gain = next["health"] - fullHealth;
    }
    setText(hpLabel, std::to_string(hp));
    if (engine::Sprite* bar = hpBar.get()) {
        bar->setFillAmount(StoredRanks::Fill(static_cast<float>(hp), fullHealth));
    }
    setText(hpNextValueLabel, gain > 0.0f ? "+" + UpgradeText::Number(gain) : "");
    setText(hpRankLabel, std::to_string(hpRank));
    setText(hpValueLabel, UpgradeText::Number(fullHealth));
    // The health rank may not pass the hero's rank. At hero rank 3, health rank 2 can buy the next
    // one; at health rank 3 the panel says it opens on rank 4, and at the top hero rank it says
    // fully upgraded.
    const bool forSale = hpRank < rank;
    if (forSale) {
        setText(upgradeHpPriceLabel, UpgradeText::Number(next["price"]));
    } else if (rank < StoredRanks::kTopHeroRank) {
        setText(availableAt, UpgradeText::Format(engine(), "available_on_rank", {std::to_string(rank + 1)}));
    } else {
        setText(availableAt, UpgradeText::Localized(engine(), "fully_upgraded"));
    }
    // The two parents get opposite states, so the buy button and the explaining panel are not
    // shown together.
    setParentActive(upgradeHpPriceLabel, forSale);
    setParentActive(availableAt, !forSale);
}

// --- health ---

void HeroPopup::ReadHeroesHealth() {
    const auto read = [](HeroName hero, std::int32_t& hpRankOut, std::int32_t& hpOut,
                         StatParameters& params) {
        const std::string h = EnumLowerName(hero);
        hpRankOut = StoredRanks::HeroRank(h + "_hp_rank", 1);
        // Read without a clamp, unlike in FillHealthBlock. A missing key gives 0, which the
        // restore then treats as a hero to be filled up.
        hpOut = EncryptedPlayerPrefs::GetInt(h + "_hp", 0);
        params = Hero::GetHeroHealth(hpRankOut, hero);
    };
    read(HeroName::BOB, bobHpRank, bobHp, bobHpParams);
    read(HeroName::HUNTER, hunterHpRank, hunterHp, hunterHpParams);
    read(HeroName::CRASHGIRL, crashgirlHpRank, crashgirlHp, crashgirlHpParams);
}

void HeroPopup::RestoreHeroesHealth() {
    struct Cached {
        HeroName hero;
        std::int32_t hp;
        StatParameters& params;
    };
    const Cached heroes[] = {{HeroName::BOB, bobHp, bobHpParams},
                             {HeroName::HUNTER, hunterHp, hunterHpParams},
                             {HeroName::CRASHGIRL, crashgirlHp, crashgirlHpParams}};
    // Reads only the cache: a frame with every hero at full health reads and writes nothing.
    for (const Cached& cached : heroes) {
        const float fullHealth = cached.params["health"];
        if (static_cast<float>(cached.hp) >= fullHealth) {
            continue;
        }
        EncryptedPlayerPrefs::SetInt(EnumLowerName(cached.hero) + "_hp",
                                     static_cast<std::int32_t>(fullHealth));
        // The cached health is still the old one. Without a new read on the next frame, the same
        // hero would be stored and announced again every frame.
        initHeroesParams = false;
        HeroButton::RefreshAll(world());
        if (heroName != HeroName::NONE) {
            initHpParams = false;
        }
        // Comes after the store is written and the redraw flags are cleared, so a listener that
        // reads the store finds the restored health.
        heroHealthRestored.call([] { return true; }, cached.hero);
    }
}

// --- purchases ---

void HeroPopup::OnHeroHpUpgradeClick() {
    UpgradePurchase::PlayClick();
    if (heroName == HeroName::NONE) {
        return;
    }
    const std::string h = EnumLowerName(heroName);
    // A restore while the page was open may have changed what the block shows: redraw, do not sell.
    const std::int32_t storedRank = StoredRanks::HeroRank(h + "_rank", 1);
    const std::int32_t storedHpRank = StoredRanks::HeroRank(h + "_hp_rank", 1);
    if (storedRank != rank || storedHpRank != hpRank) {
        // Only the hero's rank is taken over here; FillHealthBlock reads the health rank again
        // itself.
        rank = storedRank;
        initHeroUpgrade = false;
        initHpParams = false;
        return;
    }
    // The same limit as forSale, checked again at the click: hero rank 3 with health rank 3 sells
    // nothing.
    if (hpRank >= rank || hpRank >= StoredRanks::kTopHeroRank) {
        return;
    }
    StatParameters next = Hero::GetHeroHealth(hpRank + 1, heroName);
    // Nothing is stored until Pay returns true, so a refused payment leaves rank and health as
    // they were.
    if (!UpgradePurchase::Pay(UpgradePurchase::Currency::GOLD, next["price"])) {
        return;
    }
    EncryptedPlayerPrefs::SetInt(h + "_hp_rank", hpRank + 1);
    // Buying a rank also fills the hero up to the new full health, so the refilled block shows a
    // full bar.
    EncryptedPlayerPrefs::SetInt(h + "_hp", static_cast<std::int32_t>(next["health"]));
    // The cache still holds the figures of the old health rank; reading it again lets the restore
    // compare against the new full health.
    initHeroesParams = false;
    initHpParams = false;
    HeroButton::RefreshAll(world());
    UpgradePurchase::PlayPurchased();
}

// --- weapons ---

void HeroPopup::RedrawWithWeapon(const std::string& weapon) {
    // Must be set along with doSpring before the refill, which hands the icons and cards their
    // startInit. The health block is not asked to redraw.
    lastViewedWeapon = weapon;
    doSpring = false;
    initHeroUpgrade = false;
}

void HeroPopup::SpringTo(const WeaponUpgrade& card, float strength) {
    if (engine::ScrollView* view = scrollView.get()) {
        // The list moves opposite to the card: a card at y -600 is brought into view by springing
        // the list to y 600.
        view->springTo(-card.transform().localPosition() + kCardViewOffset, strength);
    }
}

void HeroPopup::OnWeaponSelectClick() {
    UpgradePurchase::PlaySwipe();
    WeaponButton* clicked = clickedComponent<WeaponButton>();
    if (clicked == nullptr) {
        return;
    }
    for (const auto& ref : weaponButtons) {
        WeaponButton* icon = ref.get();
        // Marks just the clicked icon among the active ones; hidden icons have theirs cleared at
        // the next refill.
        if (icon != nullptr && icon->gameObject().activeInHierarchy()) {
            if (engine::GameObject* mark = icon->selected.get()) {
                mark->setActive(icon == clicked);
            }
        }
    }
    // Slot 3 gives index 2. The max keeps a number of 0 from wrapping round to a huge unsigned
    // index, and the size check covers a list shorter than the slots.
    const std::size_t index = static_cast<std::size_t>(std::max(clicked->weaponNumber - 1, 0));
    if (index < weapons.size()) {
        if (const WeaponUpgrade* card = weapons[index].get()) {
            SpringTo(*card, 8.0f);
        }
    }
}

// The page checks neither price nor rank here and leaves that to the card; a click that leads to
// no card does nothing. The two handlers below work the same way.
void HeroPopup::OnWeaponUpgradeClick() {
    if (WeaponUpgrade* card = clickedComponent<WeaponUpgrade>()) {
        card->BuyNextRank();
    }
}

void HeroPopup::OnEarlyAccessClick() {
    if (WeaponUpgrade* card = clickedComponent<WeaponUpgrade>()) {
        card->BuyEarlyAccess();
    }
}

void HeroPopup::OnEquipButtonClick() {
    if (WeaponUpgrade* card = clickedComponent<WeaponUpgrade>()) {
        card->Equip();
    }
}

/*
 * Draws the rental offers beside the hero's current weapons and turns a press on a rent button
 * into a payment and a stored rental flag. A table per hero and kind supplies the preference keys
 * and weapon names that both drawing and renting use. Once `startInit` is set, the next `update`
 * runs `Redraw`, which records the stored hero in `activeHero` and fills the sides through
 * `DrawSide` and `ApplyButtonState`. Renting reads the preferences again, goes ahead only if the
 * stored hero is still the one last drawn, and then requests another redraw.
 */
#include "map/TopGunSlide.hpp"

#include <optional>
#include <string>
#include <vector>

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/grid.hpp"
#include "map/MapClips.hpp"
#include "map/MapServices.hpp"
#include "map/SliderPage.hpp"

namespace {

// The order of `weapons` matters: its last entry is the one offered for rent, so the list must not
// be empty and a weapon added at the end becomes the new offer.
struct HeroKind {
    const char* weaponKey;
    const char* defaultWeapon;
    std::vector<std::string> weapons;
    const char* rentedKey;
};

// The current-weapon key, its starting value, the hero's weapons of the kind and the rental flag.
const HeroKind* kindOf(HeroName hero, bool meleeKind) {
    // The tables are built once and live until the program ends, so callers may hold the returned
    // pointer without owning it.
    static const HeroKind bob{
        "bob_weapon", "rifle", {"rifle", "mossberg", "shotgun", "m16", "ak74"}, "bob_top_range_weapon"};
    static const HeroKind hunter{"hunter_weapon",
                                 "bow",
                                 {"bow", "advanced_bow", "crossbow", "advanced_crossbow", "autocrossbow"},
                                 "hunter_top_range_weapon"};
    static const HeroKind jadeRange{"crashgirl_range_weapon",
                                    "knife_range",
                                    {"knife_range", "shuriken", "axe"},
                                    "crashgirl_top_range_weapon"};
    static const HeroKind jadeMelee{"crashgirl_melee_weapon",
                                    "knife_melee",
                                    {"knife_melee", "chainsaw", "katana"},
                                    "crashgirl_top_melee_weapon"};
    // Null means that the hero does not fight with that kind, as with melee for BOB or HUNTER, so
    // callers test the result before using it.
    switch (hero) {
        case HeroName::BOB:
            return meleeKind ? nullptr : &bob;
        case HeroName::HUNTER:
            return meleeKind ? nullptr : &hunter;
        case HeroName::CRASHGIRL:
            return meleeKind ? &jadeMelee : &jadeRange;
        case HeroName::NONE:
            break;
    }
    return nullptr;
}

void setText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

// Gives null both for an unset component and for an object without a parent, so one test at the
// caller covers both.
engine::GameObject* parentOf(engine::Component* component) {
    return component != nullptr ? component->gameObject().parent() : nullptr;
}

// The preference holds the name in lower case while the enum names are upper case, so "hunter" is
// looked up as "HUNTER". A missing key counts as "bob"; an unknown name or NONE gives no hero.
std::optional<HeroName> storedHero() {
    const std::string stored = EncryptedPlayerPrefs::GetString("active_hero", "bob");
    std::string upper = stored;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    const std::optional<HeroName> hero = EnumFromName<HeroName>(upper);
    if (!hero || *hero == HeroName::NONE) {
        return std::nullopt;
    }
    return hero;
}

}  // namespace

std::string TopGunSlide::OfferOf(HeroName hero, bool meleeKind) {
    const HeroKind* kind = kindOf(hero, meleeKind);
    return kind != nullptr ? kind->weapons.back() : std::string();
}

// The free test comes first, so a first rental costs 0 whichever hero takes it. After that the
// crashgirl pays 20 for ranged and 10 for melee, and the others pay 30.
std::int32_t TopGunSlide::PriceOf(HeroName hero, bool meleeKind, bool firstFree) {
    if (firstFree) {
        return 0;
    }
    if (hero == HeroName::CRASHGIRL) {
        return meleeKind ? 10 : 20;
    }
    return 30;
}

std::string TopGunSlide::CurrentWeaponOf(HeroName hero, bool meleeKind) {
    const HeroKind* kind = kindOf(hero, meleeKind);
    if (kind == nullptr) {
        return {};
    }
    // The stored name is checked against the hero's own list because `DrawSide` also builds the
    // picture name and the rank key from it. The fallback is only returned, not written back, so a
    // wrong entry is logged again at the next redraw.
    const std::string stored = EncryptedPlayerPrefs::GetString(kind->weaponKey, kind->defaultWeapon);
    for (const std::string& weapon : kind->weapons) {
        if (weapon == stored) {
            return stored;
        }
    }
    engine::logWarning() << kind->weaponKey << " holds \"" << stored
                         << "\", not the hero's: " << kind->defaultWeapon << " is shown";
    return kind->defaultWeapon;
}

// Several requests made before a frame end in a single redraw.
void TopGunSlide::update(float) {
    if (!startInit) {
        return;
    }
    Redraw();
    startInit = false;
}

// The offer column takes its figures at `kTopRank`, the current column at the rank the player has
// stored. `Redraw` asks for melee only for the crashgirl, so each pair it passes has a table.
void TopGunSlide::DrawSide(Side& side, HeroName hero, bool meleeKind, bool freeRental) {
    const std::string offer = OfferOf(hero, meleeKind);
    const std::string levelText = PopupsContainer::LocalizedText(engine(), "level");
    StatParameters top = Hero::GetWeaponParameters(offer, kTopRank);
    if (engine::Sprite* picture = side.offerPic.get()) {
        picture->setSpriteName(offer);
    }
    setText(side.offerRank.get(), engine::formatPlaceholders(levelText, {std::to_string(kTopRank)}));
    setText(side.offerDamage.get(), engine::placeholderText(top["damage"]));
    setText(side.offerCrit.get(), engine::placeholderText(top["crit"]) + "%");
    const std::string current = CurrentWeaponOf(hero, meleeKind);
    // The rank is stored per weapon: "shotgun" is read from "shotgun_rank", and a weapon without
    // an entry counts as rank 1.
    const std::int32_t rank = EncryptedPlayerPrefs::GetInt(current + "_rank", 1);
    StatParameters owned = Hero::GetWeaponParameters(current, rank);
    if (engine::Sprite* picture = side.currentPic.get()) {
        picture->setSpriteName(current);
    }
    setText(side.currentRank.get(), engine::formatPlaceholders(levelText, {std::to_string(rank)}));
    if (engine::Sprite* stars = side.currentStars.get()) {
        // The stars are one picture filled in fifths: rank 3 gives 3 / 5 = 0.6, and rank 5 fills
        // it.
        stars->setFillAmount(static_cast<float>(rank) / 5.0f);
    }
    setText(side.currentDamage.get(), engine::placeholderText(owned["damage"]));
    setText(side.currentCrit.get(), engine::placeholderText(owned["crit"]) + "%");
    const std::int32_t price = PriceOf(hero, meleeKind, freeRental);
    setText(side.cashPrice.get(),
            freeRental ? PopupsContainer::LocalizedText(engine(), "first_time_free") : std::to_string(price));
    const HeroKind* kind = kindOf(hero, meleeKind);
    // A rental flag of 1 switches the button off, so a weapon already rented can't be paid for
    // again from the redrawn page.
    ApplyButtonState(side, kind != nullptr && EncryptedPlayerPrefs::GetInt(kind->rentedKey, 0) != 1);
    // The overlays cover the offers of the first missions only; decided afresh at every refresh.
    const std::int32_t mission = LevelManager::Instance().currentLevel;
    if (engine::GameObject* overlay = parentOf(side.availableAt.get())) {
        overlay->setActive(mission >= 1 && mission <= kOverlayLastMission);
    }
}

void TopGunSlide::Redraw() {
    const std::optional<HeroName> hero = storedHero();
    if (!hero) {
        // Without a valid hero the sides and `activeHero` keep what they had from the last
        // successful redraw.
        engine::logWarning() << "no hero for the top weapons";
    } else {
        activeHero = *hero;
        // A missing flag reads as 1, so a new player starts with both free rentals. The flags
        // belong to the kind, not to the hero: a free ranged rental used by one hero is gone for
        // all of them.
        const bool freeRange = EncryptedPlayerPrefs::GetInt("free_top_gun_range", 1) == 1;
        const bool freeMelee = EncryptedPlayerPrefs::GetInt("free_top_gun_melee", 1) == 1;
        DrawSide(range, activeHero, false, freeRange);
        engine::GameObject* meleePanel = parentOf(melee.offerPic.get());
        if (activeHero == HeroName::CRASHGIRL) {
            if (meleePanel != nullptr) {
                meleePanel->setActive(true);
            }
            DrawSide(melee, activeHero, true, freeMelee);
        } else if (meleePanel != nullptr) {
            meleePanel->setActive(false);
        }
    }
    // The layout runs last, after the melee panel has been switched on or off.
    if (engine::Grid* grid = gameObject().getComponentInChildren<engine::Grid>()) {
        grid->reposition();
    }
}

// The button is found through the price label. Without that label or its parent nothing changes,
// not even the currency word.
void TopGunSlide::ApplyButtonState(Side& side, bool available) {
    engine::GameObject* button = parentOf(side.cashPrice.get());
    if (button == nullptr) {
        return;
    }
    if (engine::ClickArea* area = button->getComponent<engine::ClickArea>()) {
        area->setOn(available);
    }
    if (engine::Label* price = side.cashPrice.get()) {
        price->setColor(available ? lightGreen : disabledGreen);
    }
    if (engine::Sprite* sprite = button->getComponent<engine::Sprite>()) {
        sprite->setColor(available ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                   : engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
    if (engine::Label* word = side.cashLabel.get()) {
        word->setColor(available ? darkGreen : disabledGreen);
    }
}

// The pressed button is known only while its click is being handled. Without one the name is empty
// and the overload below logs it and rents nothing.
void TopGunSlide::OnBuyGunClick() {
    engine::Button* clicked = engine::Button::current();
    engine::GameObject* parent = clicked != nullptr ? clicked->gameObject().parent() : nullptr;
    OnBuyGunClick(parent != nullptr ? parent->name() : std::string());
}

void TopGunSlide::OnBuyGunClick(const std::string& kindName) {
    // The click sounds before any check, so a refused press is heard too.
    PlayMapClip(&MapLevelData::buttonClick);
    const bool ranged = kindName == "RangedWeapon";
    if (!ranged && kindName != "MeleeWeapon") {
        engine::logWarning() << "a rent button under \"" << kindName << "\" rents nothing";
        return;
    }
    const std::optional<HeroName> hero = storedHero();
    const HeroKind* kind = hero ? kindOf(*hero, !ranged) : nullptr;
    // The hero may have changed since the last redraw. Comparing with `activeHero` keeps the
    // player from paying for a weapon other than the one on the page.
    if (!hero || *hero != activeHero || kind == nullptr) {
        engine::logWarning() << "no top weapon to rent for the active hero";
        return;
    }
    const bool freeRange = EncryptedPlayerPrefs::GetInt("free_top_gun_range", 1) == 1;
    const bool freeMelee = EncryptedPlayerPrefs::GetInt("free_top_gun_melee", 1) == 1;
    const bool freeRental = ranged ? freeRange : freeMelee;
    const std::int32_t price = PriceOf(*hero, !ranged, freeRental);
    // A free rental also passes through here, with a price of 0. When the payment fails, the
    // method leaves before any flag is written, so the free rental is not used up.
    if (!MapServices::Pay(MapServices::Currency::CASH, static_cast<float>(price))) {
        return;
    }
    // Only the flag of the rented kind is cleared: a free ranged rental leaves the free melee one
    // in place.
    if (ranged && freeRange) {
        EncryptedPlayerPrefs::SetInt("free_top_gun_range", 0);
    }
    if (!ranged && freeMelee) {
        EncryptedPlayerPrefs::SetInt("free_top_gun_melee", 0);
    }
    EncryptedPlayerPrefs::SetInt(kind->rentedKey, 1);
    startInit = true;
}

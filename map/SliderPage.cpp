/*
 * Turns a cleared `initSliderPage` into one refresh of the page, mostly by flagging the slides so
 * that they redraw themselves. Hero choices and strike charges are kept in EncryptedPlayerPrefs
 * under keys that start with the enum's lower name, and the cards concerned are updated after a
 * write. `currentPower` ties a rewarded video to its strike: a paid result stores that strike's
 * charge and sets the field back to NONE, so a repeated result charges nothing more.
 */
#include "map/SliderPage.hpp"

#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "map/HeroSlide.hpp"
#include "map/HeroesGrid.hpp"
#include "map/MapServices.hpp"
#include "map/MapVideos.hpp"
#include "map/PowerStrikeSlide.hpp"
#include "map/TopGunSlide.hpp"
#include "map/WallSlide.hpp"

namespace {
constexpr const char* kBusZone = "BusCharge";
constexpr const char* kBusReward = "Charge";
}  // namespace

// Compares the stored name with the three known heroes and accepts it only when that hero's
// "_order" is above 0. A stored name whose order is 0 is logged and gives "bob", and so does an
// unknown name. Bob's own order is not required for that fallback.
std::string SliderPage::ActiveHeroName() {
    const std::string stored = EncryptedPlayerPrefs::GetString("active_hero", "bob");
    for (HeroName hero : {HeroName::BOB, HeroName::HUNTER, HeroName::CRASHGIRL}) {
        const std::string name = EnumLowerName(hero);
        if (name == stored && EncryptedPlayerPrefs::GetInt(name + "_order", 0) > 0) {
            return name;
        }
    }
    engine::logWarning() << "active hero \"" << stored << "\" has not joined: bob fights";
    return "bob";
}

void SliderPage::onEnable() {
    // A listener id of 0 means not registered. Registering twice would overwrite the first id, and
    // that listener could then no longer be removed. The page type is tested only here, so it must
    // be set before the page is enabled.
    if (pageType != SliderPopup::SliderPageType::BUS || rewardListener_ != 0) {
        return;
    }
    // The callback holds a reference that is checked on each call, not a bare pointer, so a reward
    // that arrives after the page is gone does nothing.
    auto self = refAs<SliderPage>();
    rewardListener_ =
        MapServices::AddZoneListener([self](bool success, const std::string& rewardName, int amount) {
            if (SliderPage* page = self.get()) {
                page->OnV4VCResult(success, rewardName, amount);
            }
        });
}

void SliderPage::onDisable() {
    StopListening();
}

void SliderPage::onDestroy() {
    StopListening();
}

// Disabling and destroying both end here. Setting the id to 0 makes the second call harmless and
// lets a later onEnable register again.
void SliderPage::StopListening() {
    if (rewardListener_ != 0) {
        MapServices::RemoveZoneListener(rewardListener_);
        rewardListener_ = 0;
    }
}

void SliderPage::update(float) {
    if (initSliderPage) {
        return;
    }
    switch (pageType) {
        case SliderPopup::SliderPageType::RECORDS:
            if (engine::GameObject* panel = notConnectedPanel.get()) {
                panel->setActive(EncryptedPlayerPrefs::GetInt("connect_facebook", 0) != 1);
            }
            if (recordsRefresh) {
                recordsRefresh();
            }
            break;
        case SliderPopup::SliderPageType::HEROES:
            RefreshHeroes();
            break;
        case SliderPopup::SliderPageType::BUS:
            RefreshBus();
            break;
        case SliderPopup::SliderPageType::WALL:
            if (WallSlide* slide = wallSlide.get()) {
                slide->startInit = true;
            }
            break;
        case SliderPopup::SliderPageType::TOP_GUN:
            if (TopGunSlide* slide = topGunSlide.get()) {
                slide->startInit = true;
            }
            break;
    }
    initSliderPage = true;
}

void SliderPage::RefreshHeroes() {
    std::string active = EncryptedPlayerPrefs::GetString("active_hero", "bob");
    const std::string valid = ActiveHeroName();
    // Writes the corrected name back, so the stored choice and the card marked below agree.
    if (valid != active) {
        EncryptedPlayerPrefs::SetString("active_hero", valid);
        active = valid;
    }
    int shown = 0;
    for (const auto& slideRef : heroeSlides) {
        HeroSlide* slide = slideRef.get();
        if (slide == nullptr) {
            continue;
        }
        const std::string name = EnumLowerName(slide->heroName);
        // A hero without an order above 0 has not joined: the card is hidden, left out of the
        // count and not asked to redraw.
        if (EncryptedPlayerPrefs::GetInt(name + "_order", 0) <= 0) {
            slide->gameObject().setActive(false);
            continue;
        }
        if (active == name) {
            // Only one card carries the chosen look.
            for (const auto& otherRef : heroeSlides) {
                if (HeroSlide* other = otherRef.get();
                    other != nullptr && other != slide && other->heroActiveState()) {
                    other->setHeroActiveState(false);
                }
            }
            slide->setHeroActiveState(true);
        }
        ++shown;
        slide->gameObject().setActive(true);
        slide->initHeroSlide = false;
    }
    if (engine::Label* title = heroesSliderTitle.get()) {
        title->gameObject().setActive(shown > 1);
    }
    // Runs after the loop, when each card's active state is settled, so the grid is laid out for
    // the final set.
    if (HeroesGrid* grid = heroesGrid.get()) {
        grid->reposition();
    }
}

void SliderPage::OnHeroSlideClick() {
    engine::Button* clicked = engine::Button::current();
    HeroSlide* tapped =
        clicked != nullptr ? clicked->gameObject().getComponentInParent<HeroSlide>() : nullptr;
    if (tapped != nullptr) {
        OnHeroSlideClick(*tapped);
    }
}

void SliderPage::OnHeroSlideClick(HeroSlide& tapped) {
    for (const auto& slideRef : heroeSlides) {
        // Clears the old mark before the new one is set, which keeps a single chosen card; a tap
        // on the chosen card just clears and sets it again.
        if (HeroSlide* slide = slideRef.get(); slide != nullptr && slide->heroActiveState()) {
            slide->setHeroActiveState(false);
        }
    }
    tapped.setHeroActiveState(true);
    const std::string old = EncryptedPlayerPrefs::GetString("active_hero", "bob");
    const std::string chosen = EnumLowerName(tapped.heroName);
    EncryptedPlayerPrefs::SetString("active_hero", chosen);
    // The old name was read before the write above; a tap on the hero already active therefore
    // asks for no redraw.
    if (old != chosen) {
        // The top-weapon offer depends on the active hero.
        if (TopGunSlide* slide = engine::findComponent<TopGunSlide>(world(), engine::Inactive::Include)) {
            slide->startInit = true;
        }
    }
}

void SliderPage::SaveHeroesSortingOrder() {
    for (const auto& slideRef : heroeSlides) {
        HeroSlide* slide = slideRef.get();
        // Order 0 means the card was not placed, so the hero's stored order stays as it was.
        if (slide != nullptr && slide->order != 0) {
            EncryptedPlayerPrefs::SetInt(EnumLowerName(slide->heroName) + "_order", slide->order);
        }
    }
}

void SliderPage::RefreshBus() {
    isVideoAvailable = MapVideos::ZoneReady(kBusZone) || MapVideos::PlacementReady();
    RefreshStrikeCards();
}

void SliderPage::RefreshStrikeCards() {
    for (const auto& slideRef : psSlides) {
        if (PowerStrikeSlide* slide = slideRef.get()) {
            slide->startInit = true;
        }
    }
}

void SliderPage::OnV4VCResult(bool success, const std::string& rewardName, int) {
    if (!success) {
        engine::logWarning() << "V4VC FAILED!";
        return;
    }
    // StorePopup listens to the same service for its own reward names, so the name decides whether
    // this reward is for a strike. With no strike pending there is nothing to charge.
    if (pageType != SliderPopup::SliderPageType::BUS || rewardName != kBusReward ||
        currentPower == PowerStrikeName::NONE) {
        return;
    }
    // The charge is a flag and not a count: a strike already at 1 stays at 1. The key is built
    // from `currentPower`, so this has to come before the reset to NONE.
    EncryptedPlayerPrefs::SetInt(EnumLowerName(currentPower) + "_charged", 1);
    currentPower = PowerStrikeName::NONE;
    isVideoAvailable = MapVideos::ZoneReady(kBusZone);
    RefreshStrikeCards();
}

void SliderPage::OnPlacementVideoResult(const std::string& result) {
    // Only the exact text "Finished" pays; any other result leaves the stored charge untouched.
    if (result != "Finished" || pageType != SliderPopup::SliderPageType::BUS ||
        currentPower == PowerStrikeName::NONE) {
        return;
    }
    EncryptedPlayerPrefs::SetInt(EnumLowerName(currentPower) + "_charged", 1);
    currentPower = PowerStrikeName::NONE;
    isVideoAvailable = MapVideos::PlacementReady();
    RefreshStrikeCards();
}

/*
 * Draws a hero's stored rank, experience and health on the map button, only when asked to. update
 * waits until LevelManager is loaded, calls Redraw once and sets initHeroButton; RefreshAll clears
 * that flag on the world's hero buttons, so it belongs after a change to the stored values. Redraw
 * reads the store by keys built from the hero's lower-case name and leaves the tint to
 * setIsAvailable.
 */
#include "upgrades/HeroButton.hpp"

#include <string>

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/queries.hpp"
#include "upgrades/HeroWeapons.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/StoredRanks.hpp"

void HeroButton::awake() {
    LM = &LevelManager::Instance();
}

void HeroButton::RefreshAll(engine::World& world) {
    for (HeroButton* button : engine::findComponents<HeroButton>(world, engine::Inactive::Include)) {
        button->initHeroButton = false;
    }
}

void HeroButton::update(float) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    // The flag stays clear while loading goes on, so a redraw asked for early is done later, not
    // lost.
    if (!LM->LMLoaded || initHeroButton) {
        return;
    }
    Redraw();
    initHeroButton = true;
}

void HeroButton::Redraw() {
    const std::string h = EnumLowerName(heroName);
    // The button's own defaults are 0; ranks are held to the ones the game writes.
    const std::int32_t rank = StoredRanks::HeroRank(h + "_rank", 0);
    const std::int32_t exp = EncryptedPlayerPrefs::GetInt(h + "_exp", 0);
    const std::int32_t hpRank = StoredRanks::HeroRank(h + "_hp_rank", 0);
    const float fullHealth = Hero::GetHeroHealth(hpRank, heroName)["health"];
    // The cap follows the health rank: with a full health of 250, a stored 300 is drawn as 250.
    const std::int32_t hp = StoredRanks::ReadClamped(h + "_hp", 0, 0, static_cast<std::int32_t>(fullHealth));
    if (engine::Label* label = rankLabel.get()) {
        label->setText(std::to_string(rank));
    }
    if (engine::Sprite* bar = rankBar.get()) {
        bar->setFillAmount(StoredRanks::ExperienceFill(rank, static_cast<float>(exp)));
    }
    if (engine::Label* label = hpLabel.get()) {
        label->setText(std::to_string(hp));
    }
    if (engine::Sprite* bar = hpBar.get()) {
        bar->setFillAmount(StoredRanks::Fill(static_cast<float>(hp), fullHealth));
    }
    setIsAvailable(EncryptedPlayerPrefs::GetInt(h + "_order", 0) > 0);
    // For a hero who has not joined, the badge stays as it is: the lookups and marker calls below
    // are skipped.
    if (!isAvailable_) {
        return;
    }
    // One set flag is enough. The flags are only read here; HeroPopup clears the rank flag when it
    // fills its page.
    _isNew = EncryptedPlayerPrefs::GetInt(h + "_rank_new", 0) == 1;
    for (const std::string& weapon : HeroWeapons::WeaponsOf(heroName)) {
        _isNew = _isNew || EncryptedPlayerPrefs::GetInt(weapon + "_new", 0) == 1;
    }
    if (NewItemMarker* marker = newItem.get()) {
        marker->bounceY = kMarkerBounceY;
        if (_isNew) {
            marker->Show();
        } else {
            marker->Hide();
        }
    }
}

void HeroButton::setIsAvailable(bool available) {
    isAvailable_ = available;
    const engine::Color tint = available ? engine::kWhite : kUnavailableTint;
    for (engine::Widget* widget :
         {static_cast<engine::Widget*>(avatar.get()), static_cast<engine::Widget*>(nameLabel.get()),
          static_cast<engine::Widget*>(hpLabel.get()), static_cast<engine::Widget*>(hpBar.get()),
          static_cast<engine::Widget*>(rankLabel.get()), static_cast<engine::Widget*>(rankBar.get()),
          static_cast<engine::Widget*>(rankBack.get())}) {
        if (widget != nullptr) {
            widget->setColor(tint);
        }
    }
}

/*
 * Draws one weapon icon of the hero page from the fields the page has filled in. Once startInit is
 * set, the next update finds the weapon of the slot, reads its stored rank and draws both. Redraw
 * switches the selection mark and the tick on and never off, so they must be off before it runs.
 */
#include "upgrades/WeaponButton.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/game_object.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/HeroWeapons.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/StoredRanks.hpp"

void WeaponButton::update(float) {
    if (startInit) {
        Redraw();
        startInit = false;
    }
}

void WeaponButton::onDisable() {
    // The stored flag was cleared when the badge was shown, so a badge hidden here does not return
    // by itself.
    if (NewItemMarker* marker = newItem.get()) {
        marker->Hide();
    }
}

void WeaponButton::Redraw() {
    const auto weapon = HeroWeapons::WeaponOfSlot(heroName, weaponNumber);
    // A slot without a weapon leaves the icon as it was.
    if (!weapon) {
        return;
    }
    weaponName = *weapon;
    const std::int32_t r = StoredRanks::ItemRank(weaponName + "_rank");
    if (engine::Sprite* sprite = weaponSprite.get()) {
        sprite->setSpriteName(weaponName);
    }
    const HeroPopup* page = heroPopup.get();
    bool isSelected = page != nullptr && page->lastViewedWeapon == weaponName;
    bool isTicked = false;
    if (weapon1Name == weaponName) {
        // While doSpring is set, the first equipped weapon counts as selected too; the second one
        // only gets its tick.
        isSelected = isSelected || (page != nullptr && page->doSpring);
        isTicked = true;
    }
    if (weapon2Name == weaponName) {
        isTicked = true;
    }
    if (isSelected) {
        if (engine::GameObject* mark = selected.get()) {
            mark->setActive(true);
        }
    }
    if (isTicked) {
        if (engine::GameObject* mark = tick.get()) {
            mark->setActive(true);
        }
    }
    if (engine::Label* label = rankLabel.get()) {
        label->setText(r <= 0 ? "?" : std::to_string(r));
    }
    if (EncryptedPlayerPrefs::GetInt(weaponName + "_new", 0) == 1) {
        if (NewItemMarker* marker = newItem.get()) {
            marker->bounceY = kMarkerBounceY;
            marker->Show();
        }
        EncryptedPlayerPrefs::SetInt(weaponName + "_new", 0);
    }
}

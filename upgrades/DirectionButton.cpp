#include "upgrades/DirectionButton.hpp"

#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"
#include "upgrades/NewItemMarker.hpp"

void DirectionButton::update(float) {
    if (directionButtonInit) {
        return;
    }
    directionButtonInit = true;
    // Only page buttons own a wall's flag: an arrow's page number changes as the pages turn, and
    // reading a flag through it would clear that wall's badge before its own button showed it.
    if (direction != Direction::NONE || pageNumber < 1 || pageNumber > 5) {
        return;
    }
    const std::string key = "wall" + std::to_string(pageNumber) + "_new";
    if (EncryptedPlayerPrefs::GetInt(key, 0) != 1) {
        return;
    }
    if (NewItemMarker* marker = newItem.get()) {
        marker->bounceY = kMarkerBounceY;
        marker->Show();
    }
    EncryptedPlayerPrefs::SetInt(key, 0);
}

void DirectionButton::onDisable() {
    if (NewItemMarker* marker = newItem.get()) {
        marker->Hide();
    }
}

void DirectionButton::setDisabled(bool value) {
    disabled_ = value;
    if (engine::Sprite* sprite = gameObject().getComponent<engine::Sprite>()) {
        sprite->setColor(value ? engine::Color::fromBytes(127, 127, 127, 255) : engine::kWhite);
    }
    if (engine::ClickArea* area = gameObject().getComponent<engine::ClickArea>()) {
        area->setOn(!value);
    }
}

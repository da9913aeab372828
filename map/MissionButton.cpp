/*
 * Switches a map button's picture and its click area together; either one may be missing.
 */
#include "map/MissionButton.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/click_area.hpp"

void MissionButton::SetShown(bool shown) {
    if (engine::Sprite* picture = buttonSprite.get()) {
        picture->setEnabled(shown);
    }
    if (engine::ClickArea* area = gameObject().getComponent<engine::ClickArea>()) {
        area->setOn(shown);
    }
}

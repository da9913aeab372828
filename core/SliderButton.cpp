/*
 * Keeps an arrow's look and its clickability in step with one flag. The sprite and the click area
 * are looked up on each call, and a missing one is skipped while the flag still changes.
 */
#include "core/SliderButton.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/sprite.hpp"

void SliderButton::setDisabled(bool value) {
    _disabled = value;
    if (engine::Sprite* sprite = gameObject().getComponent<engine::Sprite>()) {
        sprite->setColor(value ? engine::Color::fromBytes(127, 127, 127, 255)
                               : engine::Color::fromBytes(255, 255, 255, 255));
    }
    if (engine::ClickArea* area = gameObject().getComponent<engine::ClickArea>()) {
        area->setOn(!value);
    }
}

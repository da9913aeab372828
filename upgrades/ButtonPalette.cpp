/*
 * Recolours a buy button's two labels and, through Apply, switches the button itself on or off.
 * Apply leaves the enabled colours to Colour and sets the single disabled colour on both labels
 * itself. Either label may be null.
 */
#include "upgrades/ButtonPalette.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

void ButtonPalette::Colour(engine::Label* price, engine::Label* action, Tone tone) const {
    if (price != nullptr) {
        price->setColor(tone == Tone::GOLD ? lightGold : lightGreen);
    }
    if (action != nullptr) {
        action->setColor(tone == Tone::GOLD ? darkGold : darkGreen);
    }
}

void ButtonPalette::Apply(engine::Label* price, engine::Label* action, Tone tone, bool enabled) const {
    if (enabled) {
        Colour(price, action, tone);
    } else {
        const engine::Color off = tone == Tone::GOLD ? disabledGold : disabledGreen;
        for (engine::Label* label : {price, action}) {
            if (label != nullptr) {
                label->setColor(off);
            }
        }
    }
    // The price label is the only way to the button object: without it, or without its parent, the
    // click area and the background stay as they were.
    engine::GameObject* holder = price != nullptr ? price->gameObject().parent() : nullptr;
    if (holder == nullptr) {
        return;
    }
    if (engine::ClickArea* area = holder->getComponent<engine::ClickArea>()) {
        area->setOn(enabled);
    }
    if (engine::Sprite* background = holder->getComponent<engine::Sprite>()) {
        background->setColor(enabled ? engine::kWhite : kDisabledBackground);
    }
}

/*
 * Switches an icon's sprites to match its state, starting hidden on awake; the picture comes from
 * the subclass, and missing sprites are skipped.
 */
#include "battle/QueueIcon.hpp"

namespace {

void show(engine::Sprite* sprite, bool on) {
    if (sprite != nullptr) {
        sprite->setEnabled(on);
    }
}

}  // namespace

void QueueIcon::setState(State value) {
    _state = value;
    engine::Sprite* shown = picture();
    switch (value) {
        case State::NONE:
            show(back.get(), false);
            show(shown, false);
            show(cross.get(), false);
            break;
        case State::NORMAL:
            show(back.get(), true);
            show(shown, true);
            show(cross.get(), false);
            // Full colour is set again here because an icon coming back from DEAD would otherwise
            // stay grey and half transparent.
            if (shown != nullptr) {
                shown->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
            break;
        case State::DEAD:
            show(back.get(), true);
            show(shown, true);
            show(cross.get(), true);
            if (shown != nullptr) {
                shown->setColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
            }
            break;
        default:
            // An unknown value is still stored, though the sprites keep their look.
            break;
    }
}

void QueueIcon::awake() {
    setState(State::NONE);
}

/*
 * Sets the outline material's render queue once at start, then copies isPressed to the sprite's
 * enabled state, so a change shows at the next update.
 */
#include "board/BlockStroke.hpp"

#include "engine/components/material_component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/sprite.hpp"

void BlockStroke::start() {
    if (auto* material = gameObject().getComponent<engine::MaterialComponent>()) {
        material->material().setRenderQueue(kRenderQueue);
    }
}

void BlockStroke::update(float) {
    if (auto* sprite = gameObject().getComponent<engine::Sprite>()) {
        sprite->setEnabled(isPressed);
    }
}

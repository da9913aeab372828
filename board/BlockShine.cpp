/*
 * Puts the overlay's material in its render queue and starts the shine clip on the parent tile's
 * animator, then copies uv to the material each frame; a missing material, parent or animator just
 * skips that step.
 */
#include "board/BlockShine.hpp"

#include "engine/components/animator_component.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/game_object.hpp"

void BlockShine::start() {
    if (auto* material = gameObject().getComponent<engine::MaterialComponent>()) {
        material->material().setRenderQueue(kRenderQueue);
    }
    if (engine::GameObject* tile = gameObject().parent()) {
        if (auto* animator = tile->getComponent<engine::AnimatorComponent>()) {
            animator->animator().play("blockShine");
        }
    }
}

void BlockShine::update(float) {
    if (auto* material = gameObject().getComponent<engine::MaterialComponent>()) {
        material->material().setTextureOffset(uv.x, uv.y);
    }
}

/*
 * Reads the material's tint once at start and writes it back every frame with the animated
 * opacity.
 */
#include "board/BlockTint.hpp"

#include "engine/components/material_component.hpp"
#include "engine/core/game_object.hpp"

void BlockTint::start() {
    if (auto* material = gameObject().getComponent<engine::MaterialComponent>()) {
        material->material().setRenderQueue(renderQueue_);
        const engine::MaterialColor tint = material->material().tint();
        color = {tint.r, tint.g, tint.b, tint.a};
    }
}

void BlockTint::update(float) {
    // The alpha read in start() is overwritten here; red, green and blue pass through as they
    // stand.
    color.a = alpha;
    if (auto* material = gameObject().getComponent<engine::MaterialComponent>()) {
        material->material().setColor("_TintColor",
                                      engine::MaterialColor{color.r, color.g, color.b, color.a});
    }
}

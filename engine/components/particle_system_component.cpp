/*
 * Runs a particle effect on a scene object and turns its live particles into circle sprites. The
 * frame's animation phase advances the simulation, and drawing only reads it, mapping particle
 * offsets to the canvas through the object's scale and the camera zoom.
 */
#include "engine/components/particle_system_component.hpp"

#include <algorithm>
#include <cmath>

#include "engine/components/material_component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void ParticleSystemComponent::onEnable() {
    // The base call adds the frame hook; without it the particles would never advance.
    AnimationPhaseComponent::onEnable();
    if (playOnEnable_) {
        particles_.play();
    }
}

void ParticleSystemComponent::animationStep(float dtSeconds, bool advanceTime) {
    if (advanceTime) {
        particles_.advance(dtSeconds);
    }
}

void ParticleSystemComponent::collectDraw(DrawList& list, const DrawContext& context) const {
    const std::vector<Particle>& live = particles_.particles();
    if (live.empty()) {
        return;
    }
    const Material& material = particles_.material();
    // Opacity goes through the appearance alone.
    Rgba color = applyMaterial(particles_.settings().startColor.toRgba(), &material);
    color.a = 255;
    // A lighter core so that a dot reads as a spark rather than a flat disc.
    const Rgba core{static_cast<std::uint8_t>((color.r + 255) / 2),
                    static_cast<std::uint8_t>((color.g + 255) / 2),
                    static_cast<std::uint8_t>((color.b + 255) / 2), color.a};
    const Transform& own = transform();
    const Vec3 scale = own.lossyScale();
    // Absolute values keep dot sizes positive on a mirrored object. A scale of -1.5 at zoom 2
    // gives 3 canvas units for each local unit.
    const float unitX = std::fabs(scale.x) * context.view.zoom;
    const float unitY = std::fabs(scale.y) * context.view.zoom;
    const CanvasPoint origin = context.toCanvas(own.position());
    const DrawOrder order{material.renderQueue(), 0, own.position().z};
    // The particles' own alpha already carries the start colour's; the tint's alpha comes on top.
    const float tintAlpha =
        std::isfinite(material.tint().a) ? std::clamp(material.tint().a, 0.0f, 1.0f) : 0.0f;
    for (const Particle& particle : live) {
        const float size = std::max(0.0f, particle.size);
        // Negative sizes were raised to 0 above, and a NaN size also becomes 0 there because of
        // the argument order of std::max, so both are skipped.
        if (size <= 0.0f || particle.alpha <= 0.0f) {
            continue;
        }
        SpriteDraw dot;
        dot.shape = ShapeKind::Circle;
        dot.color = color;
        dot.accent = core;
        // Canvas y grows downwards, hence the minus: with unitY 3, a particle at y 10 is drawn 30
        // above the origin.
        dot.placement.position = CanvasPoint{origin.x + particle.x * unitX, origin.y - particle.y * unitY};
        dot.placement.width = size * unitX;
        dot.placement.height = size * unitY;
        dot.placement.pivot = Pivot::Center;
        dot.placement.rotationDegrees = particle.rotationDegrees;
        // A particle alpha of 0.5 under a tint alpha of 0.5 is passed on as 0.25.
        dot.appearance = context.appearance(Rgba{255, 255, 255, 255}, particle.alpha * tintAlpha);
        list.add(order, dot);
    }
}

}  // namespace engine

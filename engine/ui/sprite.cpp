/*
 * Draws a named picture from the manifest, tinted by the widget's colour and an optional material,
 * and cut to the fill amount. drawWidget settles the draw order and the final alpha, then hands
 * both to addShine, so that the light bands lie at the sprite's order and fade with it.
 */
#include "engine/ui/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/material.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/widget_assets.hpp"

namespace engine {

void Sprite::setFillAmount(float amount) {
    // NaN needs its own test, since std::clamp would return it unchanged.
    fill_.amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Sprite::makePixelPerfect() {
    makePixelPerfect(manifestFor(engine()));
}

void Sprite::makePixelPerfect(const AssetManifest* manifest) {
    if (spriteName_.empty()) {
        return;
    }
    const SpriteLook look = spriteLookFor(manifest, spriteName_);
    setSize(look.width, look.height);
}

void Sprite::drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const {
    if (spriteName_.empty() || width() == 0 || height() == 0) {
        return;
    }
    const AssetManifest* manifest = context.manifest != nullptr ? context.manifest : manifestFor(engine());
    SpriteDraw draw = spriteFromLook(spriteLookFor(manifest, spriteName_), placement(context));
    draw.fill = fill_;
    const Material* material = drawMaterialOf(gameObject());
    const Rgba tinted = applyMaterial(color().opaqueRgba(), material);
    // The tint's alpha is taken out of the colour and passed as a factor: 128 becomes about 0.5.
    draw.appearance = context.appearance(Rgba{tinted.r, tinted.g, tinted.b, 255}, tinted.a / 255.0f);
    DrawOrder drawn = order;
    // A render order set on the widget wins over the material's queue.
    if (material != nullptr && !renderOrder() && material->hasRenderQueue()) {
        drawn.renderOrder = material->renderQueue();
    }
    // Read before the move below, after which draw must not be used.
    const float alpha = draw.appearance.alpha;
    list.add(drawn, std::move(draw));
    if (material != nullptr) {
        addShine(list, context, drawn, *material, alpha);
    }
}

void Sprite::addShine(DrawList& list, const DrawContext& context, const DrawOrder& order,
                      const Material& material, float alpha) const {
    const LocalRect box = localRect();
    // A band a quarter of the box wide sweeps across it as the offset runs through a whole unit,
    // entering on one side and leaving on the other.
    auto band = [&](float offset, bool across) {
        if (offset == 0.0f || !std::isfinite(offset)) {
            return;
        }
        // Subtracting the floor also handles negative offsets: -0.25 gives the phase 0.75.
        const float phase = offset - std::floor(offset);
        const float length = across ? box.width : box.height;
        const float thickness = length * kShineBandFraction;
        // For a length of 200 the band is 50 thick. Phase 0 starts it at -50, just outside, phase
        // 0.5 puts it at 75 to 125, and near phase 1 it leaves at 200. from and to then cut it to
        // the box: phase 0.1 starts at -25, so only 0 to 25 is drawn, centred on 12.5.
        const float start = -thickness + phase * (length + thickness);
        const float from = std::max(0.0f, start);
        const float to = std::min(length, start + thickness);
        // Also covers whole offsets such as 1 or 2, whose phase 0 leaves a band of no width.
        if (to - from < 0.5f) {
            return;
        }
        const float middle = (from + to) * 0.5f;
        const Vec3 local = across ? Vec3{box.x + middle, box.y + box.height * 0.5f, 0.0f}
                                  : Vec3{box.x + box.width * 0.5f, box.y + middle, 0.0f};
        Placement placement = across ? context.place(transform(), to - from, box.height, Pivot::Center)
                                     : context.place(transform(), box.width, to - from, Pivot::Center);
        placement.position = context.toCanvas(transform().transformPoint(local));
        SpriteDraw shine;
        shine.shape = ShapeKind::Rect;
        shine.color = Rgba{255, 255, 255, 255};
        shine.accent = shine.color;
        shine.placement = placement;
        shine.appearance = context.appearance(shine.color, kShineAlpha);
        // Replaces the alpha set by the line above with one based on the sprite's final alpha: a
        // sprite at 0.8 gets a band at 0.4.
        shine.appearance.alpha = std::clamp(alpha * kShineAlpha, 0.0f, 1.0f);
        list.add(order, std::move(shine));
    };
    band(material.textureOffsetX(), true);
    band(material.textureOffsetY(), false);
}

}  // namespace engine

#include "engine/ui/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/widget_assets.hpp"

namespace engine {

void Sprite::setFillAmount(float amount) {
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
    draw.appearance = context.appearance(color().opaqueRgba());
    list.add(order, std::move(draw));
}

}  // namespace engine

/*
 * Draws one whole picture at the widget's size, either pixels built at run time, sent as a
 * texture, or a path, sent with the look the manifest gives it. The fill goes into the texture
 * draw alone.
 */
#include "engine/ui/texture_widget.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/widget_assets.hpp"
#include "engine/video/renderer.hpp"

namespace engine {

void TextureWidget::setFillAmount(float amount) {
    fill_.amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void TextureWidget::makePixelPerfect() {
    // An empty run-time picture falls through to the path; with neither, the size stays as it was.
    if (picture_ && !picture_->empty()) {
        setSize(picture_->width(), picture_->height());
    } else if (!path_.empty()) {
        setSize(kCanvasWidth, kCanvasHeight);
    }
}

void TextureWidget::drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const {
    if (width() == 0 || height() == 0) {
        return;
    }
    const Appearance look = context.appearance(color().opaqueRgba());
    // Once a run-time picture is set, the path is no fallback: without a renderer, a picture store
    // or a valid texture, nothing is drawn.
    if (picture_) {
        if (context.renderer == nullptr || context.pictures == nullptr) {
            return;
        }
        TextureDraw draw;
        draw.texture = context.pictures->textureFor(picture_, *context.renderer);
        if (!draw.texture.valid()) {
            return;
        }
        draw.placement = placement(context);
        draw.fill = fill_;
        draw.appearance = look;
        list.add(order, std::move(draw));
        return;
    }
    if (path_.empty()) {
        return;
    }
    const AssetManifest* manifest = context.manifest != nullptr ? context.manifest : manifestFor(engine());
    PictureDraw draw;
    draw.picture = pictureLookFor(manifest, path_);
    draw.placement = placement(context);
    draw.appearance = look;
    list.add(order, std::move(draw));
}

}  // namespace engine

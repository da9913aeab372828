/*
 * Draws a text by handing the list a TextDraw built from the label's style and its object's
 * transform. style() describes the text at scale 1, which printedSize() measures with;
 * drawWidget() enlarges or shrinks that style to a stepped raster scale and leaves the remainder
 * to the draw's own scale.
 */
#include "engine/ui/label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/video/renderer.hpp"

namespace engine {

void Label::setFontSize(int size) {
    fontSize_ = std::clamp(size, 4, 256);
}

TextStyle Label::style() const {
    TextStyle style;
    style.fontSize = fontSize_;
    style.bold = bold_;
    style.color = color().opaqueRgba();
    style.outline = effect_ == LabelEffect::Outline;
    style.outlineColor = effectColor_.toRgba();
    style.outlineWidth = outlineWidth_;
    style.align = alignment_;
    return style;
}

Vec2 Label::printedSize(Renderer* renderer) const {
    if (renderer == nullptr || text_.empty()) {
        return {};
    }
    const CanvasPoint size = renderer->measureText(text_, style(), wrapWidth_);
    return {size.x, size.y};
}

void Label::drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const {
    if (text_.empty()) {
        return;
    }
    const float scale = std::fabs(transform().lossyScale().y) * context.view.zoom;
    // Written as a negated comparison so that NaN is turned away along with 0.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        return;
    }
    // The text is built at the scale rounded up to a quarter and scaled down the rest of the way:
    // sharp at any size, and a scale tween builds only a few pictures.
    const float rasterScale = std::max(0.25f, std::ceil(scale * 4.0f) / 4.0f);
    // A scale of 0.6 gives a raster scale of 0.75, so a font of 24 is built at 18 and drawn at 0.6
    // / 0.75 = 0.8.
    TextDraw draw;
    draw.text = text_;
    draw.style = style();
    draw.style.fontSize = std::clamp(static_cast<int>(std::lround(fontSize_ * rasterScale)), 4, 256);
    if (draw.style.outlineWidth > 0) {
        // Kept at 1 or more, because a thin outline rounded to 0 would switch to the automatic
        // width. The wrap width below has the same floor, as 0 there turns wrapping off.
        draw.style.outlineWidth = std::max(1, static_cast<int>(std::lround(outlineWidth_ * rasterScale)));
    }
    draw.position = context.toCanvas(transform().position());
    draw.pivot = pivot();
    draw.wrapWidth =
        wrapWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth_ * rasterScale))) : 0;
    draw.scale = scale / rasterScale;
    draw.rotationDegrees = transform().rotationZ();
    // White, since the style already holds the text colour.
    draw.appearance = context.appearance({255, 255, 255, 255});
    list.add(order, std::move(draw));
}

}  // namespace engine

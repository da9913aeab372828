/*
 * Applies a panel's alpha, render order and clip to the drawing context its subtree inherits.
 * fixedAt_ holds the local position at which the clip was pinned; clipOffset() compares it with
 * the present position, clipRect() shifts the rectangle by the result, and enterScope() maps that
 * to the canvas.
 */
#include "engine/ui/panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {

void Panel::setClipping(Vec2 center, Vec2 size) {
    clipCenter_ = center;
    clipSize_ = Vec2{std::max(0.0f, size.x), std::max(0.0f, size.y)};
    // A pinned clip is anchored afresh, so the new rectangle starts with no offset.
    if (fixedAt_) {
        fixedAt_ = transform().localPosition();
    }
}

void Panel::setClipFixedInParent(bool fixed) {
    if (fixed) {
        fixedAt_ = transform().localPosition();
    } else {
        fixedAt_.reset();
    }
}

Vec2 Panel::clipOffset() const {
    if (!fixedAt_) {
        return {};
    }
    // Movement is in parent units, so it is divided by the scale: moved 30 at scale 2 gives -15.
    const Vec3 moved = transform().localPosition() - *fixedAt_;
    const Vec3 scale = transform().localScale();
    return {scale.x != 0.0f ? -moved.x / scale.x : 0.0f, scale.y != 0.0f ? -moved.y / scale.y : 0.0f};
}

std::optional<LocalRect> Panel::clipRect() const {
    if (!clipSize_) {
        return std::nullopt;
    }
    const Vec2 c = clipCenter_ + clipOffset();
    return LocalRect{c.x - clipSize_->x * 0.5f, c.y - clipSize_->y * 0.5f, clipSize_->x, clipSize_->y};
}

void Panel::enterScope(DrawContext& context) const {
    // std::clamp would let NaN through, and it would spread to everything below.
    context.alpha *= std::isnan(alpha_) ? 0.0f : std::clamp(alpha_, 0.0f, 1.0f);
    if (renderOrder_) {
        context.renderOrder = *renderOrder_;
    }
    if (auto rect = clipRect()) {
        const Transform& t = transform();
        const CanvasPoint a = context.toCanvas(t.transformPoint({rect->x, rect->y, 0.0f}));
        const CanvasPoint b =
            context.toCanvas(t.transformPoint({rect->x + rect->width, rect->y + rect->height, 0.0f}));
        // A negative scale can swap the corners, hence the minimum and the absolute sizes.
        const float left = std::min(a.x, b.x);
        const float top = std::min(a.y, b.y);
        context.clipTo(CanvasRect{left, top, std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
}

}  // namespace engine

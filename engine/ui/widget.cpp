/*
 * Turns a widget's size, pivot and transform into a box, a sort key and a call to the subclass's
 * drawWidget. Alpha travels in the context: enterScope multiplies the widget's own alpha in, and
 * collectDraw only reads the result, so the scope has to be entered before the widget is
 * collected. Fully transparent widgets add nothing to the list.
 */
#include "engine/ui/widget.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {

void Widget::setWidth(int width) {
    width_ = std::max(0, width);
}

void Widget::setHeight(int height) {
    height_ = std::max(0, height);
}

LocalRect Widget::localRect() const {
    // A 100 by 40 box with pivot Top gives f = (0.5, 0), so x = -50 and y = -40: the box hangs
    // below the origin.
    const CanvasPoint f = pivotFraction(pivot_);
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    // Pivot fractions run downwards (0 = top); local y runs upwards.
    return LocalRect{-f.x * w, -(1.0f - f.y) * h, w, h};
}

std::array<Vec3, 4> Widget::worldCorners() const {
    const LocalRect r = localRect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0.0f}), t.transformPoint({r.x, r.y + r.height, 0.0f}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.transformPoint({r.x + r.width, r.y, 0.0f})};
}

DrawOrder Widget::drawOrder(const DrawContext& context) const {
    return DrawOrder{renderOrder_.value_or(context.renderOrder), depth_, transform().position().z};
}

void Widget::enterScope(DrawContext& context) const {
    // std::clamp would let NaN through, so NaN is turned into 0 first. An alpha of 0.5 under a
    // parent's 0.5 leaves 0.25 in the context.
    context.alpha *= std::isnan(color_.a) ? 0.0f : std::clamp(color_.a, 0.0f, 1.0f);
}

void Widget::collectDraw(DrawList& list, const DrawContext& context) const {
    if (context.alpha <= 0.0f) {
        return;
    }
    drawWidget(list, context, drawOrder(context));
}

Placement Widget::placement(const DrawContext& context) const {
    return context.place(transform(), static_cast<float>(width_), static_cast<float>(height_), pivot_);
}

}  // namespace engine

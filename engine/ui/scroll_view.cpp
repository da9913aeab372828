/*
 * Scrolls content by moving the object that holds it, while its panel's clip window is set to stay
 * fixed in the parent. Drags move the object freely along the allowed axes; when a drag ends, the
 * content's bounds are compared with the window and a spring brings back any overshoot. Drags and
 * instant corrections first cancel the running position tween, since both write the same local
 * position.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Makes sure a panel exists, reusing one already on the object; panel() dereferences it without a
// check and so relies on this having run.
void ScrollView::awake() {
    Panel* existing = gameObject().getComponent<Panel>();
    Panel& made = existing != nullptr ? *existing : gameObject().addComponent<Panel>();
    if (!made.clipFixedInParent()) {
        made.setClipFixedInParent(true);
    }
}

Panel& ScrollView::panel() const {
    return *gameObject().getComponent<Panel>();
}

TweenHandle ScrollView::springTo(Vec3 localPosition, float strength) {
    return springPanel(gameObject(), localPosition, strength);
}

void ScrollView::moveRelative(Vec2 offset) {
    if (movement_ == ScrollMovement::Horizontal) {
        offset.y = 0.0f;
    } else if (movement_ == ScrollMovement::Vertical) {
        offset.x = 0.0f;
    }
    transform().setLocalPosition(transform().localPosition() + Vec3(offset));
}

// Measures in this object's own local space, so the result does not change as the view scrolls.
// None when no widget lies below it.
std::optional<LocalRect> ScrollView::contentBounds() const {
    std::optional<LocalRect> bounds;
    const Transform& self = transform();
    for (Widget* widget : gameObject().getComponentsInChildren<Widget>()) {
        // The object's own widgets are not content and would distort the bounds.
        if (&widget->gameObject() == &gameObject()) {
            continue;
        }
        for (const Vec3& corner : widget->worldCorners()) {
            const Vec3 p = self.inverseTransformPoint(corner);
            if (!bounds) {
                bounds = LocalRect{p.x, p.y, 0.0f, 0.0f};
                continue;
            }
            // The right and top edges are taken before x and y move, or the old extent would be
            // lost: x 0, width 10 and a corner at -5 give right 10, x -5, width 15.
            const float right = std::max(bounds->x + bounds->width, p.x);
            const float top = std::max(bounds->y + bounds->height, p.y);
            bounds->x = std::min(bounds->x, p.x);
            bounds->y = std::min(bounds->y, p.y);
            bounds->width = right - bounds->x;
            bounds->height = top - bounds->y;
        }
    }
    return bounds;
}

namespace {

// How far content [lo, lo + size) must move along one axis to cover window [wlo, wlo + wsize);
// content smaller than the window aligns with the window's start (left, or top for `alignHigh`).
float coverShift(float lo, float size, float wlo, float wsize, bool alignHigh) {
    // Content of size 50 at 30 in a window from 0 to 200 moves by -30 to align with the low edge,
    // or by 200 - 80 = 120 to align with the high one.
    if (size <= wsize) {
        return alignHigh ? (wlo + wsize) - (lo + size) : wlo - lo;
    }
    // Content larger than the window moves only if it leaves a gap. With size 300 and a window
    // from 0 to 200, a start of 20 gives -20, a start of -150 gives 200 - 150 = 50, and a start of
    // -50 gives 0.
    if (lo > wlo) {
        return wlo - lo;
    }
    if (lo + size < wlo + wsize) {
        return (wlo + wsize) - (lo + size);
    }
    return 0.0f;
}

}  // namespace

Vec2 ScrollView::restrictionOffset() const {
    const std::optional<LocalRect> window = panel().clipRect();
    const std::optional<LocalRect> content = contentBounds();
    if (!window || !content) {
        return {};
    }
    Vec2 shift{coverShift(content->x, content->width, window->x, window->width, false),
               coverShift(content->y, content->height, window->y, window->height, true)};
    if (movement_ == ScrollMovement::Horizontal) {
        shift.y = 0.0f;
    } else if (movement_ == ScrollMovement::Vertical) {
        shift.x = 0.0f;
    }
    // A shift of the content in its own units is a shift of the panel by as much times its scale.
    const Vec3 scale = transform().localScale();
    // A shift of 10 in the content at scale 2 moves the panel by 20.
    return {shift.x * scale.x, shift.y * scale.y};
}

// Returns true when a correction was applied or its spring started, false when the content already
// sits within bounds.
bool ScrollView::restrictWithinBounds(bool instant) {
    const Vec2 offset = restrictionOffset();
    // The tolerance keeps rounding errors from starting a spring over no visible distance.
    if (std::fabs(offset.x) < 0.001f && std::fabs(offset.y) < 0.001f) {
        return false;
    }
    const Vec3 target = transform().localPosition() + Vec3(offset);
    if (instant) {
        // A spring still running would pull the position away from the target set next.
        engine().tweens().cancel(gameObject().handle().id(), TweenProperty::LocalPosition);
        transform().setLocalPosition(target);
    } else {
        springTo(target, kRestrictStrength);
    }
    return true;
}

void ScrollView::onPointerDragStart(const PointerEvent&) {
    dragging_ = true;
    // The content must follow the finger, not a spring left over from an earlier release.
    engine().tweens().cancel(gameObject().handle().id(), TweenProperty::LocalPosition);
}

void ScrollView::onPointerDrag(const PointerEvent& event) {
    // Screen pixels -> world units -> the parent's local units.
    const float zoom = event.view.zoom != 0.0f ? event.view.zoom : 1.0f;
    // A movement of 30 pixels at zoom 2 is 15 world units, and under a parent of scale 3 it
    // becomes 5 local units. A zero zoom counts as 1 and a zero scale gives no movement, so
    // neither is divided by.
    Vec2 delta = event.delta * (1.0f / zoom);
    if (GameObject* parent = gameObject().parent()) {
        const Vec3 scale = parent->transform().lossyScale();
        delta = {scale.x != 0.0f ? delta.x / scale.x : 0.0f, scale.y != 0.0f ? delta.y / scale.y : 0.0f};
    }
    // Bounds are not applied during the drag, so content can be pulled past its edge until
    // release.
    moveRelative(delta);
}

void ScrollView::onPointerDragEnd(const PointerEvent&, GameObject*) {
    // Cleared before the callback, which then runs with the drag already over and any return
    // spring started.
    dragging_ = false;
    if (restrict_) {
        restrictWithinBounds(false);
    }
    if (onDragFinished_) {
        onDragFinished_();
    }
}

TweenHandle springPanel(GameObject& panel, Vec3 localPosition, float strength) {
    return panel.engine().tweens().spring(panel, localPosition, strength);
}

}  // namespace engine

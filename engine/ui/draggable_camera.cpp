/*
 * Keeps a camera's view over a map: pointer drags and the pan gesture both end in pan(), which
 * shifts the camera's transform and then pulls it back inside the optional bounds. The bounds can
 * be set directly or gathered from a widget subtree. Viewport works on the same kind of object but
 * changes the camera's orthographic size, not its position.
 */
#include "engine/ui/draggable_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

bool DraggableCamera::setBoundsFromWidgets(GameObject& root) {
    std::optional<WorldBounds> found;
    for (Widget* widget : root.getComponentsInChildren<Widget>()) {
        // Folding in the corners one by one gives a turned widget its enclosing upright box.
        for (const Vec3& corner : widget->worldCorners()) {
            if (!found) {
                found = WorldBounds{corner.xy(), corner.xy()};
                continue;
            }
            found->min = {std::min(found->min.x, corner.x), std::min(found->min.y, corner.y)};
            found->max = {std::max(found->max.x, corner.x), std::max(found->max.y, corner.y)};
        }
    }
    // Without widgets the earlier bounds stay in force, and the caller learns of it from the false
    // result.
    if (found) {
        bounds_ = found;
    }
    return found.has_value();
}

namespace {

// The centre coordinate that keeps [c - half, c + half] inside [lo, hi] (centred when it cannot).
float constrainAxis(float center, float half, float lo, float hi) {
    // With bounds 0..1000 and half 640 the view spans 1280, so the centre becomes 500. Returning
    // here also keeps std::clamp's lower limit below its upper one, which it requires.
    if (hi - lo <= 2.0f * half) {
        return (lo + hi) * 0.5f;
    }
    return std::clamp(center, lo + half, hi - half);
}

}  // namespace

bool DraggableCamera::constrainToBounds() {
    if (!bounds_) {
        return false;
    }
    const Camera* camera = gameObject().getComponent<Camera>();
    const Vec2 half =
        camera != nullptr ? camera->halfExtents() : Vec2{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
    const Vec3 position = transform().position();
    const Vec3 constrained{constrainAxis(position.x, half.x, bounds_->min.x, bounds_->max.x),
                           constrainAxis(position.y, half.y, bounds_->min.y, bounds_->max.y), position.z};
    // pan() ignores this result.
    if (constrained == position) {
        return false;
    }
    transform().setPosition(constrained);
    return true;
}

void DraggableCamera::pan(Vec2 screenDelta) {
    const Camera* camera = gameObject().getComponent<Camera>();
    // Dividing by the zoom turns pixels into world units: at zoom 2 and drag scale 1, a 10 pixel
    // drag moves the camera 5 units.
    const float zoom = camera != nullptr ? camera->zoom() : 1.0f;
    // The map follows the finger: the camera moves the other way.
    const Vec2 worldDelta = screenDelta * (-dragScale_ / zoom);
    Vec3 position = transform().position();
    position.x += worldDelta.x;
    position.y += worldDelta.y;
    transform().setPosition(position);
    constrainToBounds();
}

void DraggableCamera::update(float) {
    const InputState& input = engine().input();
    // With a touch down, movement reaches pan() through onPointerDrag() instead.
    if (input.touchCount() == 0 && input.panDelta() != Vec2{}) {
        pan(input.panDelta());
    }
}

bool hasActiveDraggableCamera(World& world) {
    for (DraggableCamera* camera : findComponents<DraggableCamera>(world)) {
        if (camera->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void Viewport::setFullSize(float size) {
    // Infinity is refused too; a refused size leaves the last good one applied.
    if (std::isfinite(size) && size > 0.0f) {
        fullSize_ = size;
        apply();
    }
}

void Viewport::apply() {
    if (Camera* camera = gameObject().getComponent<Camera>()) {
        // Reapplied in every lateUpdate(), so an orthographic size set directly on the camera
        // lasts only until then.
        camera->setOrthographicSize(fullSize_ * kFullViewHalfHeight);
    }
}

}  // namespace engine

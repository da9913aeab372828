/*
 * Turns touches into movement of the object and scaling of a pivot placed above it. start builds
 * the pivot and records the starting place that the limits and the reset rely on, so it has to run
 * first. Each frame update pans or resets with one finger and then passes on to
 * checkForMultiTouch, which takes one zoom step or, when a finger lifts, brings the view back
 * within its limits.
 */
#include "map/PinchZoom.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_state.hpp"
#include "engine/ui/camera.hpp"
#include "engine/video/canvas.hpp"

engine::Vec3 PinchZoom::prevPos{};

namespace {
float length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

engine::Vec3 worldPoint(engine::World& world, engine::Vec2 screen) {
    if (engine::Camera* camera = engine::Camera::main(world)) {
        return camera->screenToWorld(screen);
    }
    // Without a main camera the point is measured from the canvas centre, one world unit per
    // canvas unit, so the centre itself gives 0, 0.
    return {screen.x - engine::kCanvasWidth * 0.5f, screen.y - engine::kCanvasHeight * 0.5f, 0.0f};
}

bool released(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}
}  // namespace

float PinchZoom::LimitAxis(float value, float screenExtent, float scale) {
    // With an extent of 400 and scale 3 the bound is 800, so 900 becomes 800. At scale 1 the bound
    // is 0 and pins the value to 0. At scale 0.6 the bound is -160, and the two tests together
    // give 160 for any input.
    const float bound = screenExtent * (scale - 1.0f);
    if (value > bound) {
        value = bound;
    }
    if (value < -bound) {
        value = -bound;
    }
    return value;
}

void PinchZoom::start() {
    engine::GameObject& self = gameObject();
    const engine::Vec3 position = self.transform().position();
    engine::GameObject& pivot = world().createObject("ParentObject", self.parent());
    pivot.transform().setPosition({-position.x, -position.y, position.z});
    self.setParent(&pivot, true);
    parentObject = pivot.handle();
    const engine::Vec3 corner = worldPoint(
        world(), {static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)});
    ScreenSize = {corner.x, corner.y};
    // Taken after the change of parent, so it is the place the object has under the pivot, which
    // ResetView restores.
    originalPos = self.transform().position();
    isMousePressed = false;
}

void PinchZoom::update(float) {
    const engine::InputState& input = engine().input();
    engine::GameObject* pivot = Pivot();
    if (pivot == nullptr) {
        return;
    }
    const bool firstBegan = input.touchCount() >= 1 && input.touches()[0].phase == engine::TouchPhase::Began;
    const bool firstEnded = input.touchCount() >= 1 && released(input.touches()[0]);
    const bool wentDown = input.mouseButtonWentDown(engine::MouseButton::Left) || firstBegan;
    const bool wentUp = input.mouseButtonWentUp(engine::MouseButton::Left) || firstEnded;
    // A press pans from its own frame on, a release stops in its own frame, and otherwise the
    // earlier state carries on. If both come in one frame, the press wins.
    bool pan = false;
    if (wentDown) {
        isMousePressed = true;
        pan = true;
    } else if (wentUp) {
        isMousePressed = false;
    } else {
        pan = isMousePressed;
    }
    const engine::Vec3 scale = pivot->transform().localScale();
    if (pan && input.touchCount() == 1 && input.touches()[0].phase == engine::TouchPhase::Moved &&
        (scale.x > MIN_SCALE || scale.y > MIN_SCALE)) {
        const engine::Touch& touch = input.touches()[0];
        engine::Vec3 position = transform().position();
        // The object moves by a tenth of the touch delta, so a delta of 50 shifts it by 5 units
        // before the limit applies. The limit uses the scale of the pivot, not that of the object.
        position.x = LimitAxis(position.x + touch.deltaPosition.x * 0.1f, ScreenSize.x, scale.x);
        position.y = LimitAxis(position.y + touch.deltaPosition.y * 0.1f, ScreenSize.y, scale.y);
        transform().setPosition(position);
        checkForMultiTouch();
        return;
    }
    // Tests for exactly two taps in the frame the touch begins, so holding the finger down does
    // not repeat the reset.
    if (input.touchCount() == 1 && input.touches()[0].phase == engine::TouchPhase::Began &&
        input.touches()[0].tapCount == 2) {
        ResetView();
    }
    checkForMultiTouch();
}

void PinchZoom::ResetView() {
    engine::GameObject* pivot = Pivot();
    if (pivot == nullptr) {
        return;
    }
    // The object's own place is set last, because scaling or moving the pivot carries its child
    // along.
    pivot->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    pivot->transform().setPosition({-originalPos.x, -originalPos.y, originalPos.z});
    transform().setPosition(originalPos);
}

// Needs an existing pivot; checkForMultiTouch, its only caller, has tested for it.
void PinchZoom::LimitPosition() {
    engine::GameObject* pivot = Pivot();
    const engine::Vec3 scale = pivot->transform().localScale();
    engine::Vec3 position = transform().position();
    position.x = LimitAxis(position.x, ScreenSize.x, scale.x);
    position.y = LimitAxis(position.y, ScreenSize.y, scale.y);
    transform().setPosition(position);
}

void PinchZoom::checkForMultiTouch() {
    const engine::InputState& input = engine().input();
    engine::GameObject* pivot = Pivot();
    if (pivot == nullptr || input.touchCount() != 2) {
        return;
    }
    const engine::Touch& first = input.touches()[0];
    const engine::Touch& second = input.touches()[1];
    const engine::Vec3 scale = pivot->transform().localScale();
    if (first.phase == engine::TouchPhase::Moved && second.phase == engine::TouchPhase::Moved) {
        const engine::Vec2 middle = (first.position + second.position) * 0.5f;
        const engine::Vec3 world = worldPoint(this->world(), middle);
        midPoint = {world.x, world.y};
        curDist = first.position - second.position;
        // Taking away each finger's movement gives the gap of the previous frame. Fingers now at x
        // 100 and 300 that moved by -10 and +10 were at 110 and 290, so the gap grew from 180 to
        // 200 and the step zooms in.
        prevDist = (first.position - first.deltaPosition) - (second.position - second.deltaPosition);
        engine::Vec3 next = scale;
        bool changed = false;
        if (length(curDist) > length(prevDist)) {
            if (scale.x < MAXSCALE && scale.y < MAXSCALE) {
                // The step is fixed however fast the fingers move: 1.0 becomes 1.07, and 5.98
                // stops at 6.0.
                next = {std::min(scale.x + scale_factor, MAXSCALE),
                        std::min(scale.y + scale_factor, MAXSCALE), 1.0f};
                changed = true;
            }
        } else if (length(curDist) < length(prevDist)) {
            if (scale.x > MIN_SCALE && scale.y > MIN_SCALE) {
                next = {std::max(scale.x - scale_factor, MIN_SCALE),
                        std::max(scale.y - scale_factor, MIN_SCALE), 1.0f};
                changed = true;
            }
        }
        if (changed) {
            scaleFromPosition(next, {midPoint.x, midPoint.y, 0.0f});
        }
        return;
    }
    if (released(first) || released(second)) {
        // Zooming below scale 1 is allowed only while the fingers are down; lifting one returns
        // the view to its start. At scale 1 or more the zoom stays and only the position is
        // limited.
        if (scale.x < 1.0f || scale.y < 1.0f) {
            ResetView();
        } else {
            LimitPosition();
        }
    }
}

void PinchZoom::scaleFromPosition(engine::Vec3 scale, engine::Vec3 pivotPoint) {
    engine::GameObject* pivot = Pivot();
    if (pivot == nullptr) {
        return;
    }
    // Moving the pivot would drag the object along, so the object is shifted back by the same
    // distance. Dividing by the old scale turns the world offset into the pivot's local units: a
    // move of 30 at scale 2 needs -15. This has to happen before the new scale is set, which then
    // grows the picture around the chosen point. An unchanged point needs no move.
    if (pivotPoint.x != prevPos.x || pivotPoint.y != prevPos.y || pivotPoint.z != prevPos.z) {
        const engine::Vec3 before = pivot->transform().position();
        const engine::Vec3 oldScale = pivot->transform().localScale();
        pivot->transform().setPosition(pivotPoint);
        const engine::Vec3 d{pivotPoint.x - before.x, pivotPoint.y - before.y, pivotPoint.z - before.z};
        engine::Vec3 local = transform().localPosition();
        local.x -= d.x / oldScale.x;
        local.y -= d.y / oldScale.y;
        local.z = transform().position().z;
        transform().setLocalPosition(local);
    }
    pivot->transform().setLocalScale(scale);
    prevPos = pivotPoint;
}

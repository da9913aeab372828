/*
 * Turns presses and drags along a bar into a value from 0 to 1 and shows it through a fill sprite
 * and a thumb. Pointer events pass through valueAt, which measures the touch against the bar's
 * local box, into setValue, which stores the result. setValue updates the picture before it calls
 * the handlers, so they see the fill and the thumb at the new value. The sliders share one
 * current_ pointer, set around those calls.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/click_area.hpp"

namespace engine {

Slider* Slider::current_ = nullptr;

void Slider::awake() {
    if (gameObject().getComponent<ClickArea>() == nullptr) {
        gameObject().addComponent<ClickArea>();
    }
}

void Slider::setValue(float value) {
    float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (steps_ >= 2) {
        // With 5 steps last is 4, so 0.6 becomes 2.4, rounds to 2 and is stored as 0.5.
        const float last = static_cast<float>(steps_ - 1);
        v = std::round(v * last) / last;
    }
    // An unchanged value calls no handler, but is shown again, which moves the thumb to fit a bar
    // resized since.
    if (v == value_) {
        show();
        return;
    }
    value_ = v;
    show();
    const ComponentRef<Slider> self = refAs<Slider>();
    // The loop runs over a copy because a handler may add handlers or destroy the slider; self is
    // tested before each call for the latter.
    const std::vector<ChangeHandler> handlers = handlers_;
    Slider* previous = current_;
    for (const ChangeHandler& handler : handlers) {
        if (!self) {
            break;
        }
        current_ = this;
        handler(*this);
    }
    // Restoring the previous slider instead of null keeps current() right when a handler of one
    // slider sets another.
    current_ = previous;
}

void Slider::setForeground(ComponentRef<Sprite> foreground) {
    foreground_ = std::move(foreground);
    show();
}

void Slider::setThumb(ObjectHandle thumb) {
    thumb_ = std::move(thumb);
    show();
}

// A box from x = -100 with width 200 gives 0.75 for local x = 50. Past the ends the result leaves
// [0, 1], and setValue clamps it. Without a widget, or with a box of no length, the current value
// comes back, which also avoids a division by zero.
float Slider::valueAt(Vec2 screen, const ViewTransform& view) const {
    const Widget* bar = gameObject().getComponent<Widget>();
    if (bar == nullptr) {
        return value_;
    }
    Vec3 world = engine::screenToWorld(view, screen);
    world.z = transform().position().z;
    const Vec3 local = transform().inverseTransformPoint(world);
    const LocalRect box = bar->localRect();
    if (vertical_) {
        return box.height > 0.0f ? (local.y - box.y) / box.height : value_;
    }
    return box.width > 0.0f ? (local.x - box.x) / box.width : value_;
}

void Slider::onPointerPress(bool down, const PointerEvent& event) {
    if (down) {
        setValue(valueAt(event.screen, event.view));
    }
}

void Slider::onPointerDrag(const PointerEvent& event) {
    setValue(valueAt(event.screen, event.view));
}

void Slider::show() {
    if (Sprite* foreground = foreground_.get()) {
        foreground->setFillDirection(vertical_ ? FillDirection::Vertical : FillDirection::Horizontal);
        foreground->setFillAmount(value_);
    }
    GameObject* thumb = thumb_.get();
    const Widget* bar = gameObject().getComponent<Widget>();
    if (thumb == nullptr || bar == nullptr) {
        return;
    }
    // Along the bar in the slider's space, then into the thumb's parent space.
    const LocalRect box = bar->localRect();
    const Vec3 onBar = vertical_ ? Vec3{box.center().x, box.y + box.height * value_, 0.0f}
                                 : Vec3{box.x + box.width * value_, box.center().y, 0.0f};
    Vec3 world = transform().transformPoint(onBar);
    // The thumb follows the bar in x and y only and keeps its own depth.
    world.z = thumb->transform().position().z;
    thumb->transform().setPosition(world);
}

}  // namespace engine

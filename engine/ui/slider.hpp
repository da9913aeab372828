#pragma once
// A slider: a value in [0, 1] set by pressing or dragging along the widget on its object (the
// background bar, left = 0, right = 1; bottom = 0, top = 1 when vertical), shown by a foreground
// sprite's fill and a thumb object placed along the bar. Every change of the value (by the player
// or by setValue) calls the change handlers, during which current() is the slider.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class Slider : public Component, public PointerHandler {
  public:
    using ChangeHandler = std::function<void(Slider& slider)>;

    // Adds a click area to the object when it has none.
    void awake() override;

    float value() const { return value_; }
    // Clamped to [0, 1], NaN as 0, snapped to the steps when there are any.
    void setValue(float value);
    // 0 or 1: continuous; n >= 2: n evenly spaced values from 0 to 1.
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int steps) { steps_ = steps < 0 ? 0 : steps; }
    bool vertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }

    void setForeground(ComponentRef<Sprite> foreground);
    void setThumb(ObjectHandle thumb);

    void addChangeHandler(ChangeHandler handler) { handlers_.push_back(std::move(handler)); }
    static Slider* current() { return current_; }

    // The value under a screen point through a view (the bar's box on the object's widget).
    float valueAt(Vec2 screen, const ViewTransform& view) const;

    void onPointerPress(bool down, const PointerEvent& event) override;
    bool wantsDrag(const PointerEvent& event) const override { return true; }
    void onPointerDrag(const PointerEvent& event) override;

  private:
    void show();

    float value_ = 0.0f;
    int steps_ = 0;
    bool vertical_ = false;
    ComponentRef<Sprite> foreground_;
    ObjectHandle thumb_;
    std::vector<ChangeHandler> handlers_;
    static Slider* current_;
};

}  // namespace engine

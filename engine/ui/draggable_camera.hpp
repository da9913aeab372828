#pragma once
// The map's camera controls. DraggableCamera (on a camera's object) pans the camera by drags that
// start where no click area is, or that bubble to it, and by the desktop's pan gesture (right or
// middle drag) while no touch is down, and keeps the view inside its bounds.
// Viewport (on the same object) sets how much the camera shows: fullSize is the view's height as a
// share of the full screen height in world units (1: one unit per canvas pixel; 0.5 shows half as
// much, twice as big).

#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/ui_input_router.hpp"

namespace engine {

// A world-space rectangle (y up).
struct WorldBounds {
    Vec2 min;
    Vec2 max;
    bool operator==(const WorldBounds&) const = default;
};

class DraggableCamera : public Component, public BackgroundDragHandler {
  public:
    // The view stays inside these bounds; a view larger than them is centred on them.
    void setBounds(WorldBounds bounds) { bounds_ = bounds; }
    void clearBounds() { bounds_.reset(); }
    const std::optional<WorldBounds>& bounds() const { return bounds_; }
    // The bounds of every widget below `root` (world units); false when it holds none.
    bool setBoundsFromWidgets(GameObject& root);

    // Multiplies drag movement (1: the map follows the finger).
    void setDragScale(float scale) { dragScale_ = scale; }

    // Moves the camera so that its view lies inside the bounds; true when it moved.
    bool constrainToBounds();
    // Pans by a screen-pixel movement (the map follows it), then constrains.
    void pan(Vec2 screenDelta);

    bool wantsDrag(const PointerEvent& event) const override { return true; }
    void onPointerDrag(const PointerEvent& event) override { pan(event.delta); }

  protected:
    void update(float dtSeconds) override;

  private:
    std::optional<WorldBounds> bounds_;
    float dragScale_ = 1.0f;
};

// Whether the scene has an active, enabled draggable camera (the wheel's stand-in fingers are
// meant for it).
bool hasActiveDraggableCamera(World& world);

class Viewport : public Component {
  public:
    float fullSize() const { return fullSize_; }
    // Applies at once to the camera on the same object; sizes at or below 0 (or NaN) are refused.
    void setFullSize(float size);

  protected:
    void awake() override { apply(); }
    void lateUpdate(float) override { apply(); }

  private:
    void apply();
    float fullSize_ = 1.0f;
};

}  // namespace engine

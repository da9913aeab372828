#pragma once
// What a component receives from the pointer router (ui_input_router.hpp) when a touch or the mouse
// acts on the click area of its object.

#include "engine/core/vec.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class GameObject;

struct PointerEvent {
    int touchId = 0;
    Vec2 screen;         // screen position: canvas pixels, origin bottom-left, y up
    Vec2 delta;          // screen movement since the last frame
    Vec2 totalDelta;     // screen movement since the press
    ViewTransform view;  // the view of the pressed object's layer (screen deltas -> world: / zoom)
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    // The mouse came over (true) or left (false) the object's click area.
    virtual void onPointerHover(bool over) {}
    // A touch went down (true) on the object's click area, or the touch that pressed it ended (false).
    virtual void onPointerPress(bool down, const PointerEvent& event) {}
    // A touch that went down on the area ended on it without being taken by a drag.
    virtual void onPointerClick(const PointerEvent& event) {}

    // Whether this handler takes a drag that starts on its object, or on an object below it that takes
    // none itself (scroll views, drag-and-drop items, sliders); asked once per drag, when the touch
    // has moved far enough, with the movement so far (so a horizontal item can leave vertical drags
    // to its scroll view).
    virtual bool wantsDrag(const PointerEvent& event) const { return false; }
    virtual void onPointerDragStart(const PointerEvent& event) {}
    virtual void onPointerDrag(const PointerEvent& event) {}
    // The drag ended (touch up, or cancelled with surface null): surface is the object whose click
    // area is top-most under the release point, the dragged object's own subtree left out.
    virtual void onPointerDragEnd(const PointerEvent& event, GameObject* surface) {}
};

}  // namespace engine

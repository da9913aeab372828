#pragma once
// Routes this frame's touches and mouse to the click areas of the scene (click_area.hpp for the
// rule of which area a touch hits) and the pointer handlers on their objects:
//   - a touch that goes down on an area presses it (onPointerPress(true) to its object's handlers);
//   - once it has moved more than kDragThreshold canvas pixels, the nearest handler at or above the
//     pressed object that wants drags takes it (onPointerDragStart, onPointerDrag ...); when none
//     does, the BackgroundDragHandler of the pressed object's layer takes it (the map camera, so
//     that a drag that starts on a mission button pans the map); a touch that went down where there
//     is no area at all drags the first BackgroundDragHandler; a touch on a switched-off area drags
//     nothing;
//   - at its end the drag ends with the surface under it, the press is released, and when no drag
//     took it and it ends on the area it pressed, that object's handlers get onPointerClick.
// Touches with ids from kFirstSyntheticTouchId (gesture stand-ins) are not routed. The mouse
// without a button held hovers the top-most area (only once a mouse has reported: touches never
// hover, so a run without a mouse pays no hover hit test). Routing runs in the engine's Pointer phase,
// after start steps and before updates: a click hits what the last frame drew (before this frame's
// tweens move it), and the updates of the same frame see what its handlers did.
// One router of an engine routes at a time: the one made last. An older one (the scenario
// harness's own) stands by until the newer ones are gone, so a touch is never routed twice.

#include <map>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {

// Takes drags that start where no click area is, and those of its layer that nothing else takes.
// Its layer is that of the Camera on its object (0 without one).
class BackgroundDragHandler : public PointerHandler {};

struct AreaHit {
    ComponentRef<ClickArea> area;
    ObjectHandle object;
    bool on = false;
    ViewTransform view;
    int layer = 0;
};

// The top-most click area under a screen point, leaving out `exclude` and its subtree.
std::optional<AreaHit> hitClickArea(World& world, Vec2 screen, const GameObject* exclude = nullptr);

class PointerRouter {
  public:
    static constexpr float kDragThreshold = 8.0f;

    // Installs the routing hook and the scenario harness's "click the button named X" handler,
    // taking both over from any older router of the engine; must be destroyed before the engine.
    explicit PointerRouter(Engine& engine);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Routes the engine's current input state (the hook calls it each frame).
    void route();

    // Clicks the first active button with this object name whose click area is on, as a tap would;
    // false when there is none.
    bool clickButtonNamed(const std::string& name);

    // Whether this router is the one of its engine that routes (the newest).
    bool isRouting() const;

    void setHoverEnabled(bool enabled) { hoverEnabled_ = enabled; }
    // The object under the mouse, if any.
    GameObject* hovered() const { return hovered_.get(); }

  private:
    struct Track {
        ObjectHandle pressed;
        ViewTransform view;
        Vec2 start;
        Vec2 last;
        ComponentRef<Component> dragger;
        int layer = 0;
        bool dragging = false;
        bool dragChecked = false;
    };

    void began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch, bool canceled);
    void updateHover();
    PointerEvent eventFor(const Track& track, const Touch& touch) const;

    Engine& engine_;
    FrameHookId hook_;
    std::map<int, Track> tracks_;
    ObjectHandle hovered_;
    bool hoverEnabled_ = true;
};

}  // namespace engine

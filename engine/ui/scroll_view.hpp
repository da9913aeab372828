#pragma once
// A scroll view: a clipping panel whose content moves under a still window. Dragging moves the
// panel's object along the allowed axes (the Panel's clip rectangle stays fixed in the parent's
// space); springTo glides it to a local position and settles exactly there (strength 1000 or more
// snaps in one frame, 8 glides). After a drag, with restrictWithinPanel on, it springs back so that
// the content covers the window.
//
// Drags reach it from any click area below it that takes no drag itself (buttons, rows).

#include <functional>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };

class ScrollView : public Component, public PointerHandler {
  public:
    static constexpr float kRestrictStrength = 13.0f;

    // Adds the Panel when the object has none and fixes its clip in the parent's space.
    void awake() override;
    Panel& panel() const;

    ScrollMovement movement() const { return movement_; }
    void setMovement(ScrollMovement movement) { movement_ = movement; }
    // Off: the view moves only by springs and moveRelative (pages turned by arrows).
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool restrictWithinPanel() const { return restrict_; }
    void setRestrictWithinPanel(bool restrict) { restrict_ = restrict; }

    // Springs the panel's object to a local position (replacing a running spring or move of it).
    TweenHandle springTo(Vec3 localPosition, float strength);
    // Moves the content by a local-unit offset along the allowed axes at once.
    void moveRelative(Vec2 offset);
    bool isDragging() const { return dragging_; }

    // The box of every widget below the panel, in the panel's local units; empty without widgets.
    std::optional<LocalRect> contentBounds() const;
    // The offset (local units) that brings the content over the clip window; (0, 0) when it is.
    Vec2 restrictionOffset() const;
    // Springs back by restrictionOffset() (at once when instant); false when nothing had to move.
    bool restrictWithinBounds(bool instant);

    // Called when a drag of the view ends (after the spring back has started).
    void setOnDragFinished(std::function<void()> callback) { onDragFinished_ = std::move(callback); }

    bool wantsDrag(const PointerEvent& event) const override { return draggable_; }
    void onPointerDragStart(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerDragEnd(const PointerEvent& event, GameObject* surface) override;

  private:
    ScrollMovement movement_ = ScrollMovement::Horizontal;
    bool draggable_ = true;
    bool restrict_ = true;
    bool dragging_ = false;
    std::function<void()> onDragFinished_;
};

// Starts a spring of a panel (or any object) toward a local position: the scroll view's glide.
TweenHandle springPanel(GameObject& panel, Vec3 localPosition, float strength);

}  // namespace engine

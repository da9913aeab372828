#pragma once
// Drag and drop of UI items (cards in a grid). A drag of the item's object follows the pointer;
// the hooks below run in this order and may be overridden (call the base to keep its handling):
//   onDragDropStart()                 the drag begins; the item is drawn over its neighbours
//   onDragDropMove(worldDelta)        each frame it moves; the base moves the object
//   onDragDropRelease(surface)        the touch ends over `surface` (the top-most click area under
//                                     it, or null); the base puts the item into the DragDropContainer
//                                     at or above the surface, or back under the parent it came
//                                     from, keeping where it was dropped, lets that parent's Grid
//                                     reposition, then calls onDragDropEnd()
//   onDragDropEnd()                   the drag is over
// The callbacks set with setOn... run at the end of the base hooks.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/ui/drawable.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {

enum class DragRestriction { None, Horizontal, Vertical };

// A surface that takes dropped items as children (of its object, or of its reparent target).
class DragDropContainer : public Component {
  public:
    void setReparentTarget(ObjectHandle target) { target_ = std::move(target); }
    GameObject& reparentTarget() const;

  private:
    ObjectHandle target_;
};

class DragDropItem : public Component, public PointerHandler, public DrawScope {
  public:
    // Adds a click area to the object when it has none.
    void awake() override;

    // A horizontal item leaves drags that start mostly vertical to what lies below (a scroll view).
    void setRestriction(DragRestriction restriction) { restriction_ = restriction; }
    bool isDragging() const { return dragging_; }

    void setOnDragDropStart(std::function<void(DragDropItem&)> callback) { onStart_ = std::move(callback); }
    void setOnDragDropRelease(std::function<void(DragDropItem&, GameObject* surface)> callback) {
        onRelease_ = std::move(callback);
    }
    void setOnDragDropEnd(std::function<void(DragDropItem&)> callback) { onEnd_ = std::move(callback); }

    bool wantsDrag(const PointerEvent& event) const override;
    void onPointerDragStart(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerDragEnd(const PointerEvent& event, GameObject* surface) override;

    // While dragged, the item's subtree draws one render order above its band.
    void enterScope(DrawContext& context) const override;

  protected:
    virtual void onDragDropStart();
    virtual void onDragDropMove(Vec2 worldDelta);
    virtual void onDragDropRelease(GameObject* surface);
    virtual void onDragDropEnd();

  private:
    DragRestriction restriction_ = DragRestriction::None;
    bool dragging_ = false;
    ObjectHandle parentAtStart_;
    std::function<void(DragDropItem&)> onStart_;
    std::function<void(DragDropItem&, GameObject*)> onRelease_;
    std::function<void(DragDropItem&)> onEnd_;
};

}  // namespace engine

/*
 * Moves an object with the pointer and, on release, hangs it under the container it was dropped on
 * or back under its starting parent. The pointer events feed the onDragDrop steps;
 * onDragDropRelease ends by calling onDragDropEnd, which clears dragging_. Until then enterScope
 * raises the item's render order by one.
 */
#include "engine/ui/drag_drop_item.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/grid.hpp"

namespace engine {

GameObject& DragDropContainer::reparentTarget() const {
    GameObject* target = target_.get();
    return target != nullptr ? *target : gameObject();
}

void DragDropItem::awake() {
    if (gameObject().getComponent<ClickArea>() == nullptr) {
        gameObject().addComponent<ClickArea>();
    }
}

bool DragDropItem::wantsDrag(const PointerEvent& event) const {
    const float dx = std::fabs(event.totalDelta.x);
    const float dy = std::fabs(event.totalDelta.y);
    // Equal distances pass under either restriction; a move of (30, -20) passes Horizontal but not
    // Vertical.
    switch (restriction_) {
        case DragRestriction::None:
            return true;
        case DragRestriction::Horizontal:
            return dx >= dy;
        case DragRestriction::Vertical:
            return dy >= dx;
    }
    return true;
}

void DragDropItem::onPointerDragStart(const PointerEvent&) {
    dragging_ = true;
    GameObject* parent = gameObject().parent();
    parentAtStart_ = parent != nullptr ? parent->handle() : ObjectHandle();
    onDragDropStart();
}

void DragDropItem::onPointerDrag(const PointerEvent& event) {
    // Pixels become world units: at zoom 2, a delta of 10 moves the item 5. A zero zoom counts as
    // 1 to avoid dividing by zero.
    const float zoom = event.view.zoom != 0.0f ? event.view.zoom : 1.0f;
    onDragDropMove(event.delta * (1.0f / zoom));
}

void DragDropItem::onPointerDragEnd(const PointerEvent&, GameObject* surface) {
    onDragDropRelease(surface);
}

void DragDropItem::enterScope(DrawContext& context) const {
    if (dragging_) {
        context.renderOrder += 1;
    }
}

void DragDropItem::onDragDropStart() {
    if (onStart_) {
        onStart_(*this);
    }
}

void DragDropItem::onDragDropMove(Vec2 worldDelta) {
    Vec3 position = transform().position();
    position.x += worldDelta.x;
    position.y += worldDelta.y;
    transform().setPosition(position);
}

void DragDropItem::onDragDropRelease(GameObject* surface) {
    DragDropContainer* container =
        surface != nullptr ? surface->getComponentInParent<DragDropContainer>() : nullptr;
    GameObject* home = container != nullptr ? &container->reparentTarget() : parentAtStart_.get();
    // With no home the item stays under its present parent. A home inside the item's own subtree
    // is refused, since it would make a loop.
    if (home != nullptr && home != gameObject().parent() && !home->isDescendantOf(gameObject())) {
        gameObject().setParent(home, true);
    }
    if (GameObject* parent = gameObject().parent()) {
        // Runs even when the parent is unchanged, so an item dropped back is laid out again.
        if (Grid* grid = parent->getComponent<Grid>()) {
            grid->reposition();
        }
    }
    if (onRelease_) {
        onRelease_(*this, surface);
    }
    onDragDropEnd();
}

void DragDropItem::onDragDropEnd() {
    dragging_ = false;
    if (onEnd_) {
        onEnd_(*this);
    }
}

}  // namespace engine

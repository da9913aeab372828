#pragma once
// Drag and drop of a hero card on the briefing's heroes page: while a card is dragged the grid
// sorts its cards by their horizontal place; at the drop every shown card takes its place from
// the left as its order, the grid goes back to sorting by order, and the orders are stored.

#include "engine/ui/drag_drop_item.hpp"

class OnDragDropHero : public engine::DragDropItem {
  protected:
    void onDragDropStart() override;
    void onDragDropRelease(engine::GameObject* surface) override;
    void onDragDropEnd() override;
};

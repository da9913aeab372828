#pragma once
// A grid of hero cards (the briefing's heroes page, the battle's end popup) whose custom sorting
// orders the cards by their `order`, lowest first.

#include <vector>

#include "engine/ui/grid.hpp"

class HeroesGrid : public engine::Grid {
  public:
    // Sorts the grid's children in place by SortByOrder.
    static void Sort(std::vector<engine::GameObject*>& children);
    // The plain comparison of the two children's card orders (negative: a first).
    static int SortByOrder(engine::GameObject& a, engine::GameObject& b);

  protected:
    void awake() override;
};

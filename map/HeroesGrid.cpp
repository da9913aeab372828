/*
 * Gives the grid a comparison by card order: awake installs SortByOrder, and Sort applies the same
 * comparison to a plain list of children.
 */
#include "map/HeroesGrid.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "map/HeroSlide.hpp"

namespace {
int orderOf(engine::GameObject& card) {
    const HeroSlide* slide = card.getComponent<HeroSlide>();
    return slide != nullptr ? slide->order : 0;
}
}  // namespace

void HeroesGrid::awake() {
    setComparator(&HeroesGrid::SortByOrder);
}

int HeroesGrid::SortByOrder(engine::GameObject& a, engine::GameObject& b) {
    const int left = orderOf(a);
    const int right = orderOf(b);
    return left < right ? -1 : (left > right ? 1 : 0);
}

void HeroesGrid::Sort(std::vector<engine::GameObject*>& children) {
    // Equal orders keep their current sequence, and a child without a card counts as 0: orders 3,
    // 0, 1 become 0, 1, 3.
    std::stable_sort(children.begin(), children.end(),
                     [](engine::GameObject* a, engine::GameObject* b) { return SortByOrder(*a, *b) < 0; });
}

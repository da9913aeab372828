/*
 * Lays child objects out in rows or columns of equal cells. reposition() takes the filtered and
 * sorted list from childList(), works out the block's size, shifts it so the pivot falls on the
 * origin, and gives each child a local target. It runs at start, on a direct call, or in the next
 * update after a request.
 */
#include "engine/ui/grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

namespace {
constexpr float kSmoothStrength = 8.0f;
}

std::vector<GameObject*> Grid::childList() {
    std::vector<GameObject*> children;
    for (GameObject* child : gameObject().children()) {
        if (!hideInactive_ || child->activeSelf()) {
            children.push_back(child);
        }
    }
    // Stable sorts keep children with equal keys in their child order, so ties don't swap places
    // between layouts.
    switch (sorting_) {
        case GridSorting::None:
            break;
        case GridSorting::Alphabetic:
            std::stable_sort(children.begin(), children.end(),
                             [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
            break;
        case GridSorting::Horizontal:
            // The key is where a child is now, so an item dropped between two others takes its
            // place there at the next reposition.
            std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) {
                return a->transform().localPosition().x < b->transform().localPosition().x;
            });
            break;
        case GridSorting::Vertical:
            std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) {
                // Larger y comes first because y points up.
                return a->transform().localPosition().y > b->transform().localPosition().y;
            });
            break;
        case GridSorting::Custom:
            sortCustom(children);
            break;
    }
    return children;
}

void Grid::sortCustom(std::vector<GameObject*>& children) {
    if (!comparator_) {
        return;
    }
    std::stable_sort(children.begin(), children.end(),
                     [this](GameObject* a, GameObject* b) { return comparator_(*a, *b) < 0; });
}

void Grid::reposition() {
    // Cleared before the work, so a request made by the callback at the end survives until the
    // next update.
    repositionNow_ = false;
    const std::vector<GameObject*> children = childList();
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine_ > 0 ? maxPerLine_ : std::max(count, 1);
    // Division rounded up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. perLine is at
    // least 1 even for an empty grid, so it is safe as a divisor.
    const int lines = count == 0 ? 0 : (count + perLine - 1) / perLine;
    const int along = std::min(count, perLine);
    const bool horizontal = arrangement_ == GridArrangement::Horizontal;
    const int columns = horizontal ? along : lines;
    const int rows = horizontal ? lines : along;
    // Offset of the block so that the pivot's point of it lands on the origin.
    const CanvasPoint f = pivotFraction(pivot_);
    // The span runs between the centres of the outer cells, not their edges: 3 columns of 200 span
    // 400, and a pivot fraction of 0.5 puts them at -200, 0 and 200.
    const float spanX = std::max(0, columns - 1) * cellWidth_;
    const float spanY = std::max(0, rows - 1) * cellHeight_;
    const float offsetX = -f.x * spanX;
    const float offsetY = f.y * spanY;

    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        const int cell = i % perLine;
        const int column = horizontal ? cell : line;
        const int row = horizontal ? line : cell;
        GameObject* child = children[static_cast<std::size_t>(i)];
        const float z = child->transform().localPosition().z;
        const Vec3 target{offsetX + column * cellWidth_, offsetY - row * cellHeight_, z};
        // A grid that is inactive or disabled places its children at once, even when smooth
        // movement is on.
        if (animateSmoothly_ && isActiveAndEnabled()) {
            engine().tweens().spring(*child, target, kSmoothStrength);
        } else {
            child->transform().setLocalPosition(target);
        }
    }
    // In smooth mode the children may still be gliding when this runs. It is called for an empty
    // grid too.
    if (onReposition_) {
        onReposition_();
    }
}

void Grid::update(float) {
    if (repositionNow_) {
        reposition();
    }
}

}  // namespace engine

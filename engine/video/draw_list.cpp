/*
 * Collects draw commands and works out the order to draw them in. Each added entry gets a running
 * sequence number, which drawsBefore uses as the last tie-break after render order, depth and z.
 * Sorting happens on request and leaves the entries where they are.
 */
#include "engine/video/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

CanvasPoint pivotFraction(Pivot pivot) {
    const int i = static_cast<int>(pivot);
    // Relies on Pivot listing its values row by row, three to a row: Right is 5, so 5 % 3 = 2
    // gives x = 1 and 5 / 3 = 1 gives y = 0.5.
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

float Fill::clampedAmount() const {
    if (std::isnan(amount))
        return 0.0f;
    return std::clamp(amount, 0.0f, 1.0f);
}

SpriteDraw spriteFromLook(const SpriteLook& look, const Placement& placement) {
    SpriteDraw draw;
    draw.shape = shapeKindFromName(look.shape).value_or(ShapeKind::RoundRect);
    draw.color = look.color;
    draw.accent = look.accent;
    draw.caption = look.caption;
    draw.placement = placement;
    return draw;
}

bool drawsBefore(const DrawOrder& a, std::uint64_t sequenceA, const DrawOrder& b, std::uint64_t sequenceB) {
    if (a.renderOrder != b.renderOrder)
        return a.renderOrder < b.renderOrder;
    if (a.depth != b.depth)
        return a.depth < b.depth;
    // NaN compares false with everything, which would break the consistent ordering that std::sort
    // requires.
    const float za = std::isnan(a.z) ? 0.0f : a.z;
    const float zb = std::isnan(b.z) ? 0.0f : b.z;
    if (za != zb)
        return za > zb;
    return sequenceA < sequenceB;
}

void DrawList::add(const DrawOrder& order, DrawCommand command) {
    entries_.push_back(Entry{order, nextSequence_++, std::move(command)});
}

void DrawList::clear() {
    entries_.clear();
    nextSequence_ = 0;
}

std::vector<std::size_t> DrawList::drawingOrder() const {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, so no command with its strings is moved. std::sort may reorder equal
    // elements, but unique sequence numbers mean that no two entries compare equal.
    std::sort(order.begin(), order.end(), [this](std::size_t i, std::size_t j) {
        return drawsBefore(entries_[i].order, entries_[i].sequence, entries_[j].order, entries_[j].sequence);
    });
    return order;
}

}  // namespace engine

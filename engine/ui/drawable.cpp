/*
 * Turns world-space transforms into what the draw list needs: canvas positions, sizes, flips,
 * tints and clips. A DrawContext carries the inherited view, alpha and clip down the scene, and
 * place() and appearance() combine them with a component's own values. clipTo() only ever narrows
 * the visible area.
 */
#include "engine/ui/drawable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

CanvasPoint ViewTransform::toCanvas(Vec3 world) const {
    return uiToCanvas((world.x - center.x) * zoom, (world.y - center.y) * zoom);
}

Vec3 ViewTransform::toWorld(CanvasPoint canvas) const {
    const CanvasPoint ui = canvasToUi(canvas);
    // A zoom of 0 would divide by zero, so it is read as 1 here.
    const float safeZoom = zoom != 0.0f ? zoom : 1.0f;
    return {ui.x / safeZoom + center.x, ui.y / safeZoom + center.y, 0.0f};
}

ViewTransform DrawContext::viewForLayer(int layerNumber) const {
    if (views != nullptr) {
        if (auto it = views->find(layerNumber); it != views->end()) {
            return it->second;
        }
    }
    return ViewTransform{};
}

Placement DrawContext::place(const Transform& transform, float width, float height, Pivot pivot) const {
    const Vec3 scale = transform.lossyScale();
    Placement placement;
    placement.position = view.toCanvas(transform.position());
    // The size uses the scale's magnitude, because its sign goes into the flip flags below. A
    // width of 100 at scale -0.5 and zoom 2 gives 100 pixels, mirrored.
    placement.width = width * std::fabs(scale.x) * view.zoom;
    placement.height = height * std::fabs(scale.y) * view.zoom;
    placement.pivot = pivot;
    placement.rotationDegrees = transform.rotationZ();
    // A negative scale mirrors the box (a flipped character, a card turned over).
    placement.flipX = scale.x < 0.0f;
    placement.flipY = scale.y < 0.0f;
    return placement;
}

Appearance DrawContext::appearance(Rgba tint, float ownAlpha) const {
    Appearance look;
    look.tint = tint;
    look.alpha = std::clamp(alpha * ownAlpha, 0.0f, 1.0f);
    look.clip = clip;
    return look;
}

void DrawContext::clipTo(const CanvasRect& rect) {
    if (!clip) {
        clip = rect;
        return;
    }
    const float left = std::max(clip->x, rect.x);
    const float top = std::max(clip->y, rect.y);
    const float right = std::min(clip->x + clip->w, rect.x + rect.w);
    const float bottom = std::min(clip->y + clip->h, rect.y + rect.h);
    // Rectangles that don't meet leave a clip of zero size, not an absent one, which would mean no
    // clipping. Spans 0..100 and 150..200 give left 150, right 100 and so width 0.
    clip = CanvasRect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

const Material* drawMaterialOf(const GameObject& object) {
    for (const Component* component : object.getComponents<Component>()) {
        // MaterialSource is not derived from Component, so a cross-cast has to find it.
        if (const auto* source = dynamic_cast<const MaterialSource*>(component);
            source != nullptr && component->enabled()) {
            return &source->drawMaterial();
        }
    }
    return nullptr;
}

}  // namespace engine

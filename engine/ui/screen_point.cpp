/*
 * Maps the centre of an object's click area from local to world, canvas and then screen
 * coordinates, using the same context the draw walk would give the object.
 */
#include "engine/ui/screen_point.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/scene_drawer.hpp"

namespace engine {

std::optional<Vec2> screenPointOfClickArea(World& world, const GameObject& object) {
    const ClickArea* area = object.getComponent<ClickArea>();
    if (area == nullptr) {
        return std::nullopt;
    }
    const std::map<int, ViewTransform> views = collectCameraViews(world);
    // Only the view and the clip are needed here, so no manifest or renderer is passed.
    const std::optional<DrawContext> context =
        drawContextOf(object, rootDrawContext(views, nullptr, nullptr));
    if (!context) {
        return std::nullopt;
    }
    const LocalRect box = area->localBox();
    const Vec3 centre =
        object.transform().transformPoint({box.x + box.width * 0.5f, box.y + box.height * 0.5f, 0.0f});
    const CanvasPoint canvas = context->view.toCanvas(centre);
    // Only the centre is tested: an area partly in view gives no point when its centre is clipped
    // away.
    if (context->clip && !context->clip->contains(canvas)) {
        return std::nullopt;
    }
    return canvasToScreen(canvas);
}

}  // namespace engine

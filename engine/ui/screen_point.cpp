#include "engine/ui/screen_point.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/scene_drawer.hpp"

namespace engine {

std::optional<Vec2> screenPointOfClickArea(World& world, const GameObject& object) {
    const std::map<int, ViewTransform> views = collectCameraViews(world);
    const DrawContext root = rootDrawContext(views, nullptr, nullptr);
    std::optional<Vec2> found;
    visitDrawTree(world, root, [&](GameObject& visited, const DrawContext& context) {
        if (found || &visited != &object) {
            return;
        }
        const ClickArea* area = visited.getComponent<ClickArea>();
        if (area == nullptr) {
            return;
        }
        const LocalRect box = area->localBox();
        const Vec3 centre =
            visited.transform().transformPoint({box.x + box.width * 0.5f, box.y + box.height * 0.5f, 0.0f});
        const CanvasPoint canvas = context.view.toCanvas(centre);
        if (context.clip && !context.clip->contains(canvas)) {
            return;
        }
        found = canvasToScreen(canvas);
    });
    return found;
}

}  // namespace engine

#include "app/LayoutHelpers.hpp"

#include "engine/video/canvas.hpp"

namespace app::layout {

engine::GameObject& touchBlocker(engine::World& world, engine::GameObject& popup) {
    engine::GameObject& blocker = world.createObject("TouchBlocker", &popup);
    auto& area = blocker.addComponent<engine::ClickArea>();
    // Twice the canvas, so that a popup opening at a smaller scale still covers the screen.
    area.setBox({0.0f, 0.0f}, {2.0f * engine::kCanvasWidth, 2.0f * engine::kCanvasHeight});
    area.setDepth(-1000);
    return blocker;
}

}  // namespace app::layout

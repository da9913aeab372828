/*
 * Finds the camera that shows a layer and converts points between screen, world and object space
 * through its view. Lookups filter a static list of living cameras, kept by the constructor and
 * destructor. Points go from screen to canvas, through a ViewTransform to the world and then into
 * local space, or back in the reverse order.
 */
#include "engine/ui/camera.hpp"

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

std::vector<Camera*>& liveCameras() {
    // Never freed: a camera may end after static destruction has begun.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// The world's enabled cameras that a walk of active objects reaches, in lookup order.
std::vector<Camera*> shownCameras(World& world) {
    std::vector<Camera*> shown;
    for (Camera* camera : liveCameras()) {
        if (camera->attached() && !camera->isDestroyed() && camera->enabled() && &camera->world() == &world &&
            reachedByLookup(camera->gameObject())) {
            shown.push_back(camera);
        }
    }
    // The list is in creation order; callers take the first camera of a layer, so the sort decides
    // which one wins.
    sortInLookupOrder(shown);
    return shown;
}

}  // namespace

Camera::Camera() {
    liveCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(liveCameras(), this);
}

void Camera::setOrthographicSize(float halfHeight) {
    // zoom() divides by this size, and an infinite size would make the zoom 0, which halfExtents()
    // in turn divides by.
    if (std::isfinite(halfHeight) && halfHeight > 0.0f) {
        orthographicSize_ = halfHeight;
    }
}

ViewTransform Camera::view() const {
    return ViewTransform{transform().position().xy(), zoom()};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    return engine::screenToWorld(view(), screen);
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    return engine::worldToScreen(view(), world);
}

Vec3 Camera::screenToLocal(Vec2 screen, const Transform& target) const {
    Vec3 world = screenToWorld(screen);
    // A screen point has no depth, so it is placed at the target's world z before going into local
    // space.
    world.z = target.position().z;
    return target.inverseTransformPoint(world);
}

Vec2 Camera::halfExtents() const {
    // The half height comes out equal to orthographicSize: at size 320 the zoom is 640 / 320 = 2,
    // and 640 * 0.5 gives 320 world units.
    const float perUnit = 1.0f / zoom();
    return {kCanvasWidth * 0.5f * perUnit, kCanvasHeight * 0.5f * perUnit};
}

Camera* Camera::forLayer(World& world, int layer) {
    for (Camera* camera : shownCameras(world)) {
        if (camera->layer() == layer) {
            return camera;
        }
    }
    return nullptr;
}

void DrawLayer::enterScope(DrawContext& context) const {
    context.layer = layer_;
    context.view = context.viewForLayer(layer_);
}

std::map<int, ViewTransform> collectCameraViews(World& world) {
    std::map<int, ViewTransform> views;
    for (const Camera* camera : shownCameras(world)) {
        // try_emplace keeps the first camera of each layer, the same one forLayer() returns.
        views.try_emplace(camera->layer(), camera->view());
    }
    return views;
}

ViewTransform viewOfLayer(World& world, int layer) {
    Camera* camera = Camera::forLayer(world, layer);
    return camera != nullptr ? camera->view() : ViewTransform{};
}

ViewTransform viewOf(GameObject& object) {
    const DrawLayer* layer = object.getComponentInParent<DrawLayer>(Inactive::Include);
    // A disabled nearest DrawLayer means layer 0; layers further up are not tried.
    return viewOfLayer(object.world(), layer != nullptr && layer->enabled() ? layer->layer() : 0);
}

Vec3 screenToLocal(GameObject& target, Vec2 screen) {
    Vec3 world = screenToWorld(viewOf(target), screen);
    world.z = target.transform().position().z;
    return target.transform().inverseTransformPoint(world);
}

Vec2 localToScreen(GameObject& target, Vec3 local) {
    return worldToScreen(viewOf(target), target.transform().transformPoint(local));
}

CanvasPoint screenToCanvas(Vec2 screen) {
    // Flips between y up and y down; the same formula serves both ways. On a canvas 1280 high,
    // screen y 100 is canvas y 1180.
    return {screen.x, static_cast<float>(kCanvasHeight) - screen.y};
}

Vec2 canvasToScreen(CanvasPoint canvas) {
    return {canvas.x, static_cast<float>(kCanvasHeight) - canvas.y};
}

Vec3 screenToWorld(const ViewTransform& view, Vec2 screen) {
    return view.toWorld(screenToCanvas(screen));
}

Vec2 worldToScreen(const ViewTransform& view, Vec3 world) {
    return canvasToScreen(view.toCanvas(world));
}

}  // namespace engine

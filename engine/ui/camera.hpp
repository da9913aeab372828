#pragma once
// Cameras: how a layer of the scene maps onto the canvas, and conversions between screen points
// (canvas pixels, origin bottom-left, y up: the input's touch positions), world points and the
// local space of an object.
//
// A camera shows the draw layer of its number (0, the UI layer, unless set). The world point at its
// object's world position lands on the canvas centre; orthographicSize is half the view's height in
// world units (640: one unit per canvas pixel). Objects under a DrawLayer component are drawn (and
// hit by clicks) through the camera of that layer; all others through the layer-0 camera, or
// through the identity view when there is none.

#include <map>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class World;

inline constexpr float kFullViewHalfHeight = kCanvasHeight * 0.5f;

class Camera : public Component {
  public:
    // Every camera is listed while it lives, so that finding a layer's camera walks no scene.
    Camera();
    ~Camera() override;

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    float orthographicSize() const { return orthographicSize_; }
    // Sizes at or below 0 (or NaN) are refused and keep the previous size.
    void setOrthographicSize(float halfHeight);
    // Canvas pixels per world unit.
    float zoom() const { return kFullViewHalfHeight / orthographicSize_; }

    ViewTransform view() const;
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // A screen point in the local space of `target` (drag handles, drop positions).
    Vec3 screenToLocal(Vec2 screen, const Transform& target) const;
    // The world rectangle the camera shows: its half width and half height in world units.
    Vec2 halfExtents() const;

    // The first active, enabled camera of the layer in lookup order, or nullptr.
    static Camera* forLayer(World& world, int layer);
    // The UI layer's camera (layer 0).
    static Camera* main(World& world) { return forLayer(world, 0); }

  private:
    int layer_ = 0;
    float orthographicSize_ = kFullViewHalfHeight;
};

// Puts its subtree on a draw layer: drawn and hit through that layer's camera.
class DrawLayer : public Component, public DrawScope {
  public:
    explicit DrawLayer(int layer = 1) : layer_(layer) {}
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void enterScope(DrawContext& context) const override;

  private:
    int layer_;
};

// The view an object is drawn and hit through: the camera of its nearest DrawLayer ancestor's layer,
// else of layer 0; the identity view when that layer has no camera.
ViewTransform viewOf(GameObject& object);
// A screen point in the local space of `target`, through the target's own view (board hit tests).
Vec3 screenToLocal(GameObject& target, Vec2 screen);
// A local point of `target` on the screen.
Vec2 localToScreen(GameObject& target, Vec3 local);

// Views of every layer that has a camera, by layer.
std::map<int, ViewTransform> collectCameraViews(World& world);

// Conversions through the view of a layer (identity when it has no camera).
ViewTransform viewOfLayer(World& world, int layer);
Vec3 screenToWorld(const ViewTransform& view, Vec2 screen);
Vec2 worldToScreen(const ViewTransform& view, Vec3 world);
CanvasPoint screenToCanvas(Vec2 screen);
Vec2 canvasToScreen(CanvasPoint canvas);

}  // namespace engine

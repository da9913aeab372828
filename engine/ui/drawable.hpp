#pragma once
// How components draw. Each frame the scene drawer (scene_drawer.hpp) walks the loaded scene from
// its roots, depth-first with a parent before its children, and skips inactive objects with their
// subtrees. At each object it first lets the object's enabled DrawScope components adjust the
// context (alpha of a fading panel, clip rectangle of a scroll view, the camera of a draw layer),
// then asks its enabled Drawable components to add their entries, then goes on to the children with
// the adjusted context. The draw list then orders the entries by its one rule (draw_list.hpp).
//
// World units: UI space. One unit is one canvas pixel when seen through a camera of full size; the
// origin is the canvas centre, x to the right, y up (canvas.hpp). A Camera (camera.hpp) maps world
// to canvas by its position (the world point at the canvas centre) and its zoom.

#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset_manifest.hpp"
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/video/canvas.hpp"
#include "engine/video/draw_list.hpp"

namespace engine {

class GameObject;
class Material;
class PictureTextures;
class Renderer;
class Transform;

// World -> canvas mapping of one camera: no rotation, uniform zoom.
struct ViewTransform {
    Vec2 center;        // world point shown at the canvas centre
    float zoom = 1.0f;  // canvas pixels per world unit

    CanvasPoint toCanvas(Vec3 world) const;
    // The world point (z 0) under a canvas point.
    Vec3 toWorld(CanvasPoint canvas) const;
    bool operator==(const ViewTransform&) const = default;
};

// Everything a Drawable needs to place and colour its entries.
struct DrawContext {
    ViewTransform view;
    // The product of the alpha of every enclosing alpha scope (widgets and panels): children fade
    // with their ancestors.
    float alpha = 1.0f;
    // The canvas rectangle of the enclosing clipping panel(s), intersected.
    std::optional<CanvasRect> clip;
    // The render-order band of widgets in this subtree (a popup panel lifts its subtree above the
    // battle's effects); components with an order of their own (actors 3001, effects) ignore it.
    int renderOrder = kDefaultRenderOrder;
    // The draw layer of the subtree (0: the UI layer); see DrawLayer in camera.hpp.
    int layer = 0;
    // Camera views by layer, as found at the start of the frame; a layer without a camera is drawn
    // through the identity view.
    const std::map<int, ViewTransform>* views = nullptr;
    // Looks of sprite and picture names; may be null (fallback looks are used).
    const AssetManifest* manifest = nullptr;
    // For text measuring and run-time texture sizes; null when collecting without a renderer.
    Renderer* renderer = nullptr;
    // Textures of run-time pictures (texture widgets); null when collecting without a renderer.
    PictureTextures* pictures = nullptr;

    ViewTransform viewForLayer(int layerNumber) const;
    CanvasPoint toCanvas(Vec3 world) const { return view.toCanvas(world); }
    // A box of width x height local units on the object's transform: its pivot on the object's
    // origin, sized by the object's world scale and the zoom, turned by its world rotation.
    Placement place(const Transform& transform, float width, float height, Pivot pivot) const;
    // Tint, this context's alpha times ownAlpha, and the clip.
    Appearance appearance(Rgba tint, float ownAlpha = 1.0f) const;
    // Intersects the clip with a further canvas rectangle.
    void clipTo(const CanvasRect& rect);
};

// A component that draws. Implement it next to Component (or derive from DrawableComponent).
// collectDraw is called once per frame while the component is enabled and its object is active; it
// adds zero or more entries and must not change the scene.
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual void collectDraw(DrawList& list, const DrawContext& context) const = 0;
};

// A component that changes how its own object and its subtree are drawn (alpha, clip, camera,
// render-order band). Called while the component is enabled, before the object's Drawables.
class DrawScope {
  public:
    virtual ~DrawScope() = default;
    virtual void enterScope(DrawContext& context) const = 0;
};

// A component that lends its object's widgets a material (MaterialComponent): sprites take its tint,
// its render order when one was set, and show its texture offset.
class MaterialSource {
  public:
    virtual ~MaterialSource() = default;
    virtual const Material& drawMaterial() const = 0;
};

// The material of the object's first enabled MaterialSource, or nullptr.
const Material* drawMaterialOf(const GameObject& object);

// Convenience base for components that only draw.
class DrawableComponent : public Component, public Drawable {};

}  // namespace engine

#pragma once
// Draws the loaded scene each frame: in the Draw phase it gathers the entries of every active,
// enabled Drawable (drawable.hpp for the walk and its contexts) into a DrawList and renders it.

#include <functional>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/ui/drawable.hpp"
#include "engine/ui/picture_textures.hpp"

namespace engine {

// Walks the scene in drawing order with the context of each object (its DrawScopes applied).
// Objects created or destroyed by the visitor are seen (or not) as GameObject::visitSubtree says.
using DrawVisitor = std::function<void(GameObject& object, const DrawContext& context)>;
void visitDrawTree(World& world, const DrawContext& rootContext, const DrawVisitor& visit);

// The context the walk above gives `object` (its ancestors' scopes and its own applied), found up
// its parent chain; none when the walk does not reach it (it or an ancestor inactive or destroyed).
std::optional<DrawContext> drawContextOf(const GameObject& object, const DrawContext& rootContext);

// The context at the scene's roots: the layer-0 view, full alpha, no clip. `views` must outlive
// the walk.
DrawContext rootDrawContext(const std::map<int, ViewTransform>& views, const AssetManifest* manifest,
                            Renderer* renderer, PictureTextures* pictures = nullptr);

// Adds the entries of every Drawable of the scene to `list`.
void collectSceneDraws(World& world, DrawList& list, const AssetManifest* manifest, Renderer* renderer,
                       PictureTextures* pictures = nullptr);

class SceneDrawer {
  public:
    // Installs the Draw hook on `engine`. renderer may be null: the frame is then collected (see
    // lastFrame) but not rendered. The manifest and renderer must outlive the drawer; the drawer
    // must be destroyed before the engine. Without a manifest the engine's (widget_assets.hpp) is used.
    SceneDrawer(Engine& engine, Renderer* renderer, const AssetManifest* manifest);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void setClearColor(Rgba color) { clearColor_ = color; }
    // Textures made on the previous renderer are freed first.
    void setRenderer(Renderer* renderer);
    // The entries of the last frame drawn.
    const DrawList& lastFrame() const { return list_; }
    // Textures currently made for run-time pictures.
    std::size_t pictureTextureCount() const { return pictures_.size(); }
    // Collects and renders at once (outside a frame, e.g. before a screenshot).
    void drawNow();
    // Whether the Draw phase of every frame draws (the default). A headless run that writes no
    // picture turns it off and calls drawNow only for the frames it writes; nothing of the game
    // depends on drawing having run.
    void setDrawsEachFrame(bool draws) { drawsEachFrame_ = draws; }
    bool drawsEachFrame() const { return drawsEachFrame_; }

  private:
    Engine& engine_;
    Renderer* renderer_;
    const AssetManifest* manifest_;
    FrameHookId hook_;
    DrawList list_;
    PictureTextures pictures_;
    Rgba clearColor_{0, 0, 0, 255};
    bool drawsEachFrame_ = true;
};

}  // namespace engine

/*
 * Turns the object tree into a list of draw entries and hands it to the renderer. A walk from the
 * roots gives each object a context built from its parent's, and the enabled drawables add their
 * entries with it. SceneDrawer runs this from a Draw hook or on demand, and owns the run-time
 * picture textures, which must be released on the renderer that made them.
 */
#include "engine/ui/scene_drawer.hpp"

#include "engine/ui/camera.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/video/renderer.hpp"

namespace engine {

namespace {

// The object's enabled draw scopes applied to its parent's context.
void enterScopesOf(const GameObject& object, DrawContext& context) {
    const std::vector<Component*> components = object.getComponents<Component>();
    for (Component* component : components) {
        if (!component->enabled()) {
            continue;
        }
        if (const auto* scope = dynamic_cast<const DrawScope*>(component)) {
            scope->enterScope(context);
        }
    }
}

// Parents are visited before their children, and a skipped object hides its whole subtree. Each
// object works on its own copy of the context, so its scopes reach its descendants but not its
// siblings.
void visitObject(GameObject& object, const DrawContext& parentContext, const DrawVisitor& visit) {
    if (object.isDestroyed() || !object.activeSelf()) {
        return;
    }
    DrawContext context = parentContext;
    enterScopesOf(object, context);
    visit(object, context);
    for (GameObject* child : object.children()) {
        visitObject(*child, context, visit);
    }
}

}  // namespace

void visitDrawTree(World& world, const DrawContext& rootContext, const DrawVisitor& visit) {
    for (GameObject* root : world.roots()) {
        visitObject(*root, rootContext, visit);
    }
}

// Climbs from the object to its root, then applies the scopes in reverse, root first, because each
// scope builds on the context its ancestors left. The skip test must match the one in visitObject,
// or the two would disagree on what is drawn.
std::optional<DrawContext> drawContextOf(const GameObject& object, const DrawContext& rootContext) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->isDestroyed() || !at->activeSelf()) {
            return std::nullopt;
        }
        chain.push_back(at);
    }
    DrawContext context = rootContext;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        enterScopesOf(**at, context);
    }
    return context;
}

DrawContext rootDrawContext(const std::map<int, ViewTransform>& views, const AssetManifest* manifest,
                            Renderer* renderer, PictureTextures* pictures) {
    DrawContext context;
    // Only the address is kept, which is why the map has to outlive the context.
    context.views = &views;
    context.view = context.viewForLayer(0);
    context.manifest = manifest;
    context.renderer = renderer;
    context.pictures = pictures;
    return context;
}

void collectSceneDraws(World& world, DrawList& list, const AssetManifest* manifest, Renderer* renderer,
                       PictureTextures* pictures) {
    // Collected once per call, so the whole walk sees the same camera views.
    const std::map<int, ViewTransform> views = collectCameraViews(world);
    const DrawContext root = rootDrawContext(
        views, manifest != nullptr ? manifest : manifestFor(world.engine()), renderer, pictures);
    visitDrawTree(world, root, [&](GameObject& object, const DrawContext& context) {
        for (Component* component : object.getComponents<Component>()) {
            if (!component->enabled()) {
                continue;
            }
            if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
                drawable->collectDraw(list, context);
            }
        }
    });
}

SceneDrawer::SceneDrawer(Engine& engine, Renderer* renderer, const AssetManifest* manifest)
    : engine_(engine), renderer_(renderer), manifest_(manifest) {
    // The hook captures this, so the drawer must stay at one address and take the hook out before
    // it dies.
    hook_ = engine_.hooks().add(FramePhase::Draw, [this](Engine&, float) {
        if (drawsEachFrame_) {
            drawNow();
        }
    });
}

SceneDrawer::~SceneDrawer() {
    // The hook goes first, so no frame can call into a drawer that is being torn down; the
    // textures follow while the renderer still exists.
    engine_.hooks().remove(hook_);
    if (renderer_ != nullptr) {
        pictures_.releaseAll(*renderer_);
    }
}

void SceneDrawer::setRenderer(Renderer* renderer) {
    if (renderer_ != nullptr) {
        pictures_.releaseAll(*renderer_);
    }
    renderer_ = renderer;
}

void SceneDrawer::drawNow() {
    // Cleared here rather than after rendering, so lastFrame keeps its entries until the next
    // draw.
    list_.clear();
    collectSceneDraws(engine_.world(), list_, manifest_, renderer_, &pictures_);
    if (renderer_ != nullptr) {
        renderer_->renderFrame(list_, clearColor_);
        // Textures of dropped pictures are freed even when no new picture is made, and only after
        // the list has been rendered.
        pictures_.releaseUnused(*renderer_);
    }
}

}  // namespace engine

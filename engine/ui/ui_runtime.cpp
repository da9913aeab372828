/*
 * Joins the scene drawer, pointer router and SDL input to one engine for as long as the object
 * lives; the constructor installs the widget manifest and an input hook, and the destructor takes
 * both back.
 */
#include "engine/ui/ui_runtime.hpp"

#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/video/renderer.hpp"

namespace engine {

UiRuntime::UiRuntime(Engine& engine, Renderer* renderer, const AssetManifest* manifest,
                     UiRuntimeOptions options)
    : engine_(engine),
      manifest_(manifest),
      drawer_(engine, renderer, manifest),
      router_(engine),
      input_(engine.input()) {
    setWidgetManifest(manifest);
    drawer_.setClearColor(options.clearColor);
    input_.setStandInsAllowed([&engine] { return hasActiveDraggableCamera(engine.world()); });
    inputHook_ = input_.install(
        engine, [renderer] { return renderer != nullptr ? renderer->mapping() : CanvasMapping(); },
        options.pollSdlEvents);
}

UiRuntime::~UiRuntime() {
    engine_.hooks().remove(inputHook_);
    // Clears the manifest only while it is still the one this runtime installed, so a manifest set
    // later by other code stays in place.
    if (widgetManifest() == manifest_) {
        setWidgetManifest(nullptr);
    }
}

}  // namespace engine

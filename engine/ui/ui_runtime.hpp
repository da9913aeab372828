#pragma once
// Everything the widget layer needs to run in an application, in one place: the scene drawer, the
// pointer router and the SDL input translation, joined to one engine.
//
//   UiRuntime ui(engine, renderer.get(), &manifest, {.pollSdlEvents = hasWindow});
//
// The runtime must be destroyed before the engine; the renderer and manifest must outlive it.

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/ui/ui_input_router.hpp"

namespace engine {

struct UiRuntimeOptions {
    // Poll SDL's event queue each frame (a window exists); headless runs leave it off.
    bool pollSdlEvents = false;
    Rgba clearColor{0, 0, 0, 255};
};

class UiRuntime {
  public:
    // Installs the manifest for widgets (when the engine has no manifest service), the drawer (renderer may
    // be null: collect only), the router and the SDL input hook. The wheel plays stand-in fingers only while
    // a draggable camera is active (the map), so that it never touches the battle board.
    UiRuntime(Engine& engine, Renderer* renderer, const AssetManifest* manifest,
              UiRuntimeOptions options = {});
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    SceneDrawer& drawer() { return drawer_; }
    PointerRouter& router() { return router_; }
    SdlInput& input() { return input_; }

  private:
    Engine& engine_;
    const AssetManifest* manifest_;
    SceneDrawer drawer_;
    PointerRouter router_;
    SdlInput input_;
    FrameHookId inputHook_;
};

}  // namespace engine

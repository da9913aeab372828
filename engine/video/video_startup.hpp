#pragma once
// Chooses the video backend at start-up: a window where a real display exists, otherwise the
// headless renderer, with a notice that says why, so that a run without a screen still does
// something a person can see (a screenshot).

#include <memory>
#include <string>

#include "engine/video/headless_renderer.hpp"
#include "engine/video/window_renderer.hpp"

namespace engine {

struct VideoStart {
    std::unique_ptr<Renderer> renderer;  // null only if not even the headless renderer could be made
    WindowRenderer* window = nullptr;    // the same object when a window opened; else null
    std::string notice;                  // for the player: why there is no window; empty otherwise
};

// headless: no window is wanted (tests, --headless). Otherwise a window opens when SDL's driver
// shows real windows; on "dummy" or "offscreen" drivers, or when opening fails, the run is headless.
VideoStart startVideo(bool headless, const WindowOptions& options);

}  // namespace engine

#include "engine/video/video_startup.hpp"

namespace engine {

VideoStart startVideo(bool headless, const WindowOptions& options) {
    VideoStart start;
    if (!headless) {
        std::string error;
        std::unique_ptr<WindowRenderer> window = WindowRenderer::open(options, &error);
        if (window && WindowRenderer::videoDriverShowsWindows()) {
            start.window = window.get();
            start.renderer = std::move(window);
            return start;
        }
        // A window on a driver that shows nothing is no use to a person; close it again.
        start.notice = window ? "No display found (the video driver shows no windows): running headless."
                              : "No display found (" + error + "): running headless.";
    }
    std::string error;
    start.renderer = HeadlessRenderer::create(kCanvasWidth, kCanvasHeight, &error);
    if (!start.renderer)
        start.notice += (start.notice.empty() ? "" : " ") + std::string("No renderer: ") + error;
    return start;
}

}  // namespace engine

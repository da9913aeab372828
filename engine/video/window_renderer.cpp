/*
 * Opens an SDL window, gives it a renderer and hands both to one owning object, so that a single
 * destructor undoes everything. Opening runs in a fixed order: the video subsystem, the window, a
 * renderer, then the canvas. A failure before the object exists is undone by hand, and a later one
 * by the destructor. The test of the video driver depends on the subsystem that opening started.
 */
#include "engine/video/window_renderer.hpp"

#include <SDL.h>

#include <cstring>

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::open(const WindowOptions& options, std::string* error) {
    // SDL counts starts of a subsystem, so each successful start here needs one matching quit,
    // either on a failure path below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), SDL_WINDOW_RESIZABLE);
    if (!window) {
        if (error)
            *error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kCanvasWidth / 8, kCanvasHeight / 8);

    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;
    if (options.allowAccelerated) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync)
            flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window, -1, flags);
        accelerated = renderer != nullptr;
    }
    // Reached when acceleration was not allowed or could not be created; accelerated is still
    // false then, so the name built below says software.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error)
            *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string name = std::string(accelerated ? "window/accelerated (" : "window/software (") +
                             (info.name ? info.name : "?") + ")";
    // From here the object owns the window and the renderer, so no later path may destroy them by
    // hand.
    std::unique_ptr<WindowRenderer> self(new WindowRenderer(renderer, window, accelerated, name));
    if (!self->initCanvas(error))
        return nullptr;  // the destructor closes what was opened
    return self;
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer, SDL_Window* window, bool accelerated, std::string name)
    : Renderer(renderer, std::move(name)), window_(window), accelerated_(accelerated) {}

WindowRenderer::~WindowRenderer() {
    // The base destructor would run only after this body, when the window is already gone, hence
    // the explicit call.
    shutdown();  // textures and the renderer before the window they belong to
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t WindowRenderer::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

bool WindowRenderer::videoDriverShowsWindows() {
    // SDL gives null while no video driver is started, so ask while a window from open() is still
    // alive. "evdev" counts as showing nothing too.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

}  // namespace engine

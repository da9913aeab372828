#pragma once
// Draws frames into a resizable SDL window: an accelerated renderer where the system has one,
// SDL's software renderer otherwise. The canvas keeps its shape; the window's spare room is
// letterboxed.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/video/renderer.hpp"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Puzzle Defence";
    int width = 450;  // a 9:16 window that fits most desktop screens
    int height = 800;
    bool allowAccelerated = true;
    bool vsync = true;
};

class WindowRenderer : public Renderer {
  public:
    // Opens the window; null (and the reason in error) when there is no display to open it on.
    static std::unique_ptr<WindowRenderer> open(const WindowOptions& options, std::string* error = nullptr);
    // Closes the window and releases the video subsystem that open() started.
    ~WindowRenderer() override;

    SDL_Window* window() const { return window_; }
    // The id that SDL's window events carry.
    std::uint32_t windowId() const;
    bool isAccelerated() const { return accelerated_; }

    // True when SDL's current video driver shows real windows (not "dummy" or "offscreen").
    static bool videoDriverShowsWindows();

  private:
    WindowRenderer(SDL_Renderer* renderer, SDL_Window* window, bool accelerated, std::string name);
    SDL_Window* window_;
    bool accelerated_;
};

}  // namespace engine

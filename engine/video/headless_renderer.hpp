#pragma once
// Draws frames into an off-screen surface with SDL's software renderer. Needs no display and no
// video driver: tests, --headless runs and screenshots on machines without a screen.

#include <memory>
#include <string>

#include "engine/video/renderer.hpp"

struct SDL_Surface;

namespace engine {

class HeadlessRenderer : public Renderer {
  public:
    // The output surface is outputWidth x outputHeight (by default the canvas size: no letterbox).
    // Null (and a message in error) when the surface or the renderer cannot be made.
    static std::unique_ptr<HeadlessRenderer> create(int outputWidth = kCanvasWidth,
                                                    int outputHeight = kCanvasHeight,
                                                    std::string* error = nullptr);
    ~HeadlessRenderer() override;

  private:
    HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Surface* surface_;
};

}  // namespace engine

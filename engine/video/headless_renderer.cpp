/*
 * Builds a renderer whose output is a memory surface. The surface must exist before the SDL
 * renderer and outlive it, so create makes them in that order and the destructor releases them in
 * the reverse one.
 */
#include "engine/video/headless_renderer.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create(int outputWidth, int outputHeight,
                                                           std::string* error) {
    outputWidth = std::clamp(outputWidth, 1, 8192);
    outputHeight = std::clamp(outputHeight, 1, 8192);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error)
            *error = std::string("cannot create the off-screen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error)
            *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // No object owns the surface yet, so it is freed by hand here. Once self exists, its
        // destructor releases both, also when initCanvas fails.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<HeadlessRenderer> self(new HeadlessRenderer(renderer, surface));
    if (!self->initCanvas(error))
        return nullptr;
    return self;
}

HeadlessRenderer::HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : Renderer(renderer, "headless/software"), surface_(surface) {}

HeadlessRenderer::~HeadlessRenderer() {
    shutdown();  // the renderer draws into the surface, so it goes first
    SDL_FreeSurface(surface_);
}

}  // namespace engine

#pragma once
// The canvas-sized headless renderer the drawing benchmarks share; a run without one is pointless,
// so failing to make it ends the run with the reason.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/video/headless_renderer.hpp"

namespace bench {

inline std::unique_ptr<engine::HeadlessRenderer> makeHeadlessRenderer() {
    std::string error;
    auto renderer = engine::HeadlessRenderer::create(engine::kCanvasWidth, engine::kCanvasHeight, &error);
    if (renderer == nullptr) {
        std::fprintf(stderr, "headless renderer: %s\n", error.c_str());
        std::abort();
    }
    return renderer;
}

}  // namespace bench

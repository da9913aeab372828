#pragma once
// The triangles that show the filled part of a placed box, with texture coordinates. Pure maths,
// shared by every textured draw (sprites, pictures, run-time textures).

#include <vector>

#include "engine/video/canvas.hpp"
#include "engine/video/draw_list.hpp"

namespace engine {

struct FillVertex {
    CanvasPoint position;  // canvas pixels
    float u = 0.0f;        // texture coordinates, 0..1, v downwards
    float v = 0.0f;
};

// Three vertices per triangle; empty when nothing shows (fill 0 or NaN, or an empty box).
std::vector<FillVertex> fillTriangles(const Placement& placement, const Fill& fill);

// The canvas position of a point given in texture coordinates of the placed box.
CanvasPoint placeBoxPoint(const Placement& placement, float u, float v);

}  // namespace engine

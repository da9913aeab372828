/*
 * Turns a placed box and its fill into a plain list of triangles. The filled part is worked out in
 * texture coordinates, as one rectangle or as a fan about the centre, and placeBoxPoint then maps
 * each corner to the canvas through flip, pivot and rotation. Since vertices keep their unflipped
 * texture coordinates, a flipped box shows both its picture and its fill mirrored. No state is
 * kept between calls.
 */
#include "engine/video/fill_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

void pushQuad(std::vector<FillVertex>& out, const Placement& p, float u0, float v0, float u1, float v1) {
    const FillVertex a{placeBoxPoint(p, u0, v0), u0, v0};
    const FillVertex b{placeBoxPoint(p, u1, v0), u1, v0};
    const FillVertex c{placeBoxPoint(p, u1, v1), u1, v1};
    const FillVertex d{placeBoxPoint(p, u0, v1), u0, v1};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point where the ray from the box centre at a clockwise angle from 12 o'clock leaves the box,
// in texture coordinates.
void radialEdgePoint(float angle, float& u, float& v) {
    // Angle 0 gives (0, -1), which is up because v grows downwards.
    const float dx = std::sin(angle);
    const float dy = -std::cos(angle);
    // Scales the longer component to half the box; at 45 degrees both reach it, giving the corner
    // (1, 0). That component is at least about 0.7, so this never divides by zero.
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    u = 0.5f + dx * t;
    v = 0.5f + dy * t;
}

}  // namespace

CanvasPoint placeBoxPoint(const Placement& p, float u, float v) {
    if (p.flipX)
        u = 1.0f - u;
    if (p.flipY)
        v = 1.0f - v;
    const CanvasPoint pivot = pivotFraction(p.pivot);
    const float lx = (u - pivot.x) * p.width;
    const float ly = (v - pivot.y) * p.height;
    if (p.rotationDegrees == 0.0f)
        return {p.position.x + lx, p.position.y + ly};
    // Anticlockwise on screen; the canvas y axis points down.
    const float rad = p.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    // With 90 degrees, lx = 10 and ly = 0 the result is y - 10: a point right of the pivot moves
    // up.
    return {p.position.x + lx * c + ly * s, p.position.y - lx * s + ly * c};
}

std::vector<FillVertex> fillTriangles(const Placement& placement, const Fill& fill) {
    std::vector<FillVertex> out;
    const float amount = fill.clampedAmount();
    if (amount <= 0.0f || !(placement.width > 0.0f) || !(placement.height > 0.0f))
        return out;
    if (amount >= 1.0f) {
        pushQuad(out, placement, 0.0f, 0.0f, 1.0f, 1.0f);
        return out;
    }
    switch (fill.direction) {
        case FillDirection::Horizontal:
            if (fill.inverted) {
                pushQuad(out, placement, 1.0f - amount, 0.0f, 1.0f, 1.0f);
            } else {
                pushQuad(out, placement, 0.0f, 0.0f, amount, 1.0f);
            }
            break;
        case FillDirection::Vertical:
            if (fill.inverted) {
                pushQuad(out, placement, 0.0f, 0.0f, 1.0f, amount);
            } else {
                // An amount of 0.25 keeps v from 0.75 to 1, the bottom quarter.
                pushQuad(out, placement, 0.0f, 1.0f - amount, 1.0f, 1.0f);
            }
            break;
        case FillDirection::Radial: {
            constexpr float pi = std::numbers::pi_v<float>;
            const float sweep = amount * 2.0f * pi;
            const float sign = fill.inverted ? -1.0f : 1.0f;
            // Sweep angles: the start, every box corner passed on the way, the end.
            std::vector<float> angles{0.0f};
            // The outline between two angles is straight, so a corner without its own vertex would
            // be cut off. An amount of 0.5 gives 0, 45, 135 and 180 degrees: three triangles.
            for (float corner = pi / 4.0f; corner < sweep; corner += pi / 2.0f) angles.push_back(corner);
            angles.push_back(sweep);
            const FillVertex centre{placeBoxPoint(placement, 0.5f, 0.5f), 0.5f, 0.5f};
            for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
                float u0, v0, u1, v1;
                radialEdgePoint(sign * angles[i], u0, v0);
                radialEdgePoint(sign * angles[i + 1], u1, v1);
                out.push_back(centre);
                out.push_back({placeBoxPoint(placement, u0, v0), u0, v0});
                out.push_back({placeBoxPoint(placement, u1, v1), u1, v1});
            }
            break;
        }
    }
    return out;
}

}  // namespace engine

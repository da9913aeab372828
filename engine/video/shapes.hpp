#pragma once
// Placeholder shapes that stand in for the game's pictures. Each is drawn filled with its colour
// (lighter at the top, darker at the bottom), an outline in the accent colour, a soft gloss, and
// anti-aliased edges, into a picture of the requested size.

#include <optional>
#include <string_view>

#include "engine/assets/asset_manifest.hpp"
#include "engine/video/image.hpp"

namespace engine {

enum class ShapeKind {
    Rect,
    RoundRect,
    Circle,
    Ring,
    Diamond,
    Triangle,
    Hexagon,
    Star,
    Heart,
    Cross,
    Drop,
    Shield,
    Bar,
    Arrow,
    Icon,
};

// The manifest's shape names ("rect", "roundrect", ...); empty for an unknown name.
std::optional<ShapeKind> shapeKindFromName(std::string_view name);
std::string_view shapeKindName(ShapeKind kind);

// Builds the shape into a width x height picture (each side clamped to 1..kMaxShapeSide).
// Pixels outside the shape are fully transparent.
inline constexpr int kMaxShapeSide = 2048;
RgbaImage rasterizeShape(ShapeKind kind, int width, int height, Rgba color, Rgba accent);

}  // namespace engine

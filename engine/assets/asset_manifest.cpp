/*
 * Converts figure shapes to their manifest names and back by searching one shared table, so both
 * directions agree.
 */
#include "engine/assets/asset_manifest.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

// The size is fixed at 6; a new FigureShape needs a row here and a larger count, or its name falls
// back to "standing".
constexpr std::array<std::pair<FigureShape, std::string_view>, 6> kShapeNames{{
    {FigureShape::Standing, "standing"},
    {FigureShape::Rounded, "rounded"},
    {FigureShape::Angular, "angular"},
    {FigureShape::Vehicle, "vehicle"},
    {FigureShape::Barrier, "barrier"},
    {FigureShape::Dart, "dart"},
}};

}  // namespace

std::string_view figureShapeName(FigureShape shape) {
    for (const auto& [known, name] : kShapeNames) {
        if (known == shape) {
            return name;
        }
    }
    return "standing";
}

std::optional<FigureShape> figureShapeNamed(std::string_view name) {
    for (const auto& [shape, known] : kShapeNames) {
        if (known == name) {
            return shape;
        }
    }
    return std::nullopt;
}

}  // namespace engine

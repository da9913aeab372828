#include "engine/components/material_component.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba applyMaterial(Rgba color, const Material* material) {
    if (material == nullptr) {
        return color;
    }
    const MaterialColor tint = material->tint();
    const MaterialColor glow = material->emission();
    const MaterialColor base = MaterialColor::fromRgba(color);
    // NaN channels (a broken colour from data) count as 0 rather than reaching the cast.
    auto safe = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    return Rgba{channel(safe(base.r * tint.r + glow.r)), channel(safe(base.g * tint.g + glow.g)),
                channel(safe(base.b * tint.b + glow.b)), channel(safe(base.a * tint.a))};
}

}  // namespace engine

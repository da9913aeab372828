/*
 * Converts colours between bytes and floats and applies a material to a colour, working in floats
 * so that clamping and rounding happen once, at the end.
 */
#include "engine/anim/material.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t toByte(float channel) {
    // Infinity also becomes 0 here, not 1, because the finite check comes before the clamp.
    const float clamped = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
    // Rounds to nearest: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

MaterialColor MaterialColor::fromRgba(Rgba color) {
    return MaterialColor{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Rgba MaterialColor::toRgba() const {
    return Rgba{toByte(r), toByte(g), toByte(b), toByte(a)};
}

std::optional<MaterialColor> Material::color(const std::string& property) const {
    auto it = colors_.find(property);
    if (it == colors_.end())
        return std::nullopt;
    return it->second;
}

MaterialColor Material::emission() const {
    const MaterialColor none{0.0f, 0.0f, 0.0f, 0.0f};
    return usesStandardShader() ? none : colorOr("_EmisColor", none);
}

Rgba applyMaterial(Rgba color, const Material* material) {
    if (material == nullptr) {
        return color;
    }
    const MaterialColor tint = material->tint();
    const MaterialColor glow = material->emission();
    // A red of 200 with tint 0.5 and glow 0.2 gives 100 + 51 = 151. Sums above 1 end at 255.
    const MaterialColor base = MaterialColor::fromRgba(color);
    // toByte turns NaN channels (a broken colour from data) into 0.
    return MaterialColor{base.r * tint.r + glow.r, base.g * tint.g + glow.g, base.b * tint.b + glow.b,
                         base.a * tint.a}
        .toRgba();
}

}  // namespace engine

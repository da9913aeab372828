#pragma once
// A widget colour with float channels in [0, 1] (layouts and easing work in these), convertible to
// and from the 8-bit colours of the draw list and the manifest.

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // From 8-bit channels (0..255 each).
    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    static constexpr Color fromRgba(Rgba c) { return fromBytes(c.r, c.g, c.b, c.a); }
    // Channels clamped to [0, 1] and rounded to bytes; NaN counts as 0.
    Rgba toRgba() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    // The colour with full opacity (tint of a draw whose alpha travels separately).
    Rgba opaqueRgba() const { return {toByte(r), toByte(g), toByte(b), 255}; }

    constexpr bool operator==(const Color&) const = default;

  private:
    static std::uint8_t toByte(float v) {
        if (std::isnan(v))
            return 0;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine

/*
 * Prepares pictures so that a software backend has less blending to do: tint and fade are
 * multiplied in beforehand, and opaque pictures or opaque middles are found so that they can be
 * copied plainly. The functions work on the raw bytes, four per pixel with alpha last, and return
 * new values without changing their input.
 */
#include "engine/video/modulated_copy.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// x / 255 for x in [0, 255 * 255], without a division so that the loops vectorise.
inline std::uint32_t divideBy255(std::uint32_t x) {
    // Matches the truncated quotient: 254 gives 0, 255 gives 1, and 65025 gives (65025 + 1 + 254)
    // >> 8 = 255.
    return (x + 1u + (x >> 8)) >> 8;
}

}  // namespace

RgbaImage modulatedCopy(const RgbaImage& source, Rgba modulation) {
    RgbaImage copy(source.width(), source.height());
    const std::vector<std::uint8_t>& in = source.bytes();
    std::vector<std::uint8_t>& out = copy.bytes();
    const std::uint32_t factors[4] = {modulation.r, modulation.g, modulation.b, modulation.a};
    const std::size_t n = std::min(in.size(), out.size());
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        for (std::size_t c = 0; c < 4; ++c)
            out[i + c] = static_cast<std::uint8_t>(divideBy255(in[i + c] * factors[c]));
    }
    return copy;
}

bool isFullyOpaque(const RgbaImage& image) {
    if (image.empty())
        return false;
    const std::vector<std::uint8_t>& bytes = image.bytes();
    std::uint8_t all = 255;
    // The AND stays 255 only while each alpha has all its bits set.
    for (std::size_t i = 3; i < bytes.size(); i += 4) all &= bytes[i];
    return all == 255;
}

PixelRect opaqueCore(const RgbaImage& image) {
    const int w = image.width();
    const int h = image.height();
    if (w < 8 || h < 8)
        return {};
    const std::uint8_t* bytes = image.bytes().data();
    auto opaque = [&](int x, int y) { return bytes[(static_cast<std::size_t>(y) * w + x) * 4u + 3u] == 255; };
    const int cx = w / 2;
    const int cy = h / 2;
    PixelRect best;
    int left = 0;
    int right = w - 1;
    // Row cy is tested twice when k is 0, which changes nothing.
    for (int k = 0; cy - k >= 0 && cy + k < h; ++k) {
        for (int y : {cy - k, cy + k}) {
            if (!opaque(cx, y))
                return best;
            // The run may not pass the limits of earlier rows, so the columns only narrow and the
            // area stays a rectangle that is opaque throughout.
            int l = cx;
            while (l > left && opaque(l - 1, y)) --l;
            int r = cx;
            while (r < right && opaque(r + 1, y)) ++r;
            left = l;
            right = r;
        }
        const int rows = 2 * k + 1;
        const int cols = right - left + 1;
        if (rows * cols > best.w * best.h && rows * cols * 4 >= w * h)
            best = PixelRect{left, cy - k, cols, rows};
    }
    return best;
}

RgbaImage verticalGradient(Rgba top, Rgba bottom, int width, int height) {
    RgbaImage image(width, height);
    if (image.empty())
        return image;
    auto channel = [](std::uint8_t x, std::uint8_t y, float t) {
        return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
    };
    std::vector<std::uint8_t>& bytes = image.bytes();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
    for (int y = 0; y < height; ++y) {
        // Sampling at row centres keeps the ends symmetric: four rows give 0.125, 0.375, 0.625 and
        // 0.875.
        const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const std::uint8_t rgba[4] = {channel(top.r, bottom.r, t), channel(top.g, bottom.g, t),
                                      channel(top.b, bottom.b, t), channel(top.a, bottom.a, t)};
        std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += 4) std::copy(rgba, rgba + 4, row + i);
    }
    return image;
}

}  // namespace engine

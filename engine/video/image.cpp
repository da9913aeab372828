/*
 * Stores pictures as tightly packed RGBA bytes and blends one over another pixel by pixel. The
 * byte count is always set from the clamped size at construction, and at and set check their
 * coordinates before they index into it.
 */
#include "engine/video/image.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {

RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    // One zero side makes both zero, so an empty image has no bytes and no leftover width.
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        return;
    }
    bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Rgba RgbaImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4u;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void RgbaImage::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4u;
    bytes_[i] = c.r;
    bytes_[i + 1] = c.g;
    bytes_[i + 2] = c.b;
    bytes_[i + 3] = c.a;
}

Rgba blendOver(Rgba dst, Rgba src) {
    if (src.a == 255)
        return src;
    if (src.a == 0)
        return dst;
    const float sa = src.a / 255.0f;
    const float da = dst.a / 255.0f;
    // Source alpha is above 0 here, so outA is too and the division below is defined.
    // Half-covering white over opaque black gives outA = 1 and a mid grey.
    const float outA = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        const float v = (s * sa + d * da * (1.0f - sa)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
            static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f))};
}

void RgbaImage::blendOver(const RgbaImage& src, int x, int y) {
    // Clips to the overlap of both pictures: with x = -5 the loop starts at column 0 and reads
    // source column 5.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(width_, x + src.width());
    const int y1 = std::min(height_, y + src.height());
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            set(px, py, engine::blendOver(at(px, py), src.at(px - x, py - y)));
        }
    }
}

}  // namespace engine

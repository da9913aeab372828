#pragma once
// A plain RGBA picture in memory (8 bits per channel, bytes in R, G, B, A order, rows top to bottom).
// Shapes, texts and run-time pictures (downloaded avatars) are built as these before they become
// textures; screenshots and pixel checks read them back.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

class RgbaImage {
  public:
    RgbaImage() = default;
    // Negative sizes give an empty image.
    RgbaImage(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba c);

    // Draws src over this image with its top-left corner at (x, y), source-over alpha blending.
    void blendOver(const RgbaImage& src, int x, int y);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Source-over blending of one colour onto another (straight, not premultiplied alpha).
Rgba blendOver(Rgba dst, Rgba src);

// Writes the image as a PNG file; false (and a message in error) when it cannot.
bool writePng(const std::string& path, const RgbaImage& image, std::string* error = nullptr);

}  // namespace engine

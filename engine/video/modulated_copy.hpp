#pragma once
// Pictures with their tint and fade applied, for backends that blend in software: a modulated
// texture goes through SDL's generic per-pixel path (about ten times slower than a plain copy), so
// the renderer draws a premodulated copy plainly instead.

#include "engine/video/canvas.hpp"
#include "engine/video/image.hpp"

namespace engine {

// Each channel multiplied by the matching one of modulation, as SDL modulates (c * m / 255,
// truncated): the copy drawn without modulation looks as the source drawn with it.
RgbaImage modulatedCopy(const RgbaImage& source, Rgba modulation);

// Every pixel has alpha 255 (and the picture is not empty): it can be copied without blending.
bool isFullyOpaque(const RgbaImage& image);

// The largest rectangle of opaque pixels found by growing rows evenly about the centre row (each
// row's opaque run through the centre column); empty when it would cover under a quarter of the
// picture. A blended copy may copy that part plainly.
PixelRect opaqueCore(const RgbaImage& image);

// A top-to-bottom gradient of width x height, each row at its centre's share of the way.
RgbaImage verticalGradient(Rgba top, Rgba bottom, int width, int height);

}  // namespace engine

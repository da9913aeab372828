/*
 * Fits the canvas into an output and converts points between the two. The constructor settles the
 * viewport once, and both conversions derive their factors from that rectangle, so they undo each
 * other up to float rounding. All sizes are kept at 1 or more, which is what makes the divisions
 * valid. A new output size needs a new mapping.
 */
#include "engine/video/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasMapping::CanvasMapping(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight)
    : outputWidth_(std::max(1, outputWidth)),
      outputHeight_(std::max(1, outputHeight)),
      canvasWidth_(std::max(1, canvasWidth)),
      canvasHeight_(std::max(1, canvasHeight)) {
    const float sx = static_cast<float>(outputWidth_) / static_cast<float>(canvasWidth_);
    const float sy = static_cast<float>(outputHeight_) / static_cast<float>(canvasHeight_);
    // The smaller ratio is the one at which both sides fit: a 1001 by 1280 output with a 720 by
    // 1280 canvas has ratios of about 1.39 and 1, so the scale is 1.
    scale_ = std::min(sx, sy);
    // Round the covered size, then centre it; the odd pixel of a bar goes to the right/bottom.
    const int w = std::clamp(static_cast<int>(std::lround(canvasWidth_ * scale_)), 1, outputWidth_);
    const int h = std::clamp(static_cast<int>(std::lround(canvasHeight_ * scale_)), 1, outputHeight_);
    // In that example the 281 spare columns split into 140 on the left and 141 on the right.
    viewport_ = {(outputWidth_ - w) / 2, (outputHeight_ - h) / 2, w, h};
}

CanvasPoint CanvasMapping::outputToCanvas(float outputX, float outputY) const {
    // Uses the rounded viewport size rather than scale_, so that the viewport's edges land on the
    // canvas edges.
    const float kx = static_cast<float>(canvasWidth_) / static_cast<float>(viewport_.w);
    const float ky = static_cast<float>(canvasHeight_) / static_cast<float>(viewport_.h);
    return {(outputX - static_cast<float>(viewport_.x)) * kx,
            (outputY - static_cast<float>(viewport_.y)) * ky};
}

CanvasPoint CanvasMapping::canvasToOutput(CanvasPoint p) const {
    const float kx = static_cast<float>(viewport_.w) / static_cast<float>(canvasWidth_);
    const float ky = static_cast<float>(viewport_.h) / static_cast<float>(canvasHeight_);
    return {static_cast<float>(viewport_.x) + p.x * kx, static_cast<float>(viewport_.y) + p.y * ky};
}

bool CanvasMapping::isOnCanvas(CanvasPoint p) const {
    return CanvasRect{0.0f, 0.0f, static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_)}
        .contains(p);
}

}  // namespace engine

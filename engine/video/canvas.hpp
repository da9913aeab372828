#pragma once
// The fixed virtual canvas every frame is drawn on, and its placement in a window of any size.
// Canvas pixels: origin at the top-left corner, x to the right, y downwards.
// UI space (what widgets and cameras use): origin at the canvas centre, x to the right, y upwards.

namespace engine {

// Portrait phone canvas; see docs/rendering.md for why this size.
inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

struct CanvasPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const CanvasPoint&) const = default;
};

struct CanvasRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool operator==(const CanvasRect&) const = default;
    // Half-open: the left and top edges are inside, the right and bottom ones are not.
    bool contains(CanvasPoint p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// A rectangle in whole output pixels (window or off-screen surface).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

// UI space -> canvas pixels and back.
inline CanvasPoint uiToCanvas(float uiX, float uiY) {
    return {uiX + kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - uiY};
}
inline CanvasPoint canvasToUi(CanvasPoint p) {
    return {p.x - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - p.y};
}

// Where the canvas lands in an output of a given size: the largest uniformly scaled copy that fits,
// centred; the rest of the output is letterbox (bars left/right or top/bottom).
class CanvasMapping {
  public:
    CanvasMapping() : CanvasMapping(kCanvasWidth, kCanvasHeight) {}
    // Non-positive output sizes are treated as 1 pixel so that the mapping never divides by zero.
    CanvasMapping(int outputWidth, int outputHeight, int canvasWidth = kCanvasWidth,
                  int canvasHeight = kCanvasHeight);

    // The output pixels covered by the canvas.
    const PixelRect& viewport() const { return viewport_; }
    // Output pixels per canvas pixel.
    float scale() const { return scale_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    // An output (window) position, e.g. of a mouse or touch event, in canvas pixels. Points on the
    // letterbox map outside [0, canvas size); use isOnCanvas to tell.
    CanvasPoint outputToCanvas(float outputX, float outputY) const;
    CanvasPoint canvasToOutput(CanvasPoint p) const;
    bool isOnCanvas(CanvasPoint p) const;

  private:
    int outputWidth_;
    int outputHeight_;
    int canvasWidth_;
    int canvasHeight_;
    float scale_ = 1.0f;
    PixelRect viewport_;
};

}  // namespace engine

#pragma once
// One frame's drawing requests, gathered in any order and drawn in a single documented order.
//
// Drawing order: entries are drawn back to front, sorted by
//   1. renderOrder, lower first (widgets 3000 by default; actors 3001; effects 3504, 3999, 4000, 4001,
//      4500; overlay panels above those),
//   2. then depth (widget depth), lower first,
//   3. then z, larger first: z points away from the viewer, so a smaller z is nearer and drawn over,
//   4. then insertion order, earlier first (so equal keys keep the order they were added in).
// A NaN z counts as 0 so that the order stays a strict total order.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset_manifest.hpp"
#include "engine/video/canvas.hpp"
#include "engine/video/shapes.hpp"
#include "engine/video/text_style.hpp"
#include "engine/video/texture_id.hpp"

namespace engine {

inline constexpr int kDefaultRenderOrder = 3000;

struct DrawOrder {
    int renderOrder = kDefaultRenderOrder;
    int depth = 0;
    float z = 0.0f;
};

// The nine anchor points of a box.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as fractions of the box (0 = left/top, 1 = right/bottom).
CanvasPoint pivotFraction(Pivot pivot);

enum class FillDirection { Horizontal, Vertical, Radial };

// How much of a picture shows. Horizontal fills from the left (inverted: from the right); vertical
// from the bottom (inverted: from the top); radial clockwise from 12 o'clock (inverted: anticlockwise).
struct Fill {
    float amount = 1.0f;
    FillDirection direction = FillDirection::Horizontal;
    bool inverted = false;
    // amount clamped to [0, 1]; NaN counts as 0.
    float clampedAmount() const;
};

// Where a box goes: its pivot lands on position (canvas pixels); it turns rotationDegrees about the
// pivot, anticlockwise on screen. Flips mirror the box about its own centre lines, fill included
// (as a negative scale would).
struct Placement {
    CanvasPoint position;
    float width = 0.0f;
    float height = 0.0f;
    Pivot pivot = Pivot::Center;
    float rotationDegrees = 0.0f;
    bool flipX = false;
    bool flipY = false;
};

// Colour applied over what is drawn: tint multiplies the colours, alpha (clamped to [0, 1]) the
// opacity; clip, when set, is the canvas rectangle outside which nothing of the entry shows.
struct Appearance {
    Rgba tint{255, 255, 255, 255};
    float alpha = 1.0f;
    std::optional<CanvasRect> clip;
};

// A sprite drawn from its placeholder look (shape, colours, caption) at the placement's size.
struct SpriteDraw {
    ShapeKind shape = ShapeKind::RoundRect;
    Rgba color;
    Rgba accent;
    std::string caption;
    Placement placement;
    Fill fill;
    Appearance appearance;
};

// A whole picture by path: a vertical gradient with its caption.
struct PictureDraw {
    PictureLook picture;
    Placement placement;
    Appearance appearance;
};

// A texture built at run time (avatars).
struct TextureDraw {
    TextureId texture;
    Placement placement;
    Fill fill;
    Appearance appearance;
};

// Plain text. The text block (its measured size; exactly wrapWidth wide, plus the outline, when
// wrapWidth is set) is placed by its pivot at position; lines are aligned in it by style.align.
struct TextDraw {
    std::string text;
    TextStyle style;
    CanvasPoint position;
    Pivot pivot = Pivot::Center;
    int wrapWidth = 0;  // 0: break lines only at '\n'
    // Scaling and turning of the finished block (a popup's scale tween, a parent's rotation): they
    // reuse the cached picture instead of building a new one.
    float scale = 1.0f;
    float rotationDegrees = 0.0f;
    Appearance appearance;
};

using DrawCommand = std::variant<SpriteDraw, PictureDraw, TextureDraw, TextDraw>;

// A sprite command from a manifest look; the look's shape name must be known (else a round rect).
SpriteDraw spriteFromLook(const SpriteLook& look, const Placement& placement);

// True when an entry with order a, added as the sequence-th entry, is drawn before entry b.
bool drawsBefore(const DrawOrder& a, std::uint64_t sequenceA, const DrawOrder& b, std::uint64_t sequenceB);

class DrawList {
  public:
    struct Entry {
        DrawOrder order;
        std::uint64_t sequence = 0;
        DrawCommand command;
    };

    // Adds an entry; its place in the drawing order comes from order and, for ties, this call's turn.
    void add(const DrawOrder& order, DrawCommand command);
    // Empties the list for the next frame (insertion turns start again at 0).
    void clear();
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // Indices into entries() in drawing order.
    std::vector<std::size_t> drawingOrder() const;

  private:
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine

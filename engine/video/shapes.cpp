/*
 * Builds a shape picture by computing, for each pixel centre, a signed distance in pixels to the
 * shape's edge, negative inside. Boxes and ellipses use direct formulas; the other kinds go
 * through a unit outline that is scaled to the picture's half extents and measured as a polygon.
 * That one distance then drives both the anti-aliased coverage and the accent outline, while
 * gradient and gloss depend on position. The functions share no state beyond a constant name
 * table, which also serves the lookups between names and kinds.
 */
#include "engine/video/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

struct V2 {
    float x, y;
};

// The size must equal the number of entries: a larger one would leave value-initialised pairs at
// the end, which match an empty name and give Rect.
constexpr std::array<std::pair<std::string_view, ShapeKind>, 15> kShapeNames{{
    {"rect", ShapeKind::Rect},
    {"roundrect", ShapeKind::RoundRect},
    {"circle", ShapeKind::Circle},
    {"ring", ShapeKind::Ring},
    {"diamond", ShapeKind::Diamond},
    {"triangle", ShapeKind::Triangle},
    {"hexagon", ShapeKind::Hexagon},
    {"star", ShapeKind::Star},
    {"heart", ShapeKind::Heart},
    {"cross", ShapeKind::Cross},
    {"drop", ShapeKind::Drop},
    {"shield", ShapeKind::Shield},
    {"bar", ShapeKind::Bar},
    {"arrow", ShapeKind::Arrow},
    {"icon", ShapeKind::Icon},
}};

float dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}

// Signed distance to a rounded box centred at the origin (negative inside).
float roundedBoxDistance(V2 p, float hw, float hh, float radius) {
    // A radius beyond a half side would turn the inner box inside out. Clamping it also lets Bar
    // pass its whole smaller half side to get round ends.
    radius = std::min({radius, hw, hh});
    const float qx = std::abs(p.x) - (hw - radius);
    const float qy = std::abs(p.y) - (hh - radius);
    // With hw 10, hh 5 and radius 2, the point (10, 0) gives qx 2 and qy -3, so the result is 2 +
    // 0 - 2 = 0, exactly on the edge.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Approximate signed distance to an axis-aligned ellipse; exact for circles.
float ellipseDistance(V2 p, float rx, float ry) {
    // An ellipse without area counts everything as outside, which also avoids dividing by zero
    // below.
    if (rx <= 0.0f || ry <= 0.0f)
        return 1.0f;
    // k is 1 on the edge. Scaling by the smaller radius understates distances along the longer
    // axis: with radii 20 and 10, the point (22, 0) gives about 1 instead of 2.
    const float k = std::hypot(p.x / rx, p.y / ry);
    return (k - 1.0f) * std::min(rx, ry);
}

// Exact signed distance to a simple polygon.
float polygonDistance(V2 p, const std::vector<V2>& v) {
    // Works with squared distances until the single root at the end. Reads v[0], so the polygon
    // must not be empty.
    float best = dot({p.x - v[0].x, p.y - v[0].y}, {p.x - v[0].x, p.y - v[0].y});
    float sign = 1.0f;
    // j trails i and starts at the last vertex, so the closing edge is covered too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const V2 e{v[j].x - v[i].x, v[j].y - v[i].y};
        const V2 w{p.x - v[i].x, p.y - v[i].y};
        // Projects p onto the edge and clamps to its ends; the tiny floor keeps two equal
        // neighbouring vertices from dividing by zero.
        const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-12f), 0.0f, 1.0f);
        const V2 b{w.x - e.x * t, w.y - e.y * t};
        best = std::min(best, dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Even-odd test: each edge that crosses the horizontal ray from p flips the sign, so an
        // odd count ends negative, inside. Using >= at one end and < at the other counts a shared
        // vertex once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            sign = -sign;
    }
    return sign * std::sqrt(best);
}

// Stretches unit-space points so that their bounding box becomes [-1, 1] on both axes.
std::vector<V2> normalized(std::vector<V2> pts) {
    // Needs at least one point and a non-zero extent on both axes, or the divisions below break
    // down. The star, for example, reaches only about 0.81 downwards before this stretches it to
    // 1.
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const V2& q : pts) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    for (V2& q : pts) {
        q.x = (q.x - minX) / (maxX - minX) * 2.0f - 1.0f;
        q.y = (q.y - minY) / (maxY - minY) * 2.0f - 1.0f;
    }
    return pts;
}

// Outlines in unit space, y downwards, each filling [-1, 1] x [-1, 1].
std::vector<V2> unitOutline(ShapeKind kind) {
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<V2> pts;
    switch (kind) {
        case ShapeKind::Diamond:
            return {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        case ShapeKind::Triangle:
            return {{0, -1}, {1, 1}, {-1, 1}};
        case ShapeKind::Hexagon:
            return {{0, -1}, {1, -0.5f}, {1, 0.5f}, {0, 1}, {-1, 0.5f}, {-1, -0.5f}};
        case ShapeKind::Star:
            // Tips and notches alternate every 36 degrees, starting at -90 degrees, which points
            // up because y runs downwards.
            for (int i = 0; i < 10; ++i) {
                const float r = (i % 2 == 0) ? 1.0f : 0.46f;
                const float a = -pi / 2 + i * pi / 5;
                pts.push_back({r * std::cos(a), r * std::sin(a)});
            }
            return normalized(pts);
        case ShapeKind::Heart:
            // The leading minus flips the curve for downward y: i = 0 gives y = -5, the notch at
            // the top, and i = 36 gives y = 17, the point at the bottom.
            for (int i = 0; i < 72; ++i) {
                const float t = 2 * pi * i / 72.0f;
                const float s = std::sin(t);
                pts.push_back({16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                 2 * std::cos(3 * t) - std::cos(4 * t))});
            }
            return normalized(pts);
        case ShapeKind::Cross: {
            const float a = 0.34f;
            return {{-a, -1}, {a, -1}, {a, -a}, {1, -a}, {1, a},   {a, a},
                    {a, 1},   {-a, 1}, {-a, a}, {-1, a}, {-1, -a}, {-a, -a}};
        }
        case ShapeKind::Drop: {
            // A circle at the bottom joined by its two tangents to a tip at the top.
            const V2 c{0.0f, 0.35f};
            const float r = 0.65f;
            // Angle between straight up and each tangent point, seen from the circle's centre:
            // acos(0.65 / 1.35), about 61 degrees. The arc runs from there through the bottom to
            // the mirrored angle, and the polygon's straight edges to the tip form the tangents.
            const float alpha = std::acos(r / (c.y + 1.0f));
            pts.push_back({0.0f, -1.0f});
            for (int i = 0; i <= 48; ++i) {
                const float th = alpha + (2 * pi - 2 * alpha) * i / 48.0f;
                pts.push_back({c.x + r * std::sin(th), c.y - r * std::cos(th)});
            }
            return normalized(pts);
        }
        case ShapeKind::Shield: {
            pts.push_back({-1, -1});
            pts.push_back({1, -1});
            // Quadratic curve from the right shoulder down to the point, then mirrored.
            for (int i = 0; i <= 16; ++i) {
                const float t = i / 16.0f;
                const float u = 1 - t;
                pts.push_back(
                    {u * u * 1 + 2 * u * t * 1 + t * t * 0, u * u * -0.25f + 2 * u * t * 0.55f + t * t * 1});
            }
            // Starts at 15 because the point at t = 1 lies on the axis and is already in the list.
            for (int i = 15; i >= 0; --i) {
                const float t = i / 16.0f;
                const float u = 1 - t;
                pts.push_back({-(u * u * 1 + 2 * u * t * 1), u * u * -0.25f + 2 * u * t * 0.55f + t * t * 1});
            }
            return pts;
        }
        case ShapeKind::Arrow:
            return {{-1, -0.32f}, {0.1f, -0.32f}, {0.1f, -1}, {1, 0}, {0.1f, 1}, {0.1f, 0.32f}, {-1, 0.32f}};
        // Kinds without an outline must have their own case in rasterizeShape's distance switch,
        // since its fallback hands this empty list to polygonDistance.
        default:
            return {};
    }
}

// Adding 0.5 rounds to nearest, and the clamp comes before the cast because converting an
// out-of-range float is undefined.
std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::clamp(a + (b - a) * t + 0.5f, 0.0f, 255.0f));
}

Rgba mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {lerpChannel(a.r, b.r, t), lerpChannel(a.g, b.g, t), lerpChannel(a.b, b.b, t),
            lerpChannel(a.a, b.a, t)};
}

}  // namespace

std::optional<ShapeKind> shapeKindFromName(std::string_view name) {
    for (const auto& [text, kind] : kShapeNames) {
        if (text == name)
            return kind;
    }
    return std::nullopt;
}

std::string_view shapeKindName(ShapeKind kind) {
    for (const auto& [text, k] : kShapeNames) {
        if (k == kind)
            return text;
    }
    return "rect";
}

RgbaImage rasterizeShape(ShapeKind kind, int width, int height, Rgba color, Rgba accent) {
    width = std::clamp(width, 1, kMaxShapeSide);
    height = std::clamp(height, 1, kMaxShapeSide);
    RgbaImage image(width, height);

    // One pixel of margin keeps the anti-aliased edge inside the picture; a plain rect fills it all
    // so that panels meet their neighbours without a seam.
    const float margin = kind == ShapeKind::Rect ? 0.0f : 1.0f;
    // The floor keeps tiny pictures drawable: at width 1 the margin would make the half extent
    // -0.5, and later steps divide by these values.
    const float hw = std::max(0.5f, width * 0.5f - margin);
    const float hh = std::max(0.5f, height * 0.5f - margin);
    const float small = std::min(hw, hh);
    // Grows with the smaller half extent within limits: a 40 x 40 circle has small 19 and an
    // outline of 2.66 pixels, a 100 x 100 one hits the cap of 6.
    const float outline = std::clamp(small * 0.14f, 1.5f, 6.0f);

    std::vector<V2> polygon = unitOutline(kind);
    // Scaling the points before measuring, rather than scaling the distance, keeps edge and
    // outline widths even in pixels on stretched shapes.
    for (V2& q : polygon) q = {q.x * hw, q.y * hh};

    auto distance = [&](V2 p) -> float {
        switch (kind) {
            case ShapeKind::Rect:
                return roundedBoxDistance(p, hw, hh, 0.0f);
            case ShapeKind::RoundRect:
                return roundedBoxDistance(p, hw, hh, small * 0.35f);
            case ShapeKind::Icon:
                return roundedBoxDistance(p, hw, hh, small * 0.45f);
            case ShapeKind::Bar:
                return roundedBoxDistance(p, hw, hh, small);
            case ShapeKind::Circle:
                return ellipseDistance(p, hw, hh);
            case ShapeKind::Ring:
                // Outer ellipse minus an inner one at 60 percent: the larger of the outer distance
                // and the negated inner one is negative only between the two.
                return std::max(ellipseDistance(p, hw, hh), -ellipseDistance(p, hw * 0.6f, hh * 0.6f));
            default:
                return polygonDistance(p, polygon);
        }
    };

    // White and black carry the colour's own alpha, so the gradient changes brightness but not
    // opacity.
    const Rgba top = mix(color, Rgba{255, 255, 255, color.a}, 0.18f);
    const Rgba bottom = mix(color, Rgba{0, 0, 0, color.a}, 0.22f);
    const Rgba gloss{accent.r, accent.g, accent.b, static_cast<std::uint8_t>(accent.a * 0.32f)};

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const V2 p{x + 0.5f - width * 0.5f, y + 0.5f - height * 0.5f};
            const float d = distance(p);
            // Ramps over one pixel, with half coverage exactly on the edge. A plain rect's border
            // pixels have centres 0.5 inside, so they get full coverage.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f)
                continue;

            Rgba body = mix(top, bottom, (p.y + hh) / (2.0f * hh));
            if (kind == ShapeKind::Icon) {
                // The badge: an inner disc in the accent colour.
                const float inner = ellipseDistance(p, small * 0.5f, small * 0.5f);
                body = mix(body, mix(accent, body, 0.25f), std::clamp(0.5f - inner, 0.0f, 1.0f));
            }
            // Gloss: a soft ellipse over the upper part of the body.
            const float g = ellipseDistance({p.x, p.y + hh * 0.45f}, hw * 0.62f, hh * 0.32f);
            body = blendOver(body, Rgba{gloss.r, gloss.g, gloss.b,
                                        static_cast<std::uint8_t>(
                                            gloss.a * std::clamp(-g / (small * 0.25f + 1.0f), 0.0f, 1.0f))});
            // Outline band just inside the edge, blended into the body over one pixel.
            const float band = std::clamp(d + outline + 0.5f, 0.0f, 1.0f);
            Rgba c = mix(body, accent, band);
            // Coverage scales alpha alone; the colour stays unmultiplied, so soft edges do not
            // darken.
            c.a = static_cast<std::uint8_t>(c.a * coverage + 0.5f);
            image.set(x, y, c);
        }
    }
    return image;
}

}  // namespace engine

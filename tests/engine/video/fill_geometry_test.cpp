/*
 * Checks the triangles that show a partly filled picture, through their total area and through the
 * limits of their positions and texture coordinates. Area alone would accept the right amount in
 * the wrong place, and limits alone would accept too little, so the radial test uses both. The
 * last test covers how pivot and rotation place the box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/video/fill_geometry.hpp"

namespace engine {
namespace {

float area(const std::vector<FillVertex>& tris) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const CanvasPoint a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // Half the cross product of two edges is the triangle's area; abs makes the winding order
        // irrelevant. No triangles give 0.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

// The covered fraction of the texture, measured in texture space.
float uvArea(const std::vector<FillVertex>& tris) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const FillVertex a = tris[i], b = tris[i + 1], c = tris[i + 2];
        // Texture coordinates run from 0 to 1, so the whole picture measures 1 and the result can
        // be compared with the fill amount directly.
        sum += std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * 0.5f;
    }
    return sum;
}

// With a top-left pivot the box covers x 100 to 180 and y 200 to 240, an area of 3200.
Placement box() {
    Placement p;
    p.position = {100.0f, 200.0f};
    p.width = 80.0f;
    p.height = 40.0f;
    p.pivot = Pivot::TopLeft;
    return p;
}

TEST(FillGeometry, AmountIsClampedToZeroOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float amount;
        float shown;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {nan, 0.0f}};
    for (FillDirection dir : {FillDirection::Horizontal, FillDirection::Vertical, FillDirection::Radial}) {
        for (const auto& c : cases) {
            const auto tris = fillTriangles(box(), Fill{c.amount, dir, false});
            if (dir == FillDirection::Radial && c.shown > 0.0f && c.shown < 1.0f)
                continue;  // not linear in area
            EXPECT_NEAR(area(tris), 80.0f * 40.0f * c.shown, 0.5f)
                << "amount " << c.amount << " dir " << int(dir);
        }
    }
}

TEST(FillGeometry, DirectionsAndInversionShowTheRightPart) {
    // Horizontal 0.3: the left 30%; inverted: the right 30%.
    for (const auto& v : fillTriangles(box(), Fill{0.3f, FillDirection::Horizontal, false})) {
        // 30% of the width 80 is 24, so nothing may pass x = 124.
        EXPECT_LE(v.u, 0.3f + 1e-6f);
        EXPECT_LE(v.position.x, 100.0f + 24.0f + 1e-3f);
    }
    for (const auto& v : fillTriangles(box(), Fill{0.3f, FillDirection::Horizontal, true}))
        EXPECT_GE(v.u, 0.7f - 1e-6f);
    // Vertical fills from the bottom (a falling tile shows its lower part first); inverted from the top.
    for (const auto& v : fillTriangles(box(), Fill{0.25f, FillDirection::Vertical, false})) {
        EXPECT_GE(v.v, 0.75f - 1e-6f);
        // Canvas y grows downwards: the lowest quarter of a box 40 high starts at 200 + 30 = 230.
        EXPECT_GE(v.position.y, 230.0f - 1e-3f);
    }
    for (const auto& v : fillTriangles(box(), Fill{0.25f, FillDirection::Vertical, true}))
        EXPECT_LE(v.v, 0.25f + 1e-6f);
}

TEST(FillGeometry, RadialFillSweepsClockwiseFromTwelveOClock) {
    const struct {
        float amount;
        bool inverted;
        float uMin, uMax, vMin, vMax;  // bounds of the shown part in texture space
    } cases[] = {
        {0.25f, false, 0.5f, 1.0f, 0.0f, 0.5f},  // top-right quarter
        {0.25f, true, 0.0f, 0.5f, 0.0f, 0.5f},   // top-left quarter
        {0.5f, false, 0.5f, 1.0f, 0.0f, 1.0f},   // right half
        {0.5f, true, 0.0f, 0.5f, 0.0f, 1.0f},    // left half
    };
    for (const auto& c : cases) {
        const auto tris = fillTriangles(box(), Fill{c.amount, FillDirection::Radial, c.inverted});
        EXPECT_NEAR(uvArea(tris), c.amount, 1e-4f) << c.amount << " inverted " << c.inverted;
        for (const auto& v : tris) {
            EXPECT_GE(v.u, c.uMin - 1e-5f);
            EXPECT_LE(v.u, c.uMax + 1e-5f);
            EXPECT_GE(v.v, c.vMin - 1e-5f);
            EXPECT_LE(v.v, c.vMax + 1e-5f);
        }
    }
    // Eighths are exact areas too: 0.125 reaches the top-right corner.
    EXPECT_NEAR(uvArea(fillTriangles(box(), Fill{0.125f, FillDirection::Radial, false})), 0.125f, 1e-4f);
    // An eighth is the triangle from the centre (0.5, 0.5) to (0.5, 0) and (1, 0), with area
    // 0.125. Seven eighths inverted leave out just that triangle.
    EXPECT_NEAR(uvArea(fillTriangles(box(), Fill{0.875f, FillDirection::Radial, true})), 0.875f, 1e-4f);
}

TEST(FillGeometry, PivotAndRotationPlaceTheBox) {
    Placement p = box();
    p.pivot = Pivot::Center;
    // Half the size is taken off the position: 100 - 40 = 60 and 200 - 20 = 180.
    const CanvasPoint tl = placeBoxPoint(p, 0.0f, 0.0f);
    EXPECT_NEAR(tl.x, 60.0f, 1e-4f);
    EXPECT_NEAR(tl.y, 180.0f, 1e-4f);
    // The point (1, 1) is now the pivot itself, so it lands on the position whatever the size.
    p.pivot = Pivot::BottomRight;
    EXPECT_NEAR(placeBoxPoint(p, 1.0f, 1.0f).x, 100.0f, 1e-4f);
    EXPECT_NEAR(placeBoxPoint(p, 1.0f, 1.0f).y, 200.0f, 1e-4f);
    // A quarter turn anticlockwise about the centre: the right edge's middle goes to the top.
    p.pivot = Pivot::Center;
    p.rotationDegrees = 90.0f;
    // The point starts 40 right of the centre and ends 40 above it, at y = 200 - 40 = 160; a
    // clockwise turn would give 240.
    const CanvasPoint right = placeBoxPoint(p, 1.0f, 0.5f);
    EXPECT_NEAR(right.x, 100.0f, 1e-3f);
    EXPECT_NEAR(right.y, 160.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

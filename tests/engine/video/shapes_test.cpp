/*
 * Checks shape names and the pixels that shapes are drawn with. Names go to a kind and back again,
 * then each kind is rasterized once and judged by a few sampled pixels, so small changes in
 * shading or edge smoothing do not fail the tests. The last test covers sizes outside the accepted
 * range.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/video/shapes.hpp"

namespace engine {
namespace {

const Rgba kColor{200, 60, 40, 255};
const Rgba kAccent{255, 230, 120, 255};

// Each colour channel may differ by up to the tolerance, inclusive; alpha is ignored. The body and
// accent greens are 60 and 230, too far apart for one pixel to pass as both, even at the widest
// tolerance of 60.
bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(Shapes, EveryManifestNameIsKnownAndRoundTrips) {
    const char* names[] = {"rect",  "roundrect", "circle", "ring",   "diamond", "triangle", "hexagon", "star",
                           "heart", "cross",     "drop",   "shield", "bar",     "arrow",    "icon"};
    for (const char* name : names) {
        const auto kind = shapeKindFromName(name);
        ASSERT_TRUE(kind.has_value()) << name;
        EXPECT_EQ(shapeKindName(*kind), name);
    }
    EXPECT_FALSE(shapeKindFromName("blob").has_value());
    EXPECT_FALSE(shapeKindFromName("Circle").has_value());
    EXPECT_FALSE(shapeKindFromName("").has_value());
}

TEST(Shapes, BodyInsideOutlineAtTheEdgeTransparentOutside) {
    const struct {
        ShapeKind kind;
        bool centreFilled;
        bool cornerFilled;
    } cases[] = {
        {ShapeKind::Rect, true, true},     {ShapeKind::RoundRect, true, false},
        {ShapeKind::Circle, true, false},  {ShapeKind::Ring, false, false},
        {ShapeKind::Diamond, true, false}, {ShapeKind::Triangle, true, false},
        {ShapeKind::Hexagon, true, false}, {ShapeKind::Star, true, false},
        {ShapeKind::Heart, true, false},   {ShapeKind::Cross, true, false},
        {ShapeKind::Drop, true, false},    {ShapeKind::Shield, true, true},
        {ShapeKind::Bar, true, false},     {ShapeKind::Arrow, true, false},
        {ShapeKind::Icon, true, false},
    };
    for (const auto& c : cases) {
        const RgbaImage img = rasterizeShape(c.kind, 96, 96, kColor, kAccent);
        ASSERT_EQ(img.width(), 96);
        ASSERT_EQ(img.height(), 96);
        const std::string name(shapeKindName(c.kind));
        EXPECT_EQ(img.at(48, 56).a > 200, c.centreFilled) << name;
        EXPECT_EQ(img.at(2, 2).a > 0, c.cornerFilled) << name;
        // The shield fills the top-left corner but not this bottom-left one, so only the rectangle
        // passes here.
        EXPECT_EQ(img.at(0, 95).a > 128, c.kind == ShapeKind::Rect) << name;
    }
    // The body below the gloss has the shape's colour (shaded); the outline has the accent.
    const RgbaImage circle = rasterizeShape(ShapeKind::Circle, 96, 96, kColor, kAccent);
    EXPECT_TRUE(near(circle.at(48, 60), kColor, 30));
    EXPECT_TRUE(near(circle.at(48, 94), kAccent, 40));
    EXPECT_TRUE(near(circle.at(1, 48), kAccent, 60));
}

TEST(Shapes, SizesAreClampedAndNeverEmpty) {
    EXPECT_EQ(rasterizeShape(ShapeKind::Star, 0, -3, kColor, kAccent).width(), 1);
    const RgbaImage huge = rasterizeShape(ShapeKind::Rect, 100000, 2, kColor, kAccent);
    // The sides are limited separately: the width is cut to the maximum while the height of 2
    // stays.
    EXPECT_EQ(huge.width(), kMaxShapeSide);
    EXPECT_EQ(huge.height(), 2);
}

}  // namespace
}  // namespace engine

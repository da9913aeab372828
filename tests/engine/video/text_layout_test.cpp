// Where text lands: the block's pivot, the alignment of its lines, line breaks and the outline.

#include <gtest/gtest.h>

#include "engine/video/headless_renderer.hpp"
#include "engine/video/text_rasterizer.hpp"

namespace engine {
namespace {

// The leftmost and rightmost columns with a visible pixel in rows y0..y1 of the image.
std::pair<int, int> inkColumns(const RgbaImage& img, int y0, int y1) {
    // The bounds start crossed, so an area without ink returns left = width and right = -1.
    // Callers assert left <= right to catch that before they trust the columns.
    int left = img.width(), right = -1;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba c = img.at(x, y);
            // Alpha alone is not enough: a canvas cleared to opaque black would count as ink
            // everywhere. One bright colour channel is required too, so dark pixels are passed
            // over.
            if (c.a > 100 && (c.r > 100 || c.g > 100 || c.b > 100)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

TEST(TextLayout, LinesAreAlignedInsideTheBlock) {
    TextRasterizer text;
    ASSERT_TRUE(text.available());
    const struct {
        TextAlign align;
        bool shortLineAtLeft;
        bool shortLineAtRight;
    } cases[] = {
        {TextAlign::Left, true, false}, {TextAlign::Center, false, false}, {TextAlign::Right, false, true}};
    for (const auto& c : cases) {
        TextStyle style;
        style.fontSize = 30;
        style.align = c.align;
        const RgbaImage img = text.rasterize("A much longer first line\nx", style);
        ASSERT_FALSE(img.empty());
        // Both lines take the same height, so the lower half of the image holds only the short
        // second line.
        const int lineHeight = img.height() / 2;
        const auto [left, right] = inkColumns(img, lineHeight, img.height());
        ASSERT_LE(left, right) << "second line has no ink";
        // A single "x" is narrow enough to lie wholly in the first or last quarter when aligned to
        // a side. Centred, it must reach neither, and the midpoint check below then pins it to
        // within 6 pixels.
        EXPECT_EQ(left < img.width() / 4, c.shortLineAtLeft) << int(c.align);
        EXPECT_EQ(right > img.width() * 3 / 4, c.shortLineAtRight) << int(c.align);
        if (c.align == TextAlign::Center) {
            EXPECT_NEAR((left + right) / 2.0, img.width() / 2.0, 6.0);
        }
    }
}

TEST(TextLayout, AWrappedBlockHasItsWrapWidthWhateverTheText) {
    TextRasterizer text;
    const struct {
        TextAlign align;
        int inkFrom, inkTo;  // where the short text's ink may lie in the 300 px block
    } cases[] = {{TextAlign::Left, 0, 60}, {TextAlign::Center, 110, 190}, {TextAlign::Right, 240, 300}};
    for (const auto& c : cases) {
        TextStyle style;
        style.fontSize = 24;
        style.align = c.align;
        const RgbaImage shortText = text.rasterize("a b", style, 300);
        const RgbaImage longText = text.rasterize("The quick brown fox jumps over the lazy dog", style, 300);
        // The width is exactly the wrap width even for "a b", which needs far less. Without that,
        // the ink ranges in the table would mean nothing, since a shrunken block leaves no room to
        // align in.
        EXPECT_EQ(shortText.width(), 300) << int(c.align);
        EXPECT_EQ(longText.width(), 300) << int(c.align);
        EXPECT_GT(longText.height(), shortText.height());  // the long one wrapped
        const auto [left, right] = inkColumns(shortText, 0, shortText.height());
        EXPECT_GE(left, c.inkFrom) << int(c.align);
        EXPECT_LE(right, c.inkTo) << int(c.align);
    }
}

TEST(TextLayout, OutlineWidensTheBlockOnEverySide) {
    TextRasterizer text;
    TextStyle plain;
    plain.fontSize = 32;
    // Copied from the plain style so that the outline is the only difference between the two
    // images.
    TextStyle outlined = plain;
    outlined.outline = true;
    const int pad = TextRasterizer::outlineWidthFor(outlined);
    EXPECT_GE(pad, 1);
    const RgbaImage a = text.rasterize("Bob", plain);
    const RgbaImage b = text.rasterize("Bob", outlined);
    // The outline adds its width on both sides: with a pad of 2 the block grows by 4 in each
    // direction.
    EXPECT_EQ(b.width(), a.width() + 2 * pad);
    EXPECT_EQ(b.height(), a.height() + 2 * pad);
    // Empty text gives an empty image, not a small box made of outline padding.
    EXPECT_TRUE(text.rasterize("", outlined).empty());
}

TEST(TextLayout, PivotPlacesTheBlock) {
    auto renderer = HeadlessRenderer::create();
    ASSERT_NE(renderer, nullptr);
    const struct {
        Pivot pivot;
        float x;
        int expectLeftNear;   // -1: not checked
        int expectRightNear;  // -1: not checked
    } cases[] = {{Pivot::Left, 100, 100, -1}, {Pivot::Right, 600, -1, 600}, {Pivot::TopLeft, 50, 50, -1}};
    for (const auto& c : cases) {
        DrawList list;
        TextDraw t;
        t.text = "Score 1234";
        t.style.fontSize = 36;
        // With y at 400, scanning rows 300 to 500 finds the text whether the pivot centres the
        // block on that height or hangs it below.
        t.position = {c.x, 400};
        t.pivot = c.pivot;
        list.add({}, t);
        renderer->renderFrame(list, Rgba{0, 0, 0, 255});
        const RgbaImage canvas = renderer->readCanvasPixels();
        const auto [left, right] = inkColumns(canvas, 300, 500);
        ASSERT_LE(left, right);
        // Only the edge that the pivot fixes is checked; the other depends on how wide the font
        // draws the text. The 5 pixels of tolerance allow for blank space beside the glyphs.
        if (c.expectLeftNear >= 0) {
            EXPECT_NEAR(left, c.expectLeftNear, 5) << int(c.pivot);
        }
        if (c.expectRightNear >= 0) {
            EXPECT_NEAR(right, c.expectRightNear, 5) << int(c.pivot);
        }
    }
}

}  // namespace
}  // namespace engine

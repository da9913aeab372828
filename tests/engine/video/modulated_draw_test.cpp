// Tinted and faded pictures drawn from cached copies, gradients built at their drawn size and
// shapes whose size tweens: they must look as the plain modulated drawing would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/video/headless_renderer.hpp"
#include "engine/video/modulated_copy.hpp"

namespace engine {
namespace {

// Renders small draw lists through a HeadlessRenderer and compares the canvas it reads back with
// the colours that multiplying by the tint and then blending by alpha would give. The fixture
// makes a new renderer for each test; box builds a texture draw, and draw renders a list over
// black and returns the canvas. Within one test the frames share that renderer and its caches, so
// the order of draws matters: several tests draw first to fill a cache and then check that later
// frames reuse, replace or limit what it holds. Those tests also read counters from stats().
const Rgba kBlack{0, 0, 0, 255};

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance) {
    // The 8-bit channels widen to int before the subtraction, so a difference may be negative.
    // Alpha is not compared.
    const int d[] = {got.r - want.r, got.g - want.g, got.b - want.b};
    for (int v : d) {
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
                   << int(want.r) << "," << int(want.g) << "," << int(want.b);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ModulatedCopy, MultipliesEachChannelAsTheBackendDoes) {
    // Products are divided by 255 and cut off, not rounded: 128 * 127 / 255 is 63.75 and gives 63,
    // and 254 * 1 / 255 is 0.996 and gives 0. In the last row alpha 0 leaves the colour channels
    // as they were.
    const struct {
        Rgba pixel;
        Rgba modulation;
        Rgba expected;
    } cases[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {{255, 128, 1, 200}, {127, 127, 127, 128}, {127, 63, 0, 100}},
        {{254, 254, 254, 254}, {254, 1, 0, 255}, {253, 0, 0, 254}},
        {{10, 20, 30, 0}, {255, 255, 255, 0}, {10, 20, 30, 0}},
    };
    for (const auto& c : cases) {
        const RgbaImage copy = modulatedCopy(RgbaImage(3, 2, c.pixel), c.modulation);
        ASSERT_EQ(copy.width(), 3);
        ASSERT_EQ(copy.height(), 2);
        // Reads the far corner of the 3 x 2 copy, so a loop that stops a row or column early would
        // be caught.
        const Rgba got = copy.at(2, 1);
        EXPECT_EQ(got.r, c.expected.r);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_EQ(got.b, c.expected.b);
        EXPECT_EQ(got.a, c.expected.a);
    }
    RgbaImage translucent(4, 4, {1, 2, 3, 255});
    EXPECT_TRUE(isFullyOpaque(translucent));
    // One pixel at alpha 254 is enough to lose the opaque state, and an image without pixels does
    // not count as opaque.
    translucent.set(3, 3, {1, 2, 3, 254});
    EXPECT_FALSE(isFullyOpaque(translucent));
    EXPECT_FALSE(isFullyOpaque(RgbaImage()));
}

// GoogleTest builds a new fixture object for every test, so counters, caches and texture slots
// start fresh each time. A fatal failure in SetUp keeps the test body from running.
class ModulatedDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer_ = HeadlessRenderer::create();
        ASSERT_NE(renderer_, nullptr);
    }
    // A uniform 80 px picture at (x, y) with the given look.
    TextureDraw box(TextureId texture, float x, float y, Appearance look = {}) {
        // The position is the centre of the box. Tests that need another size or pivot overwrite
        // those fields in the returned draw.
        TextureDraw d;
        d.texture = texture;
        d.placement = Placement{{x, y}, 80.0f, 80.0f, Pivot::Center, 0.0f};
        d.appearance = look;
        return d;
    }
    RgbaImage draw(const DrawList& list) {
        // With black behind it, a see-through pixel reads back as its colour times its alpha,
        // which is what the expected values in the tests count on.
        renderer_->renderFrame(list, kBlack);
        return renderer_->readCanvasPixels();
    }
    std::unique_ptr<HeadlessRenderer> renderer_;
};

TEST_F(ModulatedDraw, ChangingTintOrAlphaRedrawsInTheNewLook) {
    const TextureId white = renderer_->createTexture(RgbaImage(80, 80, {255, 255, 255, 255}));
    const TextureId halfSeeThrough = renderer_->createTexture(RgbaImage(80, 80, {200, 100, 50, 128}));
    // The plain copy, the rotated and the part-filled box take different paths.
    const struct {
        const char* name;
        float rotation;
        float fill;
    } paths[] = {{"copy", 0.0f, 1.0f}, {"turned", 30.0f, 1.0f}, {"part filled", 0.0f, 0.9f}};
    // The same texture goes through several looks in a row, so a copy kept for the texture alone
    // would show the previous tint. For the last row the alpha is 128 / 255 * 0.5, about 0.251:
    // green 100 becomes 25, blue 50 becomes 12 and the tint removes red.
    const struct {
        TextureId texture;
        Rgba tint;
        float alpha;
        Rgba expected;
    } looks[] = {
        {white, {255, 0, 0, 255}, 1.0f, {255, 0, 0, 255}},
        {white, {0, 255, 0, 255}, 1.0f, {0, 255, 0, 255}},
        {white, {0, 255, 0, 255}, 0.5f, {0, 128, 0, 255}},
        {white, {0, 255, 0, 255}, 0.25f, {0, 64, 0, 255}},
        {white, {255, 255, 255, 255}, 1.0f, {255, 255, 255, 255}},
        {halfSeeThrough, {255, 255, 255, 255}, 1.0f, {100, 50, 25, 255}},
        {halfSeeThrough, {0, 255, 255, 255}, 0.5f, {0, 25, 12, 255}},
    };
    for (const auto& path : paths) {
        for (const auto& look : looks) {
            Appearance appearance;
            appearance.tint = look.tint;
            appearance.alpha = look.alpha;
            TextureDraw d = box(look.texture, 200, 200, appearance);
            // The sampled pixel is the pivot of the box, so a turn of 30 degrees leaves it
            // covered.
            d.placement.rotationDegrees = path.rotation;
            d.fill.amount = path.fill;
            DrawList list;
            list.add({}, d);
            EXPECT_TRUE(near(draw(list).at(200, 200), look.expected, 2))
                << path.name << ", tint " << int(look.tint.r) << "," << int(look.tint.g) << " alpha "
                << look.alpha;
        }
    }
}

TEST_F(ModulatedDraw, HalfFadedBoxBlendsWithWhatLiesBelow) {
    const TextureId below = renderer_->createTexture(RgbaImage(80, 80, {40, 80, 200, 255}));
    const TextureId above = renderer_->createTexture(RgbaImage(80, 80, {240, 220, 0, 255}));
    Appearance half;
    half.alpha = 0.5f;
    DrawList list;
    list.add({}, box(below, 300, 300));
    // Both entries have the same order key, so the box added later must be drawn on top.
    list.add({}, box(above, 300, 300, half));
    // Half of each colour: 240 / 2 + 40 / 2 is 140, 220 / 2 + 80 / 2 is 150 and 0 + 200 / 2 is
    // 100.
    const Rgba expected{140, 150, 100, 255};
    for (int frame = 0; frame < 3; ++frame)  // the first frame builds the copy, the others reuse it
        EXPECT_TRUE(near(draw(list).at(300, 300), expected, 2)) << "frame " << frame;
    // Tinted, the same box multiplies first and then blends.
    Appearance tintedHalf = half;
    // Only red changes: 240 * 128 / 255 is about 120, half of that is 60, and the 20 from below
    // makes 80.
    tintedHalf.tint = {128, 255, 255, 255};
    list.clear();
    list.add({}, box(below, 300, 300));
    list.add({}, box(above, 300, 300, tintedHalf));
    EXPECT_TRUE(near(draw(list).at(300, 300), Rgba{80, 150, 100, 255}, 2));
}

TEST_F(ModulatedDraw, ReleasedTextureCopiesNeverStandInForItsSuccessor) {
    Appearance faded;
    faded.alpha = 0.5f;
    const TextureId red = renderer_->createTexture(RgbaImage(80, 80, {255, 0, 0, 255}));
    DrawList list;
    list.add({}, box(red, 200, 200, faded));
    // This draw has to come before the release, so that a faded look of the red texture has been
    // used when its slot becomes free.
    EXPECT_TRUE(near(draw(list).at(200, 200), Rgba{128, 0, 0, 255}, 2));
    renderer_->releaseTexture(red);
    const TextureId blue = renderer_->createTexture(RgbaImage(80, 80, {0, 0, 255, 255}));
    // Without the reused slot the test would prove nothing. With it, a copy looked up by index
    // alone would show the blue box as dark red.
    ASSERT_EQ(blue.index, red.index);  // the slot is reused
    list.clear();
    list.add({}, box(blue, 200, 200, faded));
    EXPECT_TRUE(near(draw(list).at(200, 200), Rgba{0, 0, 128, 255}, 2));
}

TEST_F(ModulatedDraw, FadeOverManyFramesKeepsTheCopiesBounded) {
    const TextureId big = renderer_->createTexture(RgbaImage(400, 400, {255, 255, 255, 255}));
    for (int step = 0; step < 160; ++step) {
        Appearance look;
        // Alpha differs at each of the 160 steps, so no two frames share a look and no earlier
        // copy fits.
        look.alpha = static_cast<float>(step % 256) / 255.0f;
        look.tint = {255, static_cast<std::uint8_t>(step % 7 * 30), 255, 255};
        TextureDraw d = box(big, 360, 640, look);
        d.placement.width = d.placement.height = 400.0f;
        DrawList list;
        list.add({}, d);
        renderer_->renderFrame(list, kBlack);
    }
    const RendererStats stats = renderer_->stats();
    // More than 120 copies must have been built, or the limit of 110 below would hold without
    // anything being dropped. 110 copies of 640,000 bytes come to 70.4 million bytes.
    EXPECT_GT(stats.modulatedCopies, 120u);
    EXPECT_LE(stats.cachedModulated, 256u);
    // 400 x 400 copies are 640 kB each: the byte bound holds well below the entry bound.
    EXPECT_LE(stats.cachedModulated, 110u);
}

TEST_F(ModulatedDraw, PictureWithOpaqueMiddleBlendsOnlyItsEdges) {
    // A picture whose colour changes with the position, opaque in the middle, with a half
    // see-through frame and clear corners: every pixel must land where a blended copy puts it.
    RgbaImage picture(100, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool frame = x < 10 || x >= 90 || y < 10 || y >= 70;
            const bool corner = (x < 10 || x >= 90) && (y < 10 || y >= 70);
            const auto alpha = static_cast<std::uint8_t>(corner ? 0 : frame ? 128 : 255);
            picture.set(x, y,
                        Rgba{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 90, alpha});
        }
    }
    // An empty core would leave the split between opaque middle and blended edges untested. Here
    // the opaque part is the inner 80 x 60 pixels.
    ASSERT_GT(opaqueCore(picture).w, 0);
    const Rgba background{40, 80, 200, 255};
    const TextureId below = renderer_->createTexture(RgbaImage(200, 200, background));
    const TextureId above = renderer_->createTexture(picture);
    // The fractional position must land on whole pixels by dropping the fraction: 100.7 and 200.3
    // become column 100 and row 200, as the subtraction in the loop below expects.
    TextureDraw d = box(above, 100.7f, 200.3f);
    // The box gets the picture's own size, so one picture pixel maps to one canvas pixel without
    // scaling.
    d.placement.width = 100.0f;
    d.placement.height = 80.0f;
    d.placement.pivot = Pivot::TopLeft;
    // Covers 50 to 250 across and 140 to 340 down, so the whole scanned area has this background.
    TextureDraw under = box(below, 150.0f, 240.0f);
    under.placement.width = under.placement.height = 200.0f;
    DrawList list;
    list.add({}, under);
    list.add({}, d);
    const RgbaImage canvas = draw(list);
    int wrong = 0;
    for (int y = 195; y < 285; ++y) {
        for (int x = 95; x < 205; ++x) {
            // The scan goes 5 px past the picture on each side to catch stray paint, so picture.at
            // also gets coordinates outside the picture, from -5 up. A shift by one column changes
            // red by only 2, within the tolerance, but shows where the alpha steps at the frame.
            const Rgba expected = blendOver(background, picture.at(x - 100, y - 200));
            if (!near(canvas.at(x, y), expected, 2))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ModulatedDraw, GradientBackdropRunsTopToBottomAndTakesItsTint) {
    PictureDraw picture;
    picture.picture.top = {200, 100, 0, 255};
    picture.picture.bottom = {0, 100, 200, 255};
    picture.placement = Placement{{360.0f, 640.0f}, 720.0f, 1280.0f, Pivot::Center, 0.0f};
    // Row 640 is halfway, where 200 to 0 and 0 to 200 both give 100. Tint 26, 81, 236 then turns
    // that grey into about 10, 32, 93.
    const struct {
        Rgba tint;
        int y;
        Rgba expected;
    } cases[] = {
        {{255, 255, 255, 255}, 0, {200, 100, 0, 255}},    {{255, 255, 255, 255}, 640, {100, 100, 100, 255}},
        {{255, 255, 255, 255}, 1279, {0, 100, 200, 255}}, {{26, 81, 236, 255}, 0, {20, 32, 0, 255}},
        {{26, 81, 236, 255}, 640, {10, 32, 93, 255}},     {{26, 81, 236, 255}, 1279, {0, 32, 185, 255}},
    };
    for (const auto& c : cases) {
        picture.appearance.tint = c.tint;
        DrawList list;
        list.add({}, picture);
        const RgbaImage canvas = draw(list);
        EXPECT_TRUE(near(canvas.at(10, c.y), c.expected, 2)) << "row " << c.y << " tint " << int(c.tint.r);
        EXPECT_TRUE(near(canvas.at(710, c.y), c.expected, 2)) << "row " << c.y << " tint " << int(c.tint.r);
    }
    // A half-width backdrop at a fractional place covers its box and nothing beside it.
    picture.appearance = {};
    // The box spans 100.5 to 301.2 across and 100.5 to 200.7 down. Row 100 is only half inside,
    // yet must show the full top colour, so edges are not softened; column 302 and row 202 lie
    // just outside.
    picture.placement = Placement{{100.5f, 100.5f}, 200.7f, 100.2f, Pivot::TopLeft, 0.0f};
    DrawList list;
    list.add({}, picture);
    const RgbaImage canvas = draw(list);
    EXPECT_TRUE(near(canvas.at(101, 100), picture.picture.top, 2));
    EXPECT_TRUE(near(canvas.at(299, 199), picture.picture.bottom, 2));
    EXPECT_TRUE(near(canvas.at(302, 150), kBlack, 0));
    EXPECT_TRUE(near(canvas.at(150, 202), kBlack, 0));
}

TEST_F(ModulatedDraw, BackdropTallerThanTheCanvasShowsTheRowsOfItsWholeGradient) {
    // The map's backdrop: 3000 rows, scrolled so that rows 1000 to 2279 show.
    PictureDraw picture;
    picture.picture.top = {200, 100, 0, 255};
    picture.picture.bottom = {0, 100, 200, 255};
    picture.placement = Placement{{0.0f, -1000.0f}, 900.0f, 3000.0f, Pivot::TopLeft, 0.0f};
    DrawList list;
    list.add({}, picture);
    const RgbaImage canvas = draw(list);
    // One column is enough because the colour changes only from row to row. Canvas row 0 is
    // gradient row 1000, a third of the way down, so its red is about 133; a gradient squeezed
    // into the visible rows would start at 200.
    const RgbaImage whole = verticalGradient(picture.picture.top, picture.picture.bottom, 1, 3000);
    int wrong = 0;
    for (int y = 0; y < 1280; ++y) {
        for (int x : {0, 359, 719}) {
            const Rgba got = canvas.at(x, y);
            const Rgba want = whole.at(0, y + 1000);
            wrong += got.r != want.r || got.g != want.g || got.b != want.b ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ModulatedDraw, BackdropGrowingEveryFrameKeepsItsGradientWithoutFloodingTheCache) {
    PictureDraw picture;
    picture.picture.top = {200, 100, 0, 255};
    picture.picture.bottom = {0, 100, 200, 255};
    picture.placement = Placement{{360.0f, 0.0f}, 720.0f, 100.0f, Pivot::Top, 0.0f};
    DrawList first;
    first.add({}, picture);
    draw(first);
    // Taken after the first size has been drawn, so the final check counts only what the 40
    // further sizes add.
    const std::size_t cachedBefore = renderer_->stats().cachedShapes;
    for (int frame = 1; frame <= 40; ++frame) {
        picture.placement.height = 100.0f + frame * 25.0f;
        DrawList list;
        list.add({}, picture);
        const RgbaImage canvas = draw(list);
        // The box hangs from y 0 and its heights are whole numbers, so the last row is the height
        // minus 1: 124 in frame 1 and 1099 in frame 40, still on the canvas.
        const int bottomRow = static_cast<int>(picture.placement.height) - 1;
        ASSERT_TRUE(near(canvas.at(360, 0), picture.picture.top, 3)) << "frame " << frame;
        ASSERT_TRUE(near(canvas.at(360, bottomRow), picture.picture.bottom, 3)) << "frame " << frame;
    }
    // Forty different heights may leave at most two more entries; one picture kept per height
    // would leave 40.
    EXPECT_LE(renderer_->stats().cachedShapes, cachedBefore + 2);
}

TEST_F(ModulatedDraw, SizeTweenBuildsFewShapesAndTheFinalSizeIsBuiltOnce) {
    SpriteDraw sprite;
    sprite.shape = ShapeKind::Circle;
    sprite.color = {217, 74, 58, 255};
    sprite.accent = {255, 217, 210, 255};
    sprite.placement = Placement{{360, 640}, 100.0f, 100.0f, Pivot::Center, 0.0f};
    for (int frame = 0; frame <= 60; ++frame) {
        // The 61 frames have 61 different sizes, from 100 to 157 px.
        sprite.placement.width = sprite.placement.height = 100.0f + frame * 0.95f;  // ends at 157
        DrawList list;
        list.add({}, sprite);
        renderer_->renderFrame(list, kBlack);
    }
    const std::uint64_t afterTween = renderer_->stats().shapeRasterizations;
    EXPECT_LE(afterTween, 16u);  // a coarse grid, not one picture per frame
    // Once the size holds, the picture is built once at that size and then reused.
    DrawList still;
    still.add({}, sprite);
    for (int frame = 0; frame < 5; ++frame) renderer_->renderFrame(still, kBlack);
    // The last tween frame already had this size, so exactly one more build means that the exact
    // picture is made only once the size repeats.
    EXPECT_EQ(renderer_->stats().shapeRasterizations, afterTween + 1);

    // Drawn at its exact size, the circle looks as a fresh renderer draws it.
    const RgbaImage settled = renderer_->readCanvasPixels();
    // A second renderer has no shapes left over from the tween that could stand in for the exact
    // one.
    auto fresh = HeadlessRenderer::create();
    ASSERT_NE(fresh, nullptr);
    fresh->renderFrame(still, kBlack);
    const RgbaImage reference = fresh->readCanvasPixels();
    // The circle reaches from about 281 to 439 across and 561 to 719 down, so both sample lines
    // start and end outside it and cross its edges. Tolerance 0 makes any leftover scaling show
    // there.
    for (int x = 270; x < 450; x += 7) {
        EXPECT_TRUE(near(settled.at(x, 640), reference.at(x, 640), 0)) << "x " << x;
        EXPECT_TRUE(near(settled.at(360, x + 280), reference.at(360, x + 280), 0)) << "y " << x + 280;
    }
}

}  // namespace
}  // namespace engine

// Tint, alpha, clipping, rotation, run-time textures and the texture caches, drawn headless.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/video/headless_renderer.hpp"

namespace engine {
namespace {

// Draws sprites, texts and run-time textures over black and samples the canvas to check tint,
// alpha, clipping, rotation, flips and scale, then the life of texture handles, the cache limits
// and damaged input. Tests build their draws, often with square, and send them through draw or
// drawOne, or call renderFrame directly when only counters or sizes matter. A red channel of 0
// means that nothing was painted at that point, and above 200 that a white shape covers it. The
// renderer is new for each test but shared by its frames, which the exact counts in stats() depend
// on.
const Rgba kWhite{255, 255, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

// The position is the centre. Colour and accent are equal, so a sample reads the same colour
// whichever of the two painted it.
SpriteDraw square(float x, float y, float size, Rgba color) {
    SpriteDraw s;
    s.shape = ShapeKind::Rect;
    s.color = color;
    s.accent = color;
    s.placement = Placement{{x, y}, size, size, Pivot::Center, 0.0f};
    return s;
}

class RenderEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer_ = HeadlessRenderer::create();
        ASSERT_NE(renderer_, nullptr);
    }
    RgbaImage draw(const DrawList& list) {
        renderer_->renderFrame(list, kBlack);
        return renderer_->readCanvasPixels();
    }
    // Each call renders a whole new frame, so nothing from an earlier call may remain on the
    // canvas.
    Rgba drawOne(const SpriteDraw& s, int px, int py) {
        DrawList list;
        list.add({}, s);
        return draw(list).at(px, py);
    }
    std::unique_ptr<HeadlessRenderer> renderer_;
};

TEST_F(RenderEffects, TintMultipliesAndAlphaFades) {
    // The brightness of the untinted square is measured, not assumed to be 255, and the later
    // expectations are fractions of it.
    const Rgba plain = drawOne(square(100, 100, 80, kWhite), 100, 100);
    ASSERT_GT(plain.r, 200);

    SpriteDraw tinted = square(100, 100, 80, kWhite);
    tinted.appearance.tint = Rgba{127, 127, 127, 255};
    const Rgba grey = drawOne(tinted, 100, 100);
    EXPECT_NEAR(grey.r, plain.r * 127 / 255, 3);

    // Alpha outside 0 to 1 is clamped: -1 draws nothing and 3 looks the same as 1.
    const struct {
        float alpha;
        float expectedFraction;
    } fades[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& f : fades) {
        SpriteDraw faded = square(100, 100, 80, kWhite);
        faded.appearance.alpha = f.alpha;
        EXPECT_NEAR(drawOne(faded, 100, 100).r, plain.r * f.expectedFraction, 3) << "alpha " << f.alpha;
    }
}

TEST_F(RenderEffects, ClipRectangleHidesWhatLiesOutside) {
    SpriteDraw s = square(200, 200, 200, kWhite);  // covers 100..300
    // The clip spans 150 to 210 across, so of the three samples only x 180 lies inside it, while
    // all three lie inside the sprite.
    s.appearance.clip = CanvasRect{150, 150, 60, 300};
    DrawList list;
    list.add({}, s);
    const RgbaImage img = draw(list);
    EXPECT_GT(img.at(180, 200).r, 200);  // inside the clip
    EXPECT_EQ(img.at(120, 200).r, 0);    // in the sprite, left of the clip
    EXPECT_EQ(img.at(250, 200).r, 0);    // right of the clip

    // An empty clip shows nothing; the next entry without a clip is not affected by it.
    s.appearance.clip = CanvasRect{150, 150, 0, 0};
    list.clear();
    list.add({}, s);
    list.add({}, square(500, 500, 40, kWhite));
    const RgbaImage img2 = draw(list);
    EXPECT_EQ(img2.at(200, 200).r, 0);
    EXPECT_GT(img2.at(500, 500).r, 200);
}

TEST_F(RenderEffects, ShapesTurnAboutTheirPivot) {
    SpriteDraw bar;
    bar.shape = ShapeKind::Rect;
    bar.color = bar.accent = kWhite;
    // The bar covers 200 to 400 across and 290 to 310 down. After a quarter turn about its centre
    // these ranges swap, and so do the results at the two samples. The bar is symmetric, so the
    // direction of the turn is not tested.
    bar.placement = Placement{{300, 300}, 200, 20, Pivot::Center, 0.0f};
    EXPECT_GT(drawOne(bar, 380, 300).r, 200);
    EXPECT_EQ(drawOne(bar, 300, 380).r, 0);
    bar.placement.rotationDegrees = 90.0f;
    EXPECT_EQ(drawOne(bar, 380, 300).r, 0);
    EXPECT_GT(drawOne(bar, 300, 380).r, 200);
}

TEST_F(RenderEffects, FlipsMirrorTheBoxAndItsFill) {
    // A gauge filled to 0.3 from the left; flipped, it fills from the right like a mirrored widget.
    const struct {
        bool flipX;
        float rotation;  // 0 takes the copy path, a tiny turn the triangle path
        int filledX, emptyX;
    } cases[] = {
        {false, 0.0f, 130, 270}, {true, 0.0f, 270, 130}, {false, 0.001f, 130, 270}, {true, 0.001f, 270, 130}};
    for (const auto& c : cases) {
        SpriteDraw gauge = square(200, 200, 200, kWhite);
        // The box spans 100 to 300, so the fill is 60 px wide: 100 to 160, or 240 to 300 when
        // flipped. The samples at 130 and 270 are the middles of those strips.
        gauge.fill = Fill{0.3f, FillDirection::Horizontal, false};
        gauge.placement.flipX = c.flipX;
        // A turn of 0.001 degrees moves the ends of the box by less than 0.01 px, so both paths
        // must pass the same samples.
        gauge.placement.rotationDegrees = c.rotation;
        const RgbaImage img = [&] {
            DrawList list;
            list.add({}, gauge);
            return draw(list);
        }();
        EXPECT_GT(img.at(c.filledX, 200).r, 200) << c.flipX << " " << c.rotation;
        EXPECT_EQ(img.at(c.emptyX, 200).r, 0) << c.flipX << " " << c.rotation;
    }
    // A full arrow pointing right points left when flipped: its tip side is the narrow one.
    SpriteDraw arrow = square(300, 300, 200, kWhite);
    arrow.shape = ShapeKind::Arrow;
    EXPECT_GT(drawOne(arrow, 380, 300).r, 200);  // tip on the right
    EXPECT_EQ(drawOne(arrow, 220, 250).r, 0);    // above the shaft on the left
    EXPECT_GT(drawOne(arrow, 340, 250).r, 200);  // the head on the right
    // The flip mirrors about x 300, so each sample moves to 600 minus its x: 380 becomes 220 and
    // 340 becomes 260.
    arrow.placement.flipX = true;
    EXPECT_GT(drawOne(arrow, 220, 300).r, 200);
    EXPECT_EQ(drawOne(arrow, 380, 250).r, 0);
    EXPECT_GT(drawOne(arrow, 260, 250).r, 200);  // the head is now on the left
}

TEST_F(RenderEffects, ScaledTextReusesItsPicture) {
    // Returns the distance between the leftmost and rightmost columns that hold a pixel brighter
    // than 128, within the rows around the text's centre.
    auto inkWidth = [&](float scale) {
        DrawList list;
        TextDraw t;
        t.text = "Level complete";
        t.style.fontSize = 30;
        t.position = {360, 640};
        t.scale = scale;
        list.add({}, t);
        const RgbaImage img = draw(list);
        // These start values survive when no pixel is lit, so an empty picture returns -1 -
        // kCanvasWidth, the value expected for scale 0.
        int left = kCanvasWidth, right = -1;
        for (int y = 600; y < 680; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                if (img.at(x, y).r > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left;
    };
    const int normal = inkWidth(1.0f);
    // Read after the first draw at scale 1. The count must stay the same through the other scales,
    // which shows that the text picture is scaled and not built again.
    const std::uint64_t built = renderer_->stats().textRasterizations;
    EXPECT_NEAR(inkWidth(0.7f), normal * 0.7, 6.0);
    EXPECT_NEAR(inkWidth(2.0f), normal * 2.0, 8.0);
    EXPECT_EQ(inkWidth(0.0f), -kCanvasWidth - 1);  // nothing drawn
    EXPECT_EQ(renderer_->stats().textRasterizations, built);
}

TEST_F(RenderEffects, RuntimeTexturesDrawUntilReleased) {
    RgbaImage avatar(2, 2);
    avatar.set(0, 0, Rgba{255, 0, 0, 255});
    avatar.set(1, 0, Rgba{0, 255, 0, 255});
    avatar.set(0, 1, Rgba{0, 0, 255, 255});
    avatar.set(1, 1, kWhite);
    const TextureId id = renderer_->createTexture(avatar);
    ASSERT_TRUE(renderer_->hasTexture(id));
    EXPECT_EQ(renderer_->textureSize(id), (CanvasPoint{2.0f, 2.0f}));

    TextureDraw t;
    t.texture = id;
    // Stretched to 100 px, each source pixel fills a 50 px quarter. The samples lie 30 px from the
    // seams at 150, away from any mixing of neighbours.
    t.placement = Placement{{100, 100}, 100, 100, Pivot::TopLeft, 0.0f};
    DrawList list;
    list.add({}, t);
    RgbaImage img = draw(list);
    EXPECT_GT(img.at(120, 120).r, 200);  // top-left quarter red
    EXPECT_LT(img.at(120, 120).g, 60);
    EXPECT_GT(img.at(180, 120).g, 200);  // top-right green
    EXPECT_GT(img.at(120, 180).b, 200);  // bottom-left blue

    renderer_->releaseTexture(id);
    EXPECT_FALSE(renderer_->hasTexture(id));
    EXPECT_EQ(renderer_->textureSize(id), (CanvasPoint{0.0f, 0.0f}));
    // The list still holds the released handle; drawing it must paint nothing.
    img = draw(list);
    EXPECT_EQ(img.at(120, 120).r, 0);

    // A new texture in the freed slot does not revive the old handle.
    const TextureId other = renderer_->createTexture(RgbaImage(4, 4, kWhite));
    // The index is the same, yet the old handle must stay dead, so a handle has to be told apart
    // by more than its index.
    EXPECT_EQ(other.index, id.index);
    EXPECT_FALSE(renderer_->hasTexture(id));
    img = draw(list);
    EXPECT_EQ(img.at(120, 120).r, 0);

    // An image without pixels gets an invalid handle.
    EXPECT_FALSE(renderer_->createTexture(RgbaImage()).valid());
}

TEST_F(RenderEffects, UnchangedFramesReuseTheirTexturesAndCachesStayBounded) {
    DrawList list;
    TextDraw text;
    text.text = "Привет, Bob";
    text.style.outline = true;
    text.position = {360, 100};
    list.add({}, text);
    SpriteDraw star = square(300, 300, 90, Rgba{200, 150, 40, 255});
    star.shape = ShapeKind::Star;
    star.caption = "x2";
    list.add({}, star);

    renderer_->renderFrame(list);
    const RendererStats first = renderer_->stats();
    // The star's caption does not count as a second text, and the star with its caption counts as
    // one shape.
    EXPECT_EQ(first.textRasterizations, 1u);
    EXPECT_EQ(first.shapeRasterizations, 1u);
    for (int i = 0; i < 5; ++i) renderer_->renderFrame(list);
    EXPECT_EQ(renderer_->stats().textRasterizations, 1u);
    EXPECT_EQ(renderer_->stats().shapeRasterizations, 1u);
    // One first frame and five repeats.
    EXPECT_EQ(renderer_->stats().frames, 6u);

    // A fade changes no texture.
    DrawList faded;
    text.appearance.alpha = 0.4f;
    text.appearance.tint = Rgba{200, 100, 100, 255};
    faded.add({}, text);
    renderer_->renderFrame(faded);
    EXPECT_EQ(renderer_->stats().textRasterizations, 1u);

    // A counter that shows a new number every frame does not grow the cache without bound.
    for (int i = 0; i < 700; ++i) {
        DrawList counter;
        TextDraw n;
        n.text = std::to_string(i);
        n.position = {100, 100};
        counter.add({}, n);
        renderer_->renderFrame(counter);
    }
    EXPECT_LE(renderer_->stats().cachedTexts, 512u);
    EXPECT_GE(renderer_->stats().cachedTexts, 100u);
}

TEST_F(RenderEffects, BrokenPlacementsDrawNothingAndHarmNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Besides NaN and infinity there is a position of 3e9, beyond the range of a 32-bit int, and a
    // negative width. Four of the six are placed at (100, 100), where the loop checks that nothing
    // was painted.
    const Placement broken[] = {
        {{nan, 100}, 50, 50, Pivot::Center, 0.0f},  {{100, inf}, 50, 50, Pivot::Center, 0.0f},
        {{100, 100}, nan, 50, Pivot::Center, 0.0f}, {{100, 100}, 50, 50, Pivot::Center, nan},
        {{3e9f, 100}, 50, 50, Pivot::Center, 0.0f}, {{100, 100}, -50, 50, Pivot::Center, 0.0f},
    };
    for (const Placement& p : broken) {
        DrawList list;
        SpriteDraw s = square(0, 0, 1, kWhite);
        s.placement = p;
        list.add({}, s);
        TextDraw t;
        t.text = "x";
        // The text takes only the position, so entries broken in size or rotation give it a valid
        // place at (100, 400), while NaN and infinity carry over.
        t.position = {p.position.x, p.position.y + 300};  // broken or not, never over (100, 100)
        list.add({}, t);
        list.add({}, square(500, 500, 40, kWhite));  // drawn as usual after them
        const RgbaImage img = draw(list);
        EXPECT_EQ(img.at(100, 100).r, 0);
        EXPECT_GT(img.at(500, 500).r, 200);
    }
}

TEST_F(RenderEffects, HostileTextsAreDrawnSafely) {
    // The length 12 takes in the closing zero byte of the first literal, so that text also
    // contains a NUL. The bytes ff and fe never occur in UTF-8, and c3 starts a sequence that is
    // not completed.
    const std::string texts[] = {
        std::string("\xff\xfe broken \xc3", 12),  // invalid UTF-8
        std::string(5000, 'W'),                   // far longer than any label
        "\n\n",                                   // only line breaks
        "Ёжик в тумане",                          // Cyrillic
    };
    for (const std::string& t : texts) {
        DrawList list;
        TextDraw d;
        d.text = t;
        d.position = {360, 640};
        list.add({}, d);
        renderer_->renderFrame(list);
        const CanvasPoint size = renderer_->measureText(t, d.style);
        // The measured size has a ceiling as well, so 5000 wide letters may not ask for a picture
        // of unlimited width.
        EXPECT_LE(size.x, kMaxTextSide + 32.0f);
        EXPECT_LE(size.y, kMaxTextSide + 32.0f);
    }
    // Thirteen characters must have a real width; a font that skipped Cyrillic letters would
    // measure close to nothing.
    EXPECT_GT(renderer_->measureText("Ёжик в тумане", TextStyle{}).x, 50.0f);
}

}  // namespace
}  // namespace engine

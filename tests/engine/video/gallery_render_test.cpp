// A small gallery scene drawn headless, checked pixel by pixel at known points.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "engine/video/headless_renderer.hpp"

namespace engine {
namespace {

const Rgba kRed{217, 74, 58, 255};
const Rgba kBlue{58, 123, 213, 255};
const Rgba kYellow{242, 201, 76, 255};
const Rgba kGreen{76, 175, 80, 255};
const Rgba kGrey{128, 128, 128, 255};
const Rgba kTrack{40, 40, 48, 255};
const Rgba kAccent{255, 240, 220, 255};

bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult colourNear(const RgbaImage& img, int x, int y, Rgba want, int tolerance) {
    const Rgba got = img.at(x, y);
    if (near(got, want, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(got.r) << ", "
                                         << int(got.g) << ", " << int(got.b) << "), want about ("
                                         << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

SpriteDraw sprite(ShapeKind shape, Rgba color, float x, float y, float w, float h,
                  Pivot pivot = Pivot::Center) {
    SpriteDraw s;
    s.shape = shape;
    s.color = color;
    s.accent = kAccent;
    s.placement = Placement{{x, y}, w, h, pivot, 0.0f};
    return s;
}

TextDraw label(const std::string& text, float x, float y, bool outline) {
    TextDraw t;
    t.text = text;
    t.style.fontSize = 40;
    t.style.bold = true;
    t.style.outline = outline;
    t.style.outlineColor = Rgba{0, 0, 0, 255};
    t.position = {x, y};
    return t;
}

// Counts pixels of a canvas region that satisfy a test.
template <typename Pred>
int countPixels(const RgbaImage& img, int x0, int y0, int x1, int y1, Pred pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += pred(img.at(x, y)) ? 1 : 0;
    }
    return n;
}

class Gallery : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer_ = HeadlessRenderer::create(900, 1280, &error);
        ASSERT_NE(renderer_, nullptr) << error;
    }

    DrawList galleryScene() {
        DrawList list;
        PictureDraw bg;
        bg.picture =
            PictureLook{"Backgrounds/Forest", Rgba{46, 94, 58, 255}, Rgba{15, 36, 20, 255}, "Forest"};
        bg.placement = Placement{{0, 0}, kCanvasWidth, kCanvasHeight, Pivot::TopLeft, 0.0f};
        list.add({kDefaultRenderOrder, -100, 0}, bg);

        list.add({}, sprite(ShapeKind::Circle, kRed, 120, 200, 110, 110));
        list.add({}, sprite(ShapeKind::Diamond, kBlue, 360, 200, 110, 110));
        list.add({}, sprite(ShapeKind::Star, kYellow, 600, 200, 110, 110));
        list.add({}, sprite(ShapeKind::Hexagon, kGreen, 120, 360, 110, 110));
        list.add({}, sprite(ShapeKind::Heart, Rgba{170, 80, 200, 255}, 360, 360, 110, 110));
        list.add({}, sprite(ShapeKind::Shield, kBlue, 600, 360, 100, 110));

        // A gauge at 0.3 over its empty track.
        list.add({kDefaultRenderOrder, 1, 0}, sprite(ShapeKind::Rect, kTrack, 60, 520, 600, 40, Pivot::Left));
        SpriteDraw gauge = sprite(ShapeKind::Rect, kGreen, 60, 520, 600, 40, Pivot::Left);
        gauge.fill = Fill{0.3f, FillDirection::Horizontal, false};
        list.add({kDefaultRenderOrder, 2, 0}, gauge);

        list.add({kDefaultRenderOrder, 1, 0}, sprite(ShapeKind::Rect, kGrey, 360, 760, 700, 260));
        list.add({kDefaultRenderOrder, 2, 0}, label("Wave 3 of 10", 360, 680, true));
        list.add({kDefaultRenderOrder, 2, 0}, label("[ff0000]<b>Bob</b>", 360, 760, true));
        list.add({kDefaultRenderOrder, 2, 0}, label("Wave 3 of 10", 360, 840, false));

        SpriteDraw loader = sprite(ShapeKind::Circle, kYellow, 360, 1000, 120, 120);
        loader.fill = Fill{0.75f, FillDirection::Radial, false};
        list.add({}, loader);
        return list;
    }

    std::unique_ptr<HeadlessRenderer> renderer_;
};

TEST_F(Gallery, ShapesGaugeAndLetterboxAtKnownPoints) {
    renderer_->renderFrame(galleryScene(), Rgba{0, 0, 0, 255});
    const RgbaImage canvas = renderer_->readCanvasPixels();
    ASSERT_EQ(canvas.width(), kCanvasWidth);
    ASSERT_EQ(canvas.height(), kCanvasHeight);

    // Shape centres (a little below the gloss) show their colours.
    EXPECT_TRUE(colourNear(canvas, 120, 212, kRed, 32));
    EXPECT_TRUE(colourNear(canvas, 360, 212, kBlue, 32));
    EXPECT_TRUE(colourNear(canvas, 600, 205, kYellow, 32));
    EXPECT_TRUE(colourNear(canvas, 120, 372, kGreen, 32));
    // Outside the circle, near its bounding box corner, the background shows.
    EXPECT_FALSE(colourNear(canvas, 70, 150, kRed, 60));

    // Gauge at 0.3 of 600 px from x 60: the boundary is at x 240.
    EXPECT_TRUE(colourNear(canvas, 150, 520, kGreen, 32));
    EXPECT_TRUE(colourNear(canvas, 236, 520, kGreen, 32));
    EXPECT_TRUE(colourNear(canvas, 244, 520, kTrack, 24));
    EXPECT_TRUE(colourNear(canvas, 500, 520, kTrack, 24));

    // The radial loader at 0.75: the top-left quarter stays empty, the other three are filled.
    EXPECT_TRUE(colourNear(canvas, 390, 1030, kYellow, 40));
    EXPECT_TRUE(colourNear(canvas, 330, 1030, kYellow, 40));
    EXPECT_TRUE(colourNear(canvas, 390, 975, kYellow, 60));
    EXPECT_FALSE(colourNear(canvas, 330, 975, kYellow, 60));

    // The background gradient runs from its top colour to its bottom colour.
    EXPECT_TRUE(colourNear(canvas, 10, 2, Rgba{46, 94, 58, 255}, 6));
    EXPECT_TRUE(colourNear(canvas, 10, 1277, Rgba{15, 36, 20, 255}, 6));

    // The 900 px wide output letterboxes the 720 px canvas with 90 px bars.
    const RgbaImage output = renderer_->readOutputPixels();
    ASSERT_EQ(output.width(), 900);
    ASSERT_EQ(output.height(), 1280);
    EXPECT_TRUE(colourNear(output, 10, 640, Rgba{0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(output, 895, 640, Rgba{0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(output, 90 + 120, 212, kRed, 32));
    EXPECT_TRUE(colourNear(output, 92, 2, Rgba{46, 94, 58, 255}, 6));
}

TEST_F(Gallery, LabelsAreOutlinedAndMarkupIsShownAsPlainText) {
    renderer_->renderFrame(galleryScene());
    const RgbaImage canvas = renderer_->readCanvasPixels();
    auto black = [](Rgba c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    auto white = [](Rgba c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    auto red = [](Rgba c) { return c.r > 150 && c.g < 90 && c.b < 90; };

    // The outlined label has its white glyphs and black outline over the grey panel; the same
    // text without outline has white glyphs only.
    EXPECT_GT(countPixels(canvas, 20, 650, 700, 710, white), 200);
    EXPECT_GT(countPixels(canvas, 20, 650, 700, 710, black), 200);
    EXPECT_GT(countPixels(canvas, 20, 810, 700, 870, white), 200);
    EXPECT_EQ(countPixels(canvas, 20, 810, 700, 870, black), 0);

    // The markup-like name is drawn as it is: as wide as its literal text, in white, nothing red.
    TextStyle style;
    style.fontSize = 40;
    style.bold = true;
    style.outline = true;
    const CanvasPoint literal = renderer_->measureText("[ff0000]<b>Bob</b>", style);
    const CanvasPoint plain = renderer_->measureText("Bob", style);
    EXPECT_GT(literal.x, plain.x * 3.0f);
    EXPECT_GT(countPixels(canvas, 20, 730, 700, 790, white), 300);
    EXPECT_EQ(countPixels(canvas, 20, 730, 700, 790, red), 0);
    // Its left end is where a centred block of the literal text's width begins.
    const int left = static_cast<int>(360.0f - literal.x / 2.0f);
    EXPECT_GT(countPixels(canvas, left, 730, left + 20, 790, black), 0);
    EXPECT_EQ(countPixels(canvas, left - 12, 730, left - 2, 790, black), 0);
}

TEST_F(Gallery, ScreenshotIsANonBlankPng) {
    renderer_->renderFrame(galleryScene());
    const std::string path = ::testing::TempDir() + "gallery_screenshot.png";
    std::string error;
    ASSERT_TRUE(renderer_->saveScreenshotPng(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const RgbaImage canvas = renderer_->readCanvasPixels();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < canvas.height(); y += 7) {
        for (int x = 0; x < canvas.width(); x += 7) {
            const Rgba c = canvas.at(x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    }
    EXPECT_GT(colours.size(), 50u);
    EXPECT_FALSE(renderer_->saveScreenshotPng("/nonexistent-dir/x.png", &error));
    // A maintainer can keep the gallery to look at: PD_GALLERY_PNG=/tmp/gallery.png.
    if (const char* keep = std::getenv("PD_GALLERY_PNG"))
        renderer_->saveScreenshotPng(keep);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace engine

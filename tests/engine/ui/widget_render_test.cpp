// Widgets drawn through the scene drawer, headless: what shows where, fades, order, clipping,
// cameras, fills and run-time pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/components/material_component.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace engine {
namespace {

using namespace testing_ui;

// Adds a one-call sprite builder to the shared scene fixture. A test builds objects, calls frame()
// for a picture of the scene as it stands, and reads pixels by UI position with atUi. A picture
// taken earlier does not follow later changes, so frame() is called again after each change to be
// checked.
class WidgetRender : public UiScene {
  protected:
    Sprite& sprite(const std::string& name, const std::string& look, Vec3 at, int w, int h,
                   GameObject* parent = nullptr) {
        Sprite& s = object(name, parent, at).addComponent<Sprite>();
        s.setSpriteName(look);
        s.setSize(w, h);
        return s;
    }
};

TEST_F(WidgetRender, GalleryShowsEachWidgetWhereItStands) {
    TextureWidget& background = object("Background").addComponent<TextureWidget>();
    background.setPicturePath("Backgrounds/sky");
    background.makePixelPerfect();
    background.setDepth(-10);

    sprite("Red", "red", {-200, 300}, 100, 100);
    // The box is centred on its position, so it spans x from 0 to 200 and a fill of 0.5 ends at
    // 100; the samples at 50 and 170 fall on either side of that edge.
    Sprite& bar = sprite("Bar", "blue", {100, 300}, 200, 60);
    bar.setFillAmount(0.5f);  // left half only
    Sprite& corner = sprite("Corner", "green", {0, -300}, 80, 80);
    // The 80 by 80 box then covers x 0 to 80 and y -300 to -220, which puts the sample at (40,
    // -260) in its middle and the one at (-40, -260) outside.
    corner.setPivot(Pivot::BottomLeft);  // the box grows right and up from the origin
    Label& title = object("Title", nullptr, {0, 0}).addComponent<Label>();
    title.setText("Gallery");
    title.setFontSize(48);
    title.setEffect(LabelEffect::Outline);

    const RgbaImage image = frame();
    EXPECT_TRUE(isReddish(atUi(image, -200, 300)));
    EXPECT_TRUE(isBluish(atUi(image, 50, 300))) << "filled half";
    EXPECT_TRUE(isBackground(atUi(image, 170, 300))) << "unfilled half";
    EXPECT_TRUE(isGreenish(atUi(image, 40, -260)));
    EXPECT_TRUE(isBackground(atUi(image, -40, -260))) << "left of a bottom-left pivot";
    EXPECT_TRUE(isBackground(atUi(image, -300, -500)));

    int bright = 0;
    // Glyph shapes and gaps depend on the font, so no single pixel is relied on: 241 points along
    // the line are tested and more than 10 must be near white.
    for (int x = -120; x <= 120; ++x) {
        const Rgba c = atUi(image, static_cast<float>(x), 0.0f);
        bright += c.r > 200 && c.g > 200 && c.b > 200;
    }
    EXPECT_GT(bright, 10) << "the title's glyphs cross the label's line";

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "ui_gallery.png").string();
    // ASSERT stops the test when saving fails; file_size would throw on a missing file.
    ASSERT_TRUE(renderer_->saveScreenshotPng(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(WidgetRender, LabelShowsMarkupLikeNamesAsPlainText) {
    // A white label: read as markup, "[ff0000]" would colour it red and disappear from the width.
    const std::string name = "[ff0000]Bob[-] <b>x</b>";
    Label& label = object("Name").addComponent<Label>();
    label.setText(name);
    label.setFontSize(40);

    Label plain;  // measured only, never attached
    plain.setText("Bob x");
    plain.setFontSize(40);
    // All 23 characters have to print, against 5 in the plain text. Had the tags been taken as
    // markup, both labels would show the same letters at nearly equal widths, so a factor of 2
    // tells the cases apart.
    EXPECT_GT(label.printedSize(renderer_.get()).x, plain.printedSize(renderer_.get()).x * 2.0f);

    const RgbaImage image = frame();
    int red = 0;
    int white = 0;
    for (int y = -30; y <= 30; ++y) {
        for (int x = -300; x <= 300; ++x) {
            const Rgba c = atUi(image, static_cast<float>(x), static_cast<float>(y));
            // Each comparison adds 0 or 1. Red asks for low green as well, because a white pixel
            // is strong in red too.
            red += c.r > 150 && c.g < 80;
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    }
    EXPECT_EQ(red, 0);
    EXPECT_GT(white, 100);
}

TEST_F(WidgetRender, LabelOutlineUsesItsEffectColour) {
    Label& label = object("Outlined").addComponent<Label>();
    label.setText("HHHH");
    label.setFontSize(64);
    label.setColor(kBlack);
    label.setEffect(LabelEffect::Outline);
    label.setEffectColor(Color::fromBytes(0, 255, 0));
    label.setOutlineWidth(3);
    const RgbaImage image = frame();
    int green = 0;
    for (int y = -40; y <= 40; ++y) {
        for (int x = -120; x <= 120; ++x) {
            green += isGreenish(atUi(image, static_cast<float>(x), static_cast<float>(y)));
        }
    }
    EXPECT_GT(green, 50);
}

// The columns where the label's white glyphs show on its line.
std::pair<int, int> inkSpan(const RgbaImage& image, float uiY) {
    // Both stay -1 when no pixel on the row is bright, which gives a span of 0.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        const Rgba c = image.at(x, static_cast<int>(uiToCanvas(0, uiY).y));
        if (c.r > 200 && c.g > 200 && c.b > 200) {
            last = x;
            first = first < 0 ? x : first;
        }
    }
    return {first, last};
}

TEST_F(WidgetRender, LabelsScaleWithTheirObjectAndReuseTheirPictures) {
    Label& label = object("Damage").addComponent<Label>();
    label.setText("-125");
    label.setFontSize(24);
    const auto [a0, a1] = inkSpan(frame(), 0.0f);
    label.transform().setLocalScale({3, 3, 1});
    const auto [b0, b1] = inkSpan(frame(), 0.0f);
    // Guards the division below: a label that drew nothing, or a single column, has a span of 0.
    ASSERT_GT(a1, a0);
    EXPECT_NEAR(static_cast<float>(b1 - b0) / static_cast<float>(a1 - a0), 3.0f, 0.35f);

    // A popup's scale tween from 0.7 to 1 builds a few text pictures, not one per frame.
    const std::uint64_t before = renderer_->stats().textRasterizations;
    // The scale grows by 0.015 a frame, from 0.7 at i = 0 to 1.0 at i = 20, so 21 different sizes
    // are drawn.
    for (int i = 0; i <= 20; ++i) {
        const float s = 0.7f + 0.015f * static_cast<float>(i);
        label.transform().setLocalScale({s, s, 1});
        frame();
    }
    // The counter runs on from earlier frames, so the value read before the loop is subtracted.
    // One new picture per size would give 21.
    EXPECT_LE(renderer_->stats().textRasterizations - before, 3u);
}

TEST_F(WidgetRender, ChildrenFollowTheAlphaOfAnAncestor) {
    // A parent widget at alpha a fades its child sprite; a panel at alpha 0 hides its subtree.
    const struct {
        float parentAlpha;
        bool childVisible;
    } cases[] = {{1.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        for (GameObject* root : world().roots()) {
            world().destroyNow(*root);
        }
        // The parent covers only 10 units around the origin, far from both sample points, so what
        // shows at x = 200 is the child.
        Sprite& parent = sprite("Parent", "white", {0, 0}, 10, 10);
        parent.setAlpha(c.parentAlpha);
        sprite("Child", "red", {200, 0}, 100, 100, &parent.gameObject());
        Panel& panel = object("Popup").addComponent<Panel>();
        panel.setAlpha(0.0f);
        sprite("Hidden", "green", {-200, 0}, 100, 100, &panel.gameObject());

        const RgbaImage image = frame();
        EXPECT_EQ(isReddish(atUi(image, 200, 0)), c.childVisible) << "parent alpha " << c.parentAlpha;
        EXPECT_TRUE(isBackground(atUi(image, -200, 0)));
    }

    // Half alpha on a panel halves the child's brightness.
    for (GameObject* root : world().roots()) {
        world().destroyNow(*root);
    }
    Sprite& lit = sprite("Lit", "white", {0, 0}, 100, 100);
    const int full = atUi(frame(), 0, 0).r;
    Panel& fader = object("Fader").addComponent<Panel>();
    lit.gameObject().setParent(&fader.gameObject());
    fader.setAlpha(0.5f);
    // With a full value of 255 the half is 127, and readings from 121 to 133 pass.
    EXPECT_NEAR(atUi(frame(), 0, 0).r, full / 2, 6);
}

TEST_F(WidgetRender, DepthAndPanelBandsDecideWhatIsOnTop) {
    // Insertion order alone would leave the later blue sprite on top, so red at the centre shows
    // that depth is compared first.
    Sprite& high = sprite("High", "red", {0, 0}, 100, 100);
    high.setDepth(5);
    sprite("Low", "blue", {0, 0}, 100, 100);  // added later, lower depth
    EXPECT_TRUE(isReddish(atUi(frame(), 0, 0)));

    Panel& popup = object("Popup").addComponent<Panel>();
    // The child's depth of -100 is far below the red sprite's 5, so green can win only through the
    // panel's render order, which applies to the child and is compared before depth.
    popup.setRenderOrder(5000);
    sprite("OnPopup", "green", {0, 0}, 100, 100, &popup.gameObject()).setDepth(-100);
    EXPECT_TRUE(isGreenish(atUi(frame(), 0, 0)));
}

TEST_F(WidgetRender, ClippingPanelHidesWhatLiesOutsideItsWindow) {
    Panel& panel = object("Scroll").addComponent<Panel>();
    // The window is 200 by 200 around the panel's origin, x -100 to 100, while the sprite reaches
    // from -200 to 200. The sample at 150 is on the sprite but outside the window.
    panel.setClipping({0, 0}, {200, 200});
    panel.setClipFixedInParent(true);
    sprite("Wide", "red", {0, 0}, 400, 100, &panel.gameObject());
    RgbaImage image = frame();
    EXPECT_TRUE(isReddish(atUi(image, 90, 0)));
    EXPECT_TRUE(isBackground(atUi(image, 150, 0)));

    // Moving a panel whose clip is fixed in the parent scrolls the content under a still window.
    panel.transform().setLocalPosition({150, 0, 0});
    // The sprite now spans -50 to 350 and the window still ends at 100. Had the window moved
    // along, it would span 50 to 250 and x = 150 would be red.
    image = frame();
    EXPECT_TRUE(isReddish(atUi(image, 90, 0)));
    EXPECT_TRUE(isBackground(atUi(image, 150, 0)));
    EXPECT_TRUE(isBackground(atUi(image, 300, 0)));
}

TEST_F(WidgetRender, DrawLayerIsSeenThroughItsCamera) {
    Camera& camera = object("MapCamera", nullptr, {100, 0}).addComponent<Camera>();
    camera.setLayer(1);
    camera.setOrthographicSize(kFullViewHalfHeight / 2.0f);  // zoom 2
    GameObject& map = object("Map");
    // The marker carries no DrawLayer itself and gets layer 1 from this parent.
    map.addComponent<DrawLayer>(1);
    // The marker's edge lies 25 units from the camera's centre, which is 50 pixels at zoom 2. So
    // 45 hits it and 60 misses; at zoom 1 the point at 45 would miss too.
    sprite("Marker", "red", {100, 0}, 50, 50, &map);
    sprite("Hud", "blue", {-300, 500}, 40, 40);  // layer 0: no camera, identity view

    const RgbaImage image = frame();
    EXPECT_TRUE(isReddish(atUi(image, 0, 0))) << "the camera's position shows at the centre";
    EXPECT_TRUE(isReddish(atUi(image, 45, 0))) << "50 units at zoom 2 are 100 pixels";
    EXPECT_TRUE(isBackground(atUi(image, 60, 0)));
    EXPECT_TRUE(isBluish(atUi(image, -300, 500)));
}

TEST_F(WidgetRender, FillAmountStaysWithinZeroAndOne) {
    // NaN compares false against both bounds, so a plain clamp by comparison would keep it; here
    // it has to be stored as 0. Infinity ends at 1 like other values above the range.
    const struct {
        float given;
        float stored;
    } cases[] = {{0.25f, 0.25f},
                 {-1.0f, 0.0f},
                 {2.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    Sprite& s = sprite("Bar", "blue", {}, 10, 10);
    TextureWidget& t = object("Picture").addComponent<TextureWidget>();
    for (const auto& c : cases) {
        s.setFillAmount(c.given);
        t.setFillAmount(c.given);
        EXPECT_EQ(s.fillAmount(), c.stored) << c.given;
        EXPECT_EQ(t.fillAmount(), c.stored) << c.given;
    }
}

TEST_F(WidgetRender, AMaterialTintsOrdersAndShinesItsSprite) {
    Sprite& tinted = sprite("Tinted", "white", {-200, 300}, 100, 100);
    tinted.gameObject().addComponent<MaterialComponent>().material().setColor("_TintColor",
                                                                              Rgba{0, 0, 255, 255});
    Sprite& faded = sprite("Faded", "white", {200, 300}, 100, 100);
    faded.gameObject().addComponent<MaterialComponent>().material().setColor("_TintColor",
                                                                             Rgba{255, 255, 255, 0});
    // Same spot: the red one has the higher depth, the blue one a material order above the band.
    sprite("Red", "red", {-200, 0}, 100, 100).setDepth(10);
    sprite("Lifted", "blue", {-200, 0}, 100, 100)
        .gameObject()
        .addComponent<MaterialComponent>()
        .material()
        .setRenderQueue(4000);
    // A material without an order of its own keeps the sprite in its band.
    sprite("RedAgain", "red", {200, 0}, 100, 100).setDepth(10);
    // This sprite is added after the red one but sets no depth, so the red at depth 10 must stay
    // on top even with the material attached.
    sprite("Kept", "blue", {200, 0}, 100, 100).gameObject().addComponent<MaterialComponent>();
    Sprite& shiny = sprite("Shiny", "blue", {0, -300}, 200, 100);
    Material& shine = shiny.gameObject().addComponent<MaterialComponent>().material();

    const RgbaImage plain = frame();
    EXPECT_TRUE(isBluish(atUi(plain, -200, 300))) << "white times a blue tint";
    EXPECT_TRUE(isBackground(atUi(plain, 200, 300))) << "a tint of alpha 0 hides the sprite";
    EXPECT_TRUE(isBluish(atUi(plain, -200, 0))) << "the material's order draws over a higher depth";
    EXPECT_TRUE(isReddish(atUi(plain, 200, 0))) << "an unset order changes nothing";

    const struct {
        // Whole steps drop out, as 1.5 lights the same place as 0.5. The sprite spans x -100 to
        // 100: an offset of 0.1 lights it near the left edge, -0.1 near the right.
        float offset;
        float litX;   // inside the band
        float darkX;  // outside it
    } cases[] = {{0.5f, 0.0f, -80.0f}, {1.5f, 0.0f, -80.0f}, {0.1f, -90.0f, 0.0f}, {-0.1f, 90.0f, 0.0f}};
    for (const auto& c : cases) {
        shine.setTextureOffset(c.offset, 0.0f);
        const RgbaImage lit = frame();
        // The sprite is blue, so a rise in red of more than 60 marks the shine. The point outside
        // the band must match the plain frame exactly, which rules out a brightening of the whole
        // sprite.
        EXPECT_GT(atUi(lit, c.litX, -320).r, atUi(plain, c.litX, -320).r + 60) << c.offset;
        EXPECT_EQ(atUi(lit, c.darkX, -320), atUi(plain, c.darkX, -320)) << c.offset;
    }
}

TEST_F(WidgetRender, PixelPerfectTakesThePictureSize) {
    Sprite& s = sprite("Sized", "odd_size", {}, 1, 1);
    s.makePixelPerfect();
    EXPECT_EQ(s.width(), 37);
    EXPECT_EQ(s.height(), 53);
    s.setSpriteName("not_in_manifest");
    s.makePixelPerfect();
    EXPECT_EQ(s.width(), 64) << "the fallback look's size";
    s.setSize(-5, 10);
    EXPECT_EQ(s.width(), 0);

    // The engine's manifest service comes before the installed one.
    auto service = std::make_shared<AssetManifest>();
    // Uses the same name with another size, 11 by 13 instead of 37 by 53, so the result shows
    // which manifest answered.
    service->sprites["odd_size"] = flatLook("odd_size", {1, 2, 3, 255}, 11, 13);
    engine_.setService(service);
    s.setSpriteName("odd_size");
    s.makePixelPerfect();
    EXPECT_EQ(s.width(), 11);
    EXPECT_EQ(s.height(), 13);

    TextureWidget& avatar = object("Avatar").addComponent<TextureWidget>();
    avatar.setPicture(makePicture(RgbaImage(12, 7, {1, 2, 3, 255})));
    avatar.makePixelPerfect();
    EXPECT_EQ(avatar.width(), 12);
    EXPECT_EQ(avatar.height(), 7);
}

TEST_F(WidgetRender, RunTimePictureShowsAndItsTextureIsFreedWithIt) {
    TextureWidget& avatar = object("Avatar").addComponent<TextureWidget>();
    // The test keeps no handle to the picture, so nothing in the test body holds it once the
    // widget is destroyed.
    avatar.setPicture(makePicture(RgbaImage(4, 4, {255, 0, 255, 255})));
    avatar.setSize(100, 100);
    const Rgba shown = atUi(frame(), 0, 0);
    EXPECT_GT(shown.r, 200);
    EXPECT_LT(shown.g, 40);
    EXPECT_GT(shown.b, 200);
    EXPECT_EQ(drawer_->pictureTextureCount(), 1u);

    world().destroyNow(avatar.gameObject());
    frame();  // the widget is gone this frame; its picture is released after the draw
    frame();
    EXPECT_EQ(drawer_->pictureTextureCount(), 0u);
}

TEST_F(WidgetRender, InactiveAndDisabledWidgetsDrawNothing) {
    Sprite& off = sprite("Off", "red", {-100, 0}, 80, 80);
    off.setEnabled(false);
    Sprite& parent = sprite("Parent", "red", {100, 0}, 80, 80);
    sprite("Child", "blue", {100, 200}, 80, 80, &parent.gameObject());
    parent.gameObject().setActive(false);
    Sprite& unnamed = sprite("Unnamed", "", {0, -200}, 80, 80);
    (void)unnamed;
    const RgbaImage image = frame();
    EXPECT_TRUE(isBackground(atUi(image, -100, 0)));
    EXPECT_TRUE(isBackground(atUi(image, 100, 0)));
    EXPECT_TRUE(isBackground(atUi(image, 100, 200)));
    EXPECT_TRUE(isBackground(atUi(image, 0, -200)));
    // Stricter than the pixel checks: nothing may even be queued, whereas a transparent or
    // off-screen entry would leave the pixels as they are.
    EXPECT_EQ(drawer_->lastFrame().size(), 0u);
}

}  // namespace
}  // namespace engine

// A popup as the game's screens build one: opened by a button, scaled in by a tween, faded by an
// alpha tween on its panel, closed by its own button; drawn and clicked through the whole layer.

#include <gtest/gtest.h>

#include "engine/harness/scenario.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_runtime.hpp"
#include "engine/video/headless_renderer.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace engine {
namespace {

using namespace testing_ui;

class PopupFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer_ = HeadlessRenderer::create();
        ASSERT_NE(renderer_, nullptr);
        ui_ = std::make_unique<UiRuntime>(s_.engine(), renderer_.get(), &manifest_);
    }
    void TearDown() override { ui_.reset(); }

    Button& button(const std::string& name, GameObject* parent, Vec3 at, const std::string& look, int size) {
        GameObject& object = s_.world().createObject(name, parent);
        object.transform().setLocalPosition(at);
        Sprite& sprite = object.addComponent<Sprite>();
        sprite.setSpriteName(look);
        sprite.setSize(size, size);
        return object.addComponent<Button>();
    }
    Rgba pixel(float x, float y) {
        const CanvasPoint p = uiToCanvas(x, y);
        return renderer_->readCanvasPixels().at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    AssetManifest manifest_ = galleryManifest();
    Scenario s_;
    std::unique_ptr<HeadlessRenderer> renderer_;
    std::unique_ptr<UiRuntime> ui_;
};

TEST_F(PopupFlow, OpenScaleInClickInsideAndFadeOut) {
    Button& open = button("OpenButton", nullptr, {0, -400}, "blue", 120);
    GameObject& popup = s_.world().createObject("Popup");
    Panel& panel = popup.addComponent<Panel>();
    panel.setRenderOrder(5000);
    GameObject& blocker = s_.world().createObject("Blocker", &popup);
    blocker.addComponent<ClickArea>().setBox({0, 0}, {720, 1280});
    Button& close = button("CloseButton", &popup, {200, 0}, "red", 100);
    Label& title = s_.world().createObject("Title", &popup).addComponent<Label>();
    title.setText("[b]Bob[/b]");
    popup.setActive(false);

    int closes = 0;
    open.addClickHandler([&](Button&) {
        popup.setActive(true);
        popup.transform().setLocalScale({0.7f, 0.7f, 0.7f});
        s_.engine().tweens().scaleLocal(popup, {1, 1, 1}, 0.3f).setEase(Ease::OutBounce);
    });
    close.addClickHandler([&](Button& sender) {
        ++closes;
        EXPECT_EQ(&sender, &close);
        s_.engine().tweens().alpha(popup, 0.0f, 0.2f).onComplete([&] { popup.setActive(false); });
    });

    s_.tap(screenAt(0, -400));
    s_.runFrames(3);
    ASSERT_TRUE(popup.activeSelf());
    // While the popup scales in, the close button's area is smaller: a tap near its final right
    // edge misses it.
    EXPECT_LT(popup.transform().localScale().x, 0.95f);
    s_.tap(screenAt(240, 0));
    s_.runFrames(2);
    EXPECT_EQ(closes, 0) << "the blocker caught it";

    s_.runSeconds(0.5f);
    EXPECT_EQ(popup.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(isReddish(pixel(200, 0)));

    // The open button below the popup's blocker cannot be reached while the popup shows.
    s_.tap(screenAt(0, -400));
    s_.runFrames(2);
    s_.clickButton("CloseButton");
    EXPECT_EQ(closes, 1);
    s_.runFrames(4);
    EXPECT_LT(panel.alpha(), 1.0f);
    EXPECT_LT(pixel(200, 0).r, 150) << "fading with its panel";
    s_.runSeconds(0.5f);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_TRUE(isBluish(pixel(0, -400)));
}

}  // namespace
}  // namespace engine

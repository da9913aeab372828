// The assembled widget layer: SDL events reach buttons through the letterbox, frames are drawn, and
// the wheel's stand-in fingers appear only where a draggable camera is.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_runtime.hpp"
#include "engine/video/headless_renderer.hpp"
#include "tests/engine/input/sdl_test_events.hpp"

namespace engine {
namespace {

using test::mouseButton;

class UiRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A wide output: bars of 225 pixels left and right of a 450 x 800 canvas.
        renderer_ = HeadlessRenderer::create(900, 800);
        ASSERT_NE(renderer_, nullptr);
        ui_ = std::make_unique<UiRuntime>(engine_, renderer_.get(), &manifest_);
    }
    void TearDown() override { ui_.reset(); }
    void frame() { engine_.runFrame(1.0f / 60.0f); }

    AssetManifest manifest_;
    Engine engine_;
    CurrentEngineScope current_{engine_};
    std::unique_ptr<HeadlessRenderer> renderer_;
    std::unique_ptr<UiRuntime> ui_;
};

TEST_F(UiRuntimeTest, WindowClicksReachTheButtonUnderThem) {
    GameObject& object = engine_.world().createObject("Play");
    object.transform().setLocalPosition({200, 0, 0});  // 200 canvas pixels right of the centre
    Sprite& sprite = object.addComponent<Sprite>();
    sprite.setSpriteName("play");
    sprite.setSize(100, 100);
    int clicks = 0;
    object.addComponent<Button>().addClickHandler([&](Button&) { ++clicks; });

    // 200 canvas pixels are 125 window pixels right of the window centre (450, 400).
    const CanvasMapping mapping = renderer_->mapping();
    ui_->input().handle(mouseButton(SDL_MOUSEBUTTONDOWN, 575, 400), mapping);
    frame();
    ui_->input().handle(mouseButton(SDL_MOUSEBUTTONUP, 575, 400), mapping);
    frame();
    EXPECT_EQ(clicks, 1);
    ui_->input().handle(mouseButton(SDL_MOUSEBUTTONDOWN, 450, 400), mapping);
    frame();
    ui_->input().handle(mouseButton(SDL_MOUSEBUTTONUP, 450, 400), mapping);
    frame();
    EXPECT_EQ(clicks, 1) << "the centre is empty";
    EXPECT_EQ(ui_->drawer().lastFrame().size(), 1u);
    EXPECT_EQ(renderer_->stats().frames, 4u);
}

TEST_F(UiRuntimeTest, WheelFingersOnlyWhereAMapCameraIs) {
    const SDL_Event wheel = test::wheel(1);
    const struct {
        bool mapCamera;
        int touches;
    } cases[] = {{false, 0}, {true, 2}};
    for (const auto& c : cases) {
        GameObject& cameraObject = engine_.world().createObject("Camera");
        cameraObject.addComponent<Camera>();
        if (c.mapCamera) {
            cameraObject.addComponent<DraggableCamera>();
        }
        ui_->input().handle(wheel, renderer_->mapping());
        frame();
        EXPECT_GT(engine_.input().pinchDelta(), 0.0f);
        EXPECT_EQ(engine_.input().touchCount(), c.touches) << "map camera " << c.mapCamera;
        for (int i = 0; i < 4; ++i) {
            frame();
        }
        engine_.world().destroyNow(cameraObject);
    }
}

}  // namespace
}  // namespace engine

// SDL events into the input state: coordinates through the letterbox, mouse and real touches,
// the back key, wheel pinch with stand-in fingers, right-drag pan, two-finger pinch.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/input/sdl_input.hpp"
#include "tests/engine/input/sdl_test_events.hpp"

namespace engine {
namespace {

using test::finger;
using test::key;
using test::mouseButton;
using test::mouseMotion;
using test::wheel;

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdl_.install(
            engine_, [this] { return mapping_; }, false);
    }
    void send(const SDL_Event& e) { sdl_.handle(e, mapping_); }
    void frame() { engine_.runFrame(1.0f / 60.0f); }
    const InputState& input() { return engine_.input(); }

    Engine engine_;
    CurrentEngineScope current_{engine_};
    // A wide window: the 720 x 1280 canvas is scaled to 450 x 800 and centred with bars of 225.
    CanvasMapping mapping_{900, 800};
    SdlInput sdl_{engine_.input()};
};

TEST_F(SdlInputTest, WindowPositionsBecomeScreenPositionsThroughTheLetterbox) {
    const struct {
        int windowX, windowY;
        Vec2 screen;
    } cases[] = {
        {450, 400, {360, 640}},   // window centre -> canvas centre
        {225, 800, {0, 0}},       // bottom-left corner of the canvas
        {675, 0, {720, 1280}},    // top-right corner
        {100, 400, {-200, 640}},  // on the left bar: off the canvas
    };
    for (const auto& c : cases) {
        const Vec2 screen =
            SdlInput::windowToScreen(static_cast<float>(c.windowX), static_cast<float>(c.windowY), mapping_);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f) << c.windowX << "," << c.windowY;
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f) << c.windowX << "," << c.windowY;
    }

    send(mouseButton(SDL_MOUSEBUTTONDOWN, 450, 400));
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].id, kMouseTouchId);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    EXPECT_NEAR(input().touches()[0].position.x, 360.0f, 0.01f);
}

TEST_F(SdlInputTest, TouchesArriveOnceAndTakeTheLowestFreeIds) {
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    // SDL's mouse copy of the same touch is dropped.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 450, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 91, 0.4f, 0.5f));
    // ... and so is a touch SDL makes up from the mouse.
    SDL_Event fromMouse = finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    send(fromMouse);
    frame();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().touches()[0].id, 0);
    EXPECT_EQ(input().touches()[1].id, 1);
    EXPECT_FALSE(input().mouseButtonHeld(MouseButton::Left));

    send(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    frame();
    send(finger(SDL_FINGERDOWN, 12, 0.6f, 0.5f));
    frame();
    frame();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_NE(input().touchById(0), nullptr) << "a new finger takes the freed id 0";
}

TEST_F(SdlInputTest, EscapeAndAndroidBackArePressedForOneFrame) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        send(key(SDL_KEYDOWN, code));
        frame();
        EXPECT_TRUE(input().backPressed()) << code;
        send(key(SDL_KEYUP, code));
        frame();
        EXPECT_FALSE(input().backPressed()) << code;
        frame();
        EXPECT_FALSE(input().backPressed()) << code;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(sdl_.handle(quit, mapping_), SdlInput::EventResult::Quit);
}

TEST_F(SdlInputTest, WheelPinchesAndPlaysStandInFingers) {
    send(mouseMotion(450, 400));
    send(wheel(1));
    frame();
    EXPECT_FLOAT_EQ(input().pinchDelta(), Gestures::kPinchPerWheelStep);
    EXPECT_FLOAT_EQ(input().wheelDelta(), 1.0f);
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);

    frame();  // both fingers move apart: what a two-finger zoom reads as a spread
    ASSERT_EQ(input().touchCount(), 2);
    const Touch& a = input().touches()[0];
    const Touch& b = input().touches()[1];
    EXPECT_EQ(a.phase, TouchPhase::Moved);
    EXPECT_EQ(b.phase, TouchPhase::Moved);
    EXPECT_GE(a.id, kFirstSyntheticTouchId);
    const float now = distance(a.position, b.position);
    const float before = distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    EXPECT_NEAR(now - before, Gestures::kPinchPerWheelStep, 0.01f);
    EXPECT_FLOAT_EQ(input().pinchDelta(), 0.0f);

    frame();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input().touchCount(), 0);

    // Two steps down: two frames of closing fingers. Then, with stand-ins refused, the pinch only.
    send(wheel(-1));
    send(wheel(-1));
    frame();
    EXPECT_FLOAT_EQ(input().pinchDelta(), -2.0f * Gestures::kPinchPerWheelStep);
    int closingFrames = 0;
    for (int i = 0; i < 4; ++i) {
        frame();
        if (input().touchCount() == 2 && input().touches()[0].phase == TouchPhase::Moved) {
            ++closingFrames;
            EXPECT_GT(input().touches()[0].deltaPosition.x, 0.0f) << "the left finger moves right";
        }
    }
    EXPECT_EQ(closingFrames, 2);
    sdl_.setStandInsAllowed([] { return false; });
    send(wheel(1));
    frame();
    EXPECT_FLOAT_EQ(input().pinchDelta(), Gestures::kPinchPerWheelStep);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(SdlInputTest, RightDragPansAndTwoFingersPinchAndPan) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 450, 400, SDL_BUTTON_RIGHT));
    send(mouseMotion(460, 390));
    frame();
    // 10 window pixels are 16 canvas pixels (the canvas is scaled by 0.625); y flips.
    EXPECT_NEAR(input().panDelta().x, 16.0f, 0.01f);
    EXPECT_NEAR(input().panDelta().y, 16.0f, 0.01f);
    EXPECT_EQ(input().touchCount(), 0) << "only the left button is a touch";
    send(mouseButton(SDL_MOUSEBUTTONUP, 460, 390, SDL_BUTTON_RIGHT));
    frame();

    send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 2, 0.5f, 0.6f));
    frame();
    send(finger(SDL_FINGERMOTION, 2, 0.5f, 0.7f));
    frame();
    // 0.1 of 800 window pixels is 80 window pixels, 128 canvas pixels.
    EXPECT_NEAR(input().pinchDelta(), 128.0f, 0.05f);
    EXPECT_NEAR(input().panDelta().y, -64.0f, 0.05f);
}

}  // namespace
}  // namespace engine

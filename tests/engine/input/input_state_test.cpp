#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_state.hpp"

namespace engine {
namespace {

TEST(InputStateTest, TouchPhasesFollowDownMoveStillUp) {
    InputState input;
    input.injectTouchDown(3, {1.0f, 1.0f});
    input.sample();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].id, 3);

    input.injectTouchMove(3, {4.0f, 5.0f});
    input.sample();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(3.0f, 4.0f));

    input.sample();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(0.0f, 0.0f));

    input.injectTouchUp(3, {4.0f, 5.0f});
    input.sample();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputStateTest, DownAndUpBeforeOneSampleAreSpreadOverTwoFrames) {
    InputState input;
    input.injectTouchDown(0, {2.0f, 2.0f});
    input.injectTouchUp(0, {2.0f, 2.0f});
    input.sample();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    input.sample();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
}

TEST(InputStateTest, MouseIsThePrimaryTouchWhileItsButtonIsHeld) {
    InputState input;
    input.injectMouseMove({5.0f, 5.0f});
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pointerPosition(), Vec2(5.0f, 5.0f));

    input.injectMouseDown(MouseButton::Left, {6.0f, 6.0f});
    input.sample();
    ASSERT_NE(input.touchById(kMouseTouchId), nullptr);
    EXPECT_EQ(input.touchById(kMouseTouchId)->phase, TouchPhase::Began);
    EXPECT_TRUE(input.mouseButtonWentDown(MouseButton::Left));

    input.injectMouseMove({9.0f, 6.0f});
    input.sample();
    EXPECT_EQ(input.touchById(kMouseTouchId)->phase, TouchPhase::Moved);
    EXPECT_FALSE(input.mouseButtonWentDown(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Left));

    input.injectMouseUp(MouseButton::Left, {9.0f, 6.0f});
    input.sample();
    EXPECT_EQ(input.touchById(kMouseTouchId)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonWentUp(MouseButton::Left));
}

TEST(InputStateTest, MouseAsTouchCanBeSwitchedOff) {
    InputState input;
    input.setMouseAsTouch(false);
    input.injectMouseDown(MouseButton::Left, {6.0f, 6.0f});
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Left));
}

TEST(InputStateTest, KeysAndBackAreFrameEdges) {
    InputState input;
    input.injectBackPress();
    input.sample();
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.keyHeld(Key::Escape));
    input.sample();
    EXPECT_FALSE(input.backPressed());
    EXPECT_TRUE(input.keyWentUp(Key::Escape));
    EXPECT_FALSE(input.keyHeld(Key::Escape));
    input.sample();
    EXPECT_FALSE(input.keyWentUp(Key::Escape));
}

TEST(InputStateTest, GestureDeltasLastOneFrame) {
    InputState input;
    input.injectWheel(1.0f);
    input.injectWheel(2.0f);
    input.injectPinch(-0.5f);
    input.injectPan({3.0f, 4.0f});
    input.sample();
    EXPECT_EQ(input.wheelDelta(), 3.0f);
    EXPECT_EQ(input.pinchDelta(), -0.5f);
    EXPECT_EQ(input.panDelta(), Vec2(3.0f, 4.0f));
    input.sample();
    EXPECT_EQ(input.wheelDelta(), 0.0f);
    EXPECT_EQ(input.panDelta(), Vec2(0.0f, 0.0f));
}

TEST(InputStateTest, TwoFingersKeepTheirIds) {
    InputState input;
    input.injectTouchDown(0, {0.0f, 0.0f});
    input.injectTouchDown(1, {10.0f, 0.0f});
    input.sample();
    ASSERT_EQ(input.touchCount(), 2);
    input.injectTouchUp(0, {0.0f, 0.0f});
    input.injectTouchMove(1, {12.0f, 0.0f});
    input.sample();
    EXPECT_EQ(input.touchById(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.touchById(1)->phase, TouchPhase::Moved);
}

}  // namespace
}  // namespace engine

/*
 * Injects raw touch, mouse, key and gesture events into an InputState and checks what each
 * sample() makes of them. Injected events wait until the next sample(), which turns them into the
 * state of one frame; phases, edges and deltas then change or vanish at the sample after it. The
 * later tests also pass a time to sample(), since tap counts depend on when and where the presses
 * fall. The last one goes through Engine::runFrame(), where the engine does the sampling and
 * supplies the time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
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
    // The delta is the step since the previous sample: (4, 5) less (1, 1) is (3, 4).
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(3.0f, 4.0f));

    // With no new event the finger is still down, so the touch stays listed with a zero delta.
    input.sample();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(0.0f, 0.0f));

    input.injectTouchUp(3, {4.0f, 5.0f});
    input.sample();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for exactly one sample, so that readers can see the Ended phase,
    // and is gone at the next.
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
}

// Both events are waiting at the first sample. The lift is held back to the second one; if both
// were applied at once, a tap shorter than a frame would never be seen as Began.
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
    // A move without a button held updates the pointer position but makes no touch.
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
    // Going down is an edge seen in one sample only, while held stays true until the release.
    EXPECT_FALSE(input.mouseButtonWentDown(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Left));

    input.injectMouseUp(MouseButton::Left, {9.0f, 6.0f});
    input.sample();
    EXPECT_EQ(input.touchById(kMouseTouchId)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonWentUp(MouseButton::Left));
}

// The switch takes away only the touch made from the mouse; the button state is still tracked.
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
    // One back press needs no matching release: the first sample shows Escape held, the second
    // shows it going up, and the third shows neither.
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
    // Wheel steps injected before the same sample add up: 1 + 2 gives 3.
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
    // Finger 0 lifts while finger 1 moves in the same sample. Finger 1 must keep its id and not
    // slide down to 0, so both are looked up by id.
    input.injectTouchUp(0, {0.0f, 0.0f});
    input.injectTouchMove(1, {12.0f, 0.0f});
    input.sample();
    EXPECT_EQ(input.touchById(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.touchById(1)->phase, TouchPhase::Moved);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// One touch: down at `at` seconds at `where`, up `holdSeconds` later, `liftOffset` away.
struct Press {
    double at;
    Vec2 where;
    double holdSeconds = 0.05;
    Vec2 liftOffset{};
};

// The tap count each press showed in its Began frame.
std::vector<int> tapCounts(const std::vector<Press>& presses, int touchId = 0) {
    InputState input;
    std::vector<int> counts;
    for (const Press& press : presses) {
        input.injectTouchDown(touchId, press.where);
        input.sample(press.at);
        // Read before the lift is injected, while the touch is still in its Began frame.
        counts.push_back(input.touchById(touchId)->tapCount);
        input.injectTouchUp(touchId, press.where + press.liftOffset);
        input.sample(press.at + press.holdSeconds);
        // This extra sample clears the ended touch, so the next press starts with none listed.
        input.sample(press.at + press.holdSeconds + 0.01);
    }
    return counts;
}

TEST(InputStateTest, QuickTapsAtOneSpotCountUpAndAnythingElseStartsAgain) {
    const Vec2 spot{100.0f, 100.0f};
    // The 0.05 s default hold makes the double tap's gap 0.15 s from lift to press. The long-press
    // case has the same gap (0.6 to 0.75), so there the long hold is what breaks the series. After
    // the drag, the second press lands just where the first one lifted, yet it still counts as 1.
    const struct {
        const char* what;
        std::vector<Press> presses;
        std::vector<int> counts;
    } cases[] = {
        {"double tap", {{0.0, spot}, {0.2, spot}}, {1, 2}},
        {"triple tap, a little apart",
         {{0.0, spot}, {0.2, spot + Vec2{20, 0}}, {0.4, spot + Vec2{20, 20}}},
         {1, 2, 3}},
        {"too slow", {{0.0, spot}, {0.5, spot}}, {1, 1}},
        {"too far", {{0.0, spot}, {0.2, spot + Vec2{60, 0}}}, {1, 1}},
        {"after a drag", {{0.0, spot, 0.05, {80, 0}}, {0.2, spot + Vec2{80, 0}}}, {1, 1}},
        {"after a long press", {{0.0, spot, 0.6}, {0.75, spot}}, {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tapCounts(c.presses), c.counts) << c.what;
    }
}

TEST(InputStateTest, TheEngineTimesTapsWithItsUnscaledClock) {
    Engine engine;
    engine.clock().setTimeScale(0.0f);  // the pause popup: taps still count
    std::vector<int> counts;
    for (int tap = 0; tap < 2; ++tap) {
        engine.input().injectTouchDown(0, {10.0f, 10.0f});
        engine.input().injectTouchUp(0, {10.0f, 10.0f});
        engine.runFrame(1.0f / 64.0f);
        counts.push_back(engine.input().touchById(0)->tapCount);
        engine.runFrame(1.0f / 64.0f);
    }
    // The second press shows in frame 3 and the third in frame 35, which is 32 frames or 0.5 s
    // later, so the count starts again at 1. A clock stopped by the zero time scale would see no
    // gap and give 3.
    for (int frame = 0; frame < 30; ++frame) {
        engine.runFrame(1.0f / 64.0f);
    }
    engine.input().injectTouchDown(0, {10.0f, 10.0f});
    engine.runFrame(1.0f / 64.0f);
    counts.push_back(engine.input().touchById(0)->tapCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace engine

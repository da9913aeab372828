/*
 * Checks the tween runner by making tweens on a real engine, running frames of a chosen length and
 * comparing the object's state or the values passed to callbacks. Most checks count frames so that
 * the elapsed time lands on a known fraction of the duration. The tests cover exact end values,
 * replacement on the same property, delays, loops, time scale, springs and the ways a tween ends
 * early. The last test empties the runner from inside one of its own callbacks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/schedule/alpha_property.hpp"
#include "engine/schedule/tween_runner.hpp"

namespace engine {
namespace {

// Not exact in binary, unlike the 1/64 s steps used where a test compares a value partway through.
constexpr float kSixtieth = 1.0f / 60.0f;

// A component that is also an AlphaProperty, which is what lets an alpha tween on its object reach
// it.
class Fader : public Component, public AlphaProperty {
  public:
    float value = 1.0f;
    float alpha() const override { return value; }
    void setAlpha(float alpha) override { value = alpha; }
};

// The engine is built first and made current by the scope before the object is created; the order
// of the members matters.
class TweenTest : public ::testing::Test {
  protected:
    Engine engine;
    CurrentEngineScope scope{engine};
    GameObject& object = engine.world().createObject("moving");
    TweenRunner& tweens = engine.tweens();

    void frames(int count, float step = kSixtieth) {
        for (int i = 0; i < count; ++i) {
            engine.runFrame(step);
        }
    }
};

TEST_F(TweenTest, FinalUpdateDeliversTheExactEndValue) {
    // 0.3 s in 1/60 s frames never sums to exactly 0.3 in floats; the end must still be exact.
    const Vec3 target{123.456f, -7.89f, 0.1f};
    Vec3 lastUpdate;
    int completions = 0;
    tweens.moveLocal(object, target, 0.3f)
        .setEase(Ease::OutQuad)
        .onUpdate([&](Vec3 v) { lastUpdate = v; })
        .onComplete([&] { ++completions; });
    // 30 frames are about 0.5 s, well past the 0.3 s duration, so this also shows that a finished
    // tween completes once and then stays out of the way.
    frames(30);
    EXPECT_EQ(object.transform().localPosition(), target);
    EXPECT_EQ(lastUpdate, target);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, NewTweenOfTheSamePropertyReplacesTheRunningOne) {
    bool firstCompleted = false;
    tweens.moveLocal(object, {100.0f, 0.0f, 0.0f}, 1.0f).onComplete([&] { firstCompleted = true; });
    frames(30);
    const Vec3 midway = object.transform().localPosition();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 100.0f);

    bool secondCompleted = false;
    tweens.moveLocal(object, {0.0f, 50.0f, 0.0f}, 0.5f).onComplete([&] { secondCompleted = true; });
    frames(1);
    const Vec3 afterOne = object.transform().localPosition();
    // At an even pace, one 1/60 s frame of a 0.5 s tween covers 1/30 of the way, leaving x at
    // about 0.967 of midway. A restart from the origin or a jump to the end would fall outside the
    // two bounds.
    EXPECT_LT(afterOne.x, midway.x) << "the new tween starts from where the old one left the object";
    EXPECT_GT(afterOne.x, midway.x * 0.9f);
    // Runs past the time at which the first tween would have ended, so a leftover of it would
    // complete or move the object.
    frames(60);
    EXPECT_EQ(object.transform().localPosition(), Vec3(0.0f, 50.0f, 0.0f));
    EXPECT_FALSE(firstCompleted);
    EXPECT_TRUE(secondCompleted);
}

TEST_F(TweenTest, OtherPropertiesAndValueTweensRunSideBySide) {
    float value = 0.0f;
    tweens.moveLocal(object, {10.0f, 0.0f, 0.0f}, 0.5f);
    tweens.scaleLocal(object, {2.0f, 2.0f, 2.0f}, 0.5f);
    tweens.value(object, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
    // A second value tween on the same object does not replace the first, since value tweens have
    // no common property; hence the count of 4.
    tweens.value(object, 5.0f, 6.0f, 0.5f, [](float) {});
    EXPECT_EQ(tweens.activeCount(), 4u);
    // One frame more than the 30 that make 0.5 s, because the rounded sum of 1/60 s steps may fall
    // just short.
    frames(31);
    EXPECT_EQ(object.transform().localPosition().x, 10.0f);
    EXPECT_EQ(object.transform().localScale(), Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AlphaDrivesEveryAlphaPropertyOnTheObject) {
    Fader& a = object.addComponent<Fader>();
    Fader& b = object.addComponent<Fader>();
    tweens.alpha(object, 0.0f, 0.25f);
    // 8 steps of 1/64 s are 0.125 s, half the duration, so alpha has gone from 1 to 0.5.
    frames(8, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    frames(8, 1.0f / 64.0f);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenAfterIt) {
    tweens.moveLocal(object, {64.0f, 0.0f, 0.0f}, 1.0f).setDelay(0.5f);
    frames(16, 1.0f / 64.0f);
    // The move comes halfway through the 0.5 s delay; the tween must neither undo it nor ignore
    // it.
    object.transform().setLocalPosition({32.0f, 0.0f, 0.0f});  // moved by someone else during the delay
    frames(16, 1.0f / 64.0f);
    EXPECT_EQ(object.transform().localPosition().x, 32.0f);
    frames(32, 1.0f / 64.0f);
    // Half the duration has passed since the delay ended: 32 + (64 - 32) * 0.5 = 48. A start value
    // taken at creation would give 32 instead.
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 48.0f);
}

TEST_F(TweenTest, PingPongAlternatesAndEndsOnItsLastPass) {
    std::vector<float> seen;
    // Each pass takes 16 steps of 1/64 s, and three passes run 0 to 1, 1 to 0 and 0 to 1 again. An
    // odd number of passes therefore ends on the end value.
    tweens.value(object, 0.0f, 1.0f, 0.25f, [&](float v) { seen.push_back(v); })
        .setLoops(3, LoopMode::PingPong);
    frames(8, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    frames(8, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    frames(8, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f) << "second pass runs back";
    frames(8, 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(seen.back(), 0.0f);
    frames(16, 1.0f / 64.0f);
    EXPECT_EQ(seen.back(), 1.0f) << "third pass ends at the end value";
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopKeepsRunningUntilCancelled) {
    int updates = 0;
    // A loop count of -1 means no last pass. The 120 frames below cover about 2 s, some 20 passes
    // of 0.1 s.
    TweenHandle handle =
        tweens.value(object, 0.0f, 1.0f, 0.1f, [&](float) { ++updates; }).setLoops(-1, LoopMode::Restart);
    frames(120);
    EXPECT_TRUE(handle.isActive());
    handle.cancel();
    EXPECT_FALSE(handle.isActive());
    // Cancelling must stop the callback as well as the handle, so the count is held against five
    // further frames.
    const int before = updates;
    frames(5);
    EXPECT_EQ(updates, before);
}

TEST_F(TweenTest, CancelAllAndDestroyEndTweensWithoutCompletion) {
    bool completed = false;
    tweens.moveLocal(object, {1.0f, 0.0f, 0.0f}, 1.0f).onComplete([&] { completed = true; });
    tweens.scaleLocal(object, {2.0f, 1.0f, 1.0f}, 1.0f).onComplete([&] { completed = true; });
    tweens.cancelAll(object);
    EXPECT_FALSE(tweens.isTweening(object));

    TweenHandle onDestroyed =
        tweens.moveLocal(object, {1.0f, 0.0f, 0.0f}, 1.0f).onComplete([&] { completed = true; });
    // Destroying the object ends its tween at once, before another frame runs; the handle outlives
    // it and can still be asked.
    engine.world().destroyNow(object);
    EXPECT_FALSE(onDestroyed.isActive());
    // 1.5 s, longer than any of these tweens, so a completion that was merely postponed would
    // show.
    frames(90);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstAdvancesInTheNext) {
    float value = -1.0f;
    tweens.value(object, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    // Making the tween delivers no value by itself. The -1 lies outside the tweened range, so any
    // early call would be seen.
    EXPECT_EQ(value, -1.0f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f) << "made before frame 1: advances by frame 1's whole duration";
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessIgnored) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    engine.clock().setTimeScale(0.5f);
    tweens.value(object, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    tweens.value(object, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).ignoreTimeScale();
    // The 0.5 s frame counts as 0.25 s at half scale and in full for the tween that ignores the
    // scale.
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, TwoDimensionalValueTween) {
    Vec2 seen;
    tweens.value2(object, {0.0f, 10.0f}, {4.0f, 20.0f}, 0.5f, [&](Vec2 v) { seen = v; });
    frames(1, 0.25f);
    // Halfway through, each component is interpolated by itself: 0 to 4 gives 2, and 10 to 20
    // gives 15.
    EXPECT_EQ(seen, Vec2(2.0f, 15.0f));
    frames(1, 0.25f);
    EXPECT_EQ(seen, Vec2(4.0f, 20.0f));
}

TEST_F(TweenTest, StrongSpringArrivesAtOnceAndWeakSpringGlidesThenSettlesExactly) {
    GameObject& glider = engine.world().createObject("glider");
    const Vec3 target{300.0f, -120.0f, 0.0f};
    bool strongDone = false;
    bool weakDone = false;
    // A spring takes a strength in place of a duration. At 1000 one frame is enough to land
    // exactly on the target and complete.
    tweens.spring(object, target, 1000.0f).onComplete([&] { strongDone = true; });
    tweens.spring(glider, target, 8.0f).onComplete([&] { weakDone = true; });
    frames(1);
    EXPECT_EQ(object.transform().localPosition(), target);
    EXPECT_TRUE(strongDone);
    const Vec3 afterOne = glider.transform().localPosition();
    EXPECT_GT(afterOne.x, 0.0f);
    EXPECT_LT(afterOne.x, target.x * 0.5f) << "strength 8 moves only part of the way per frame";

    int frameCount = 1;
    // The limit of 600 frames, about 10 s, makes a spring that never settles fail the test instead
    // of hanging it.
    while (!weakDone && frameCount < 600) {
        frames(1);
        ++frameCount;
    }
    EXPECT_TRUE(weakDone);
    EXPECT_GT(frameCount, 30);
    EXPECT_EQ(glider.transform().localPosition(), target);
}

TEST_F(TweenTest, SpringReplacesAPositionTween) {
    tweens.moveLocal(object, {100.0f, 0.0f, 0.0f}, 1.0f);
    tweens.spring(object, {-5.0f, 0.0f, 0.0f}, 1000.0f);
    // Runs through the full second of the replaced move, which would have left the object at x =
    // 100.
    frames(60);
    EXPECT_EQ(object.transform().localPosition(), Vec3(-5.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TweenRunnerEdgeTest, CallbackClearingAllTweensIsSafe) {
    Engine engine;
    GameObject& object = engine.world().createObject("o");
    int otherUpdates = 0;
    // This callback runs while the runner is updating its tweens and removes them all, including
    // the one being updated. The second tween, made later, must then get no update even in the
    // same frame.
    engine.tweens().value(object, 0.0f, 1.0f, 1.0f, [&](float) { engine.tweens().clear(); });
    engine.tweens().value(object, 0.0f, 1.0f, 1.0f, [&](float) { ++otherUpdates; });
    engine.runFrame(1.0f / 64.0f);
    engine.runFrame(1.0f / 64.0f);
    EXPECT_EQ(otherUpdates, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace engine

// The scene helpers: the depth-first search by name and the timed move with its callback.

#include "core/Extensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/harness/scenario.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

// --- Search ---------------------------------------------------------------------------------------

class ExtensionsSearch : public ::testing::Test {
  protected:
    engine::Scenario scenario;
    GameObject& root = scenario.world().createObject("Root");
    GameObject& first = scenario.world().createObject("First", &root);
    GameObject& firstTwin = scenario.world().createObject("Twin", &first);
    GameObject& deep = scenario.world().createObject("Deep", &firstTwin);
    GameObject& second = scenario.world().createObject("Second", &root);
    GameObject& secondTwin = scenario.world().createObject("Twin", &second);
    GameObject& hidden = scenario.world().createObject("Hidden", &second);
};

TEST_F(ExtensionsSearch, FindsDepthFirstWithTheTargetItselfFirst) {
    hidden.setActive(false);
    struct Case {
        const char* name;
        GameObject* expected;
    };
    const std::vector<Case> cases{
        {"Root", &root},
        {"Twin", &firstTwin},  // the first child's whole subtree comes before the
                               // second child
        {"Deep", &deep},
        {"Second", &second},
        {"Hidden", &hidden},  // inactive objects are searched too
        {"Missing", nullptr},
        {"twin", nullptr},  // exact names only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::Search(&root, c.name), c.expected) << c.name;
    }
    EXPECT_EQ(Extensions::Search(&second, "Twin"), &secondTwin);
    EXPECT_EQ(Extensions::Search(nullptr, "Root"), nullptr);
}

// --- SmoothMove -------------------------------------------------------------------------------------

// Owns the move routines, as the battle's and the map's components do.
class Mover : public engine::Component {};

class ExtensionsSmoothMove : public ::testing::Test {
  protected:
    // A step of 1/64 s keeps every time and progress in the tests exact.
    engine::Scenario scenario;
    Mover& mover = scenario.world().createObject("Mover").addComponent<Mover>();
    GameObject& target = scenario.world().createObject("Target");
    std::vector<GameObject*> arrivals;
    // The number of the frame (counted from 1) in which the callback ran.
    std::uint64_t arrivalFrame = 0;

    engine::RoutineHandle move(GameObject* moved, Vec3 from, Vec3 to, float time, float delay) {
        return mover.startRoutine(
            Extensions::SmoothMove(moved, from, to, time, delay, [this](GameObject& object) {
                arrivals.push_back(&object);
                arrivalFrame = scenario.clock().frameCount();
            }));
    }
    Vec3 position() const { return target.transform().localPosition(); }
};

TEST_F(ExtensionsSmoothMove, WaitsTheDelayMovesLinearlyAndCallsBackAfterArriving) {
    const Vec3 from{0.0f, 0.0f, 0.0f};
    const Vec3 to{64.0f, -32.0f, 0.0f};
    target.transform().setLocalPosition({5.0f, 5.0f, 0.0f});
    move(&target, from, to, 0.5f, 1.0f);

    // The first second: the delay; the object stays where it was.
    scenario.runFrames(63);
    EXPECT_EQ(position(), (Vec3{5.0f, 5.0f, 0.0f}));
    // Frame 64 (t = 1 s): the first step, progress 1/64 s / 0.5 s.
    scenario.runFrames(1);
    EXPECT_EQ(position(), (Vec3{2.0f, -1.0f, 0.0f}));
    // Half way after a further quarter second.
    scenario.runFrames(15);
    EXPECT_EQ(position(), (Vec3{32.0f, -16.0f, 0.0f}));
    // Frame 95: progress reaches exactly 1, the object is at the end ~0.5 s after the delay.
    scenario.runFrames(16);
    EXPECT_EQ(position(), to);
    EXPECT_TRUE(arrivals.empty());
    // One more step past t = 1 (frame 96), then the loop ends (97) and one more frame passes (98).
    scenario.runFrames(2);
    EXPECT_TRUE(arrivals.empty());
    scenario.runFrames(1);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0], &target);
    EXPECT_EQ(arrivalFrame, 98u);
    scenario.runFrames(10);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(position(), to);
}

TEST_F(ExtensionsSmoothMove, EndsExactlyOnTheEndPosition) {
    // start + (end - start) would round off these values.
    const Vec3 from{0.1f, 0.2f, 0.3f};
    const Vec3 to{0.7f, -1.3f, 5.9f};
    move(&target, from, to, 0.3f, 0.0f);
    scenario.runFrames(40);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(position(), to);
}

TEST_F(ExtensionsSmoothMove, ADelayOfZeroStillWaitsOneFrame) {
    scenario.runFrames(1);
    move(&target, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 1.0f, 0.0f);
    EXPECT_EQ(position(), (Vec3{0.0f, 0.0f, 0.0f}));
    scenario.runFrames(1);
    EXPECT_GT(position().x, 0.0f);
}

TEST_F(ExtensionsSmoothMove, ATimeOfZeroOrLessPutsTheTargetAtTheEndOnTheFirstStep) {
    const Vec3 to{3.0f, 4.0f, 5.0f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float time : {0.0f, -1.0f, -0.0f, nan}) {
        arrivals.clear();
        target.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        move(&target, {0.0f, 0.0f, 0.0f}, to, time, 0.0f);
        scenario.runFrames(1);
        EXPECT_EQ(position(), to) << "time " << time;
        scenario.runFrames(3);
        EXPECT_EQ(arrivals.size(), 1u) << "time " << time;
        EXPECT_FALSE(std::isnan(position().x));
    }
}

TEST_F(ExtensionsSmoothMove, ATimeOfZeroInAFrameOfNoDurationIsNoNaN) {
    // Time scale 0 (a paused battle): the frame lasts 0 s, and 0 / 0 must not reach the position.
    scenario.engine().clock().setTimeScale(0.0f);
    scenario.runFrames(1);
    move(&target, {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, 0.0f, 0.0f);
    scenario.runFrames(1);
    EXPECT_EQ(position(), (Vec3{1.0f, 2.0f, 3.0f}));
}

TEST_F(ExtensionsSmoothMove, ATargetDestroyedDuringTheMoveEndsItWithoutTheCallback) {
    const engine::RoutineHandle routine = move(&target, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.5f, 0.0f);
    scenario.runFrames(5);
    scenario.world().destroy(target);
    scenario.runFrames(60);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_FALSE(mover.isRoutineRunning(routine));
}

TEST_F(ExtensionsSmoothMove, ATargetDestroyedWhileWaitingForTheCallbackGetsNone) {
    // Frame 1 puts the target at the end, frame 2 ends the loop, frame 3 would call back; the
    // target is destroyed at the end of frame 2.
    move(&target, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
    scenario.runFrames(1);
    scenario.world().destroy(target);
    scenario.runFrames(5);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(ExtensionsSmoothMove, NoTargetEndsAfterOneFrameWithoutTheCallback) {
    const engine::RoutineHandle routine = move(nullptr, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.5f, 0.0f);
    EXPECT_TRUE(mover.isRoutineRunning(routine));
    scenario.runFrames(1);
    EXPECT_FALSE(mover.isRoutineRunning(routine));
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(ExtensionsSmoothMove, StopsWithTheComponentThatStartedIt) {
    move(&target, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.5f, 0.0f);
    scenario.runFrames(3);
    // Destroyed at the end of the next frame.
    scenario.world().destroy(mover.gameObject());
    scenario.runFrames(1);
    const Vec3 reached = position();
    EXPECT_LT(reached.x, 10.0f);
    scenario.runFrames(60);
    EXPECT_EQ(position(), reached);
    EXPECT_TRUE(arrivals.empty());
}

}  // namespace

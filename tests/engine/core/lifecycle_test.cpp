/*
 * Follows components and objects from creation to destruction and checks which steps they receive
 * and when. A recording component writes each step into a journal, which tests clear once the
 * setup steps are of no interest. Awake and enable come inside the call that adds a component,
 * start and the updates come from frames, and disable and destroy come from the world or the
 * engine's shutdown. Handles and references are checked to read empty once their target is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// One sixty-fourth is exact in binary, so adding it up frame after frame brings no rounding error.
constexpr float kStep = 1.0f / 64.0f;

// Records every lifecycle step it receives into a shared journal, prefixed by its label.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void lateUpdate(float) override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const char* step) { journal_.push_back(label_ + ":" + step); }
    std::vector<std::string>& journal_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    Engine engine;
    CurrentEngineScope scope{engine};
    World& world = engine.world();
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AddComponentRunsAwakeThenEnableInsideTheCall) {
    GameObject& object = world.createObject("a");
    object.addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesButEnablesOnActivation) {
    GameObject& object = world.createObject("a");
    object.setActive(false);
    object.addComponent<Recorder>(journal, "a");
    // Awake does not depend on the object being active; only enable is held back.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake"}));
    object.setActive(true);
    // Each switch brings its own enable or disable, while awake is never repeated.
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "a:disable", "a:enable"}));
}

// A component made during frame N has its first frame in N+1, where start, update and late update all run.
class Spawner : public Component {
  public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}

  protected:
    void update(float) override {
        // The flag limits the spawner to one child, so the second frame's journal holds only that
        // child's steps.
        if (!spawned_) {
            spawned_ = true;
            GameObject& child = world().createObject("spawned");
            child.addComponent<Recorder>(journal_, "new");
        }
    }

  private:
    std::vector<std::string>& journal_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameGetsItsFirstFrameNext) {
    world.createObject("spawner").addComponent<Spawner>(journal);
    engine.runFrame(kStep);
    // The child is made during the frame's updates, yet neither its start nor its late update runs
    // in what is left of that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"new:awake", "new:enable"}));
    journal.clear();
    engine.runFrame(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"new:start", "new:update", "new:late"}));
}

TEST_F(LifecycleTest, StartWaitsUntilEnabledAndUpdatesSkipDisabled) {
    GameObject& object = world.createObject("a");
    Recorder& recorder = object.addComponent<Recorder>(journal, "a");
    recorder.setEnabled(false);
    journal.clear();
    // A frame spent disabled does not use up the start step; it stays pending until the component
    // is enabled.
    engine.runFrame(kStep);
    EXPECT_TRUE(journal.empty());
    recorder.setEnabled(true);
    engine.runFrame(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, DestroyDeliversDisableThenDestroyParentFirst) {
    GameObject& parent = world.createObject("p");
    GameObject& child = world.createObject("c", &parent);
    parent.addComponent<Recorder>(journal, "p");
    child.addComponent<Recorder>(journal, "c");
    journal.clear();
    world.destroyNow(parent);
    // Destruction goes through the tree twice: everything is disabled first, then everything is
    // destroyed. A child is thus still undestroyed while its parent handles disable.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
}

TEST_F(LifecycleTest, HandleToDestroyedObjectReadsEmptyAndSecondDestroyDoesNothing) {
    GameObject& object = world.createObject("a");
    Recorder& recorder = object.addComponent<Recorder>(journal, "a");
    const ObjectHandle handle = object.handle();
    const ComponentRef<Recorder> ref(&recorder);
    ASSERT_EQ(handle.get(), &object);
    ASSERT_EQ(ref.get(), &recorder);
    journal.clear();

    world.destroy(object);
    EXPECT_TRUE(handle.valid()) << "end-of-frame destroy keeps the object until the frame ends";
    // A repeated request in the same frame is ignored, so disable and destroy come once each.
    world.destroy(object);
    engine.runFrame(kStep);
    EXPECT_FALSE(handle.valid());
    EXPECT_EQ(ref.get(), nullptr);
    // Its last frame still ran; the destroy steps came once.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "a:late", "a:disable", "a:destroy"}));
    engine.runFrame(kStep);
    // A further frame adds nothing to the five steps already recorded.
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(LifecycleTest, HandleFromAnEndedEngineReadsEmpty) {
    ObjectHandle handle;
    {
        Engine other;
        // The engine and its world end with this block while the handle lives on, so reading it
        // afterwards must give null and not reach into the dead world.
        handle = other.world().createObject("gone").handle();
        ASSERT_TRUE(handle.valid());
    }
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
    GameObject& object = world.createObject("a");
    const ObjectHandle handle = object.handle();
    world.destroyAfter(object, 0.5f);
    // Covers frames 1 to 31, up to 31/64 = 0.484375 seconds, which is still short of the delay.
    for (int frame = 1; frame < 32; ++frame) {
        engine.runFrame(kStep);
        ASSERT_TRUE(handle.valid()) << "frame " << frame;
    }
    engine.runFrame(kStep);  // time reaches 0.5 s exactly
    EXPECT_FALSE(handle.valid());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ShutdownTest, DestroysEverythingWithItsSteps) {
    Engine engine;
    std::vector<std::string> journal;
    GameObject& keeper = engine.world().createObject("keeper");
    // Surviving a scene load does not spare an object from shutdown.
    keeper.setSurvivesSceneLoad(true);
    keeper.addComponent<Recorder>(journal, "keeper");
    engine.world().createObject("plain").addComponent<Recorder>(journal, "plain");
    journal.clear();
    engine.shutdown();
    // Unrelated objects are taken one at a time: the keeper gets both of its steps before the
    // plain object gets its first, unlike a parent and child destroyed together.
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper:disable", "keeper:destroy", "plain:disable",
                                                 "plain:destroy"}));
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

}  // namespace
}  // namespace engine

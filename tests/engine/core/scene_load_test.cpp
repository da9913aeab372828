/*
 * Runs scene loads with components that write their lifecycle steps to a shared journal, then
 * compares the exact order. The fixture registers two scenes, and a component in "first" asks for
 * "next" from its update, so a single frame after loading "first" carries out the whole switch.
 * Objects marked to survive stay in the world; the others are destroyed before the new scene's
 * components awake. Further tests cover unknown names, pending delayed calls, and builders or
 * awakes that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

namespace engine {
namespace {

// A power of two, so adding steps up in floats is exact: 32 of them make 0.5 seconds.
constexpr float kStep = 1.0f / 64.0f;

using Journal = std::vector<std::string>;

// Writes each callback as "label:step". Since several tracers share one journal, it shows the
// order between objects as well as within one.
class Tracer : public Component {
  public:
    Tracer(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Kept per component besides the journal, so a test can tell which tracer received a notice.
    std::vector<std::string> loadedScenes;

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void lateUpdate(float) override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded(const std::string& scene) override {
        loadedScenes.push_back(scene);
        note("loaded " + scene);
    }
    void note(const std::string& step) { journal_.push_back(label_ + ":" + step); }

    Journal& journal_;
    std::string label_;
};

// Requests the next scene from its update; the rest of the frame must still run.
class Loader : public Tracer {
  public:
    using Tracer::Tracer;

  protected:
    // Replaces the base update, so the journal shows this text in place of "update" and marks the
    // moment of the request.
    void update(float) override {
        note("update, requests next");
        engine().loadScene("next");
    }
};

class SceneLoadTest : public ::testing::Test {
  protected:
    // "later" and "keeper" are made after "loader", so their updates fall after the request and
    // show that the frame is carried to its end. Only "keeper" is marked to survive.
    void SetUp() override {
        engine.scenes().registerScene("first", [this](World& world) {
            world.createObject("loader").addComponent<Loader>(journal, "loader");
            world.createObject("later").addComponent<Tracer>(journal, "later");
            GameObject& keeper = world.createObject("keeper");
            keeper.setSurvivesSceneLoad(true);
            keeper.addComponent<Tracer>(journal, "keeper");
        });
        engine.scenes().registerScene("next", [this](World& world) {
            world.createObject("fresh").addComponent<Tracer>(journal, "fresh");
        });
    }

    Engine engine;
    CurrentEngineScope scope{engine};
    Journal journal;
};

TEST_F(SceneLoadTest, LoadRequestedMidFrameTakesEffectAfterTheFrame) {
    // Loads within the call: awake and enable have run when it returns, while start waits for the
    // first frame.
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_EQ(engine.activeSceneName(), "first");
    EXPECT_EQ(journal, (Journal{"loader:awake", "loader:enable", "later:awake", "later:enable",
                                "keeper:awake", "keeper:enable"}))
        << "the whole scene is built before any component awakes";
    journal.clear();

    engine.runFrame(kStep);
    // Each phase runs over all three objects before the next phase begins. The switch follows the
    // last "late": the old objects go, "fresh" awakes, and then the survivor is told. "fresh" has
    // no start here because this frame's start phase is already over.
    EXPECT_EQ(journal, (Journal{
                           "loader:start",
                           "later:start",
                           "keeper:start",
                           "loader:update, requests next",
                           "later:update",
                           "keeper:update",
                           "loader:late",
                           "later:late",
                           "keeper:late",
                           "loader:destroy",
                           "later:destroy",
                           "fresh:awake",
                           "fresh:enable",
                           "keeper:loaded next",
                       }));
    EXPECT_EQ(engine.activeSceneName(), "next");
    EXPECT_EQ(findObject(engine.world(), "loader"), nullptr);
    EXPECT_EQ(findObject(engine.world(), "later"), nullptr);
    EXPECT_NE(findObject(engine.world(), "keeper"), nullptr);
    EXPECT_NE(findObject(engine.world(), "fresh"), nullptr);
    EXPECT_EQ(engine.world().roots().size(), 2u);

    journal.clear();
    engine.runFrame(kStep);
    // Starts come before updates, so "fresh" starts before "keeper" updates. "keeper" is not
    // started again; it keeps its state and its earlier place in the order.
    EXPECT_EQ(journal,
              (Journal{"fresh:start", "keeper:update", "fresh:update", "keeper:late", "fresh:late"}));
}

TEST_F(SceneLoadTest, ComponentsMadeByTheLoadDoNotGetItsNotice) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    engine.runFrame(kStep);
    auto* fresh = findComponent<Tracer>(engine.world());
    ASSERT_NE(fresh, nullptr);
    for (Tracer* tracer : findComponents<Tracer>(engine.world())) {
        if (tracer->gameObject().name() == "fresh") {
            EXPECT_TRUE(tracer->loadedScenes.empty());
        } else {
            // Exactly one entry: "keeper" was itself made by the load of "first" and so got no
            // notice of it, only of "next".
            EXPECT_EQ(tracer->loadedScenes, std::vector<std::string>{"next"});
        }
    }
}

TEST_F(SceneLoadTest, LoadEndsTheDestroyedObjectsRoutinesAndCalls) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    Tracer* later = findComponent<Tracer>(engine.world());
    ASSERT_NE(later, nullptr);
    bool called = false;
    // Due after 0.5 seconds, which is 32 steps, but the first frame already switches scenes and
    // destroys the owner. The 64 frames after it cover a full second, so a call that was still
    // alive would have fired.
    later->invoke("x", 0.5f, [&] { called = true; });
    engine.runFrame(kStep);
    for (int i = 0; i < 64; ++i) {
        engine.runFrame(kStep);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

TEST_F(SceneLoadTest, UnknownSceneIsRefusedAndTheSceneStays) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_FALSE(engine.loadSceneNow("nowhere"));
    // The deferred request is refused when it is made, so nothing is left pending for the end of a
    // frame.
    engine.loadScene("nowhere");
    EXPECT_FALSE(engine.pendingScene().has_value());
    EXPECT_EQ(engine.activeSceneName(), "first");
}

TEST_F(SceneLoadTest, ChildOfASurvivorSurvivesWithItsRoot) {
    engine.scenes().registerScene("holder", [](World& world) {
        GameObject& root = world.createObject("root");
        GameObject& child = world.createObject("child", &root);
        child.setSurvivesSceneLoad(true);  // marks the root
    });
    // Builds nothing, so a "child" found after this load can only be the one made by "holder".
    engine.scenes().registerScene("empty", [](World&) {});
    ASSERT_TRUE(engine.loadSceneNow("holder"));
    ASSERT_TRUE(engine.loadSceneNow("empty"));
    EXPECT_NE(findObject(engine.world(), "child"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class ThrowsOnAwake : public Component {
  protected:
    void awake() override { throw std::runtime_error("bad layout"); }
};

// An exception leaves loadSceneNow whether it comes from the builder or from the awake steps that
// follow a finished build. In the first case the steps held back for the half-built scene are
// never run.
TEST(SceneBuildFailureTest, ThrowingBuilderOrAwakeReachesTheCaller) {
    Engine engine;
    Journal halfJournal;
    engine.scenes().registerScene("broken builder", [&](World& world) {
        world.createObject("half").addComponent<Tracer>(halfJournal, "half");
        throw std::runtime_error("builder failed");
    });
    engine.scenes().registerScene(
        "broken awake", [](World& world) { world.createObject("bad").addComponent<ThrowsOnAwake>(); });
    EXPECT_THROW(engine.loadSceneNow("broken builder"), std::runtime_error);
    EXPECT_TRUE(halfJournal.empty()) << "a failed build runs no steps";
    EXPECT_THROW(engine.loadSceneNow("broken awake"), std::runtime_error);
    // The engine goes on: a later build runs its steps at once again.
    Journal journal;
    // Outside a build, awake and enable run inside addComponent. Had a failed load left the engine
    // holding steps back, this journal would stay empty.
    engine.world().createObject("after").addComponent<Tracer>(journal, "after");
    EXPECT_EQ(journal, (Journal{"after:awake", "after:enable"}));
}

}  // namespace
}  // namespace engine

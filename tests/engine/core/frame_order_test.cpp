/*
 * Pins down what one engine frame does and in which order. The tests run frames by hand with a
 * fixed step and let hooks, component steps, delayed calls, routines, tweens, destroys and scene
 * loads write into one journal. They also cover hooks that change the hook list while it runs, a
 * component step that throws, and services stored by type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 64.0f;
using Journal = std::vector<std::string>;

// Sets up one of each kind of work on its first frame, and records its own steps.
class Everything : public Component {
  public:
    explicit Everything(Journal& journal) : journal_(journal) {}

  protected:
    void start() override {
        journal_.push_back("start");
        // Even with no delay the call does not run in the frame that asked for it; it shows up in
        // the second frame, as do the routine and the tween.
        invoke("call", 0.0f, [this] { journal_.push_back("delayed call"); });
        startRoutine(routine());
        engine().tweens().value(gameObject(), 0.0f, 1.0f, 10.0f,
                                [this](float) { journal_.push_back("tween"); });
        doomed_ = world().createObject("doomed").handle();
        doomed_->addComponent<Doomed>(journal_);
    }
    void update(float) override {
        journal_.push_back("update");
        if (engine().clock().frameCount() == 2) {
            // Both requests are only noted here. The object goes after the late updates, and the
            // new scene loads after that, still before the draw.
            world().destroy(*doomed_.get());
            engine().loadScene("next");
        }
    }
    void lateUpdate(float) override { journal_.push_back("late update"); }

  private:
    class Doomed : public Component {
      public:
        explicit Doomed(Journal& journal) : journal_(journal) {}

      protected:
        void onDestroy() override { journal_.push_back("end-of-frame destroy"); }

      private:
        Journal& journal_;
    };

    Routine routine() {
        // Gives up the frame in which the routine was started, so its line belongs to the second
        // frame.
        co_await nextFrame();
        journal_.push_back("routine");
    }

    Journal& journal_;
    ObjectHandle doomed_;
};

TEST(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    Engine engine;
    CurrentEngineScope scope(engine);
    Journal journal;
    engine.hooks().add(FramePhase::InputSample, [&](Engine&, float) { journal.push_back("input"); });
    engine.hooks().add(FramePhase::Pointer, [&](Engine&, float) { journal.push_back("pointer"); });
    engine.hooks().add(FramePhase::Animation, [&](Engine&, float) { journal.push_back("animation"); });
    engine.hooks().add(FramePhase::Draw, [&](Engine&, float) { journal.push_back("draw"); });
    engine.hooks().add(FramePhase::FrameEnd, [&](Engine&, float) { journal.push_back("frame end"); });
    engine.scenes().registerScene("next", [&](World&) { journal.push_back("scene load"); });
    GameObject& object = engine.world().createObject("everything");
    // The second frame loads another scene, and this object has to outlast it.
    object.setSurvivesSceneLoad(true);
    object.addComponent<Everything>(journal);

    engine.runFrame(kStep);
    EXPECT_EQ(journal, (Journal{"input", "start", "pointer", "update", "animation", "late update", "draw",
                                "frame end"}));

    journal.clear();
    engine.runFrame(kStep);
    EXPECT_EQ(journal, (Journal{"input", "pointer", "update", "delayed call", "routine", "tween", "animation",
                                "late update", "end-of-frame destroy", "scene load", "draw", "frame end"}));
}

TEST(FrameOrderTest, RemovedHookNoLongerRuns) {
    Engine engine;
    int runs = 0;
    const FrameHookId id = engine.hooks().add(FramePhase::Draw, [&](Engine&, float) { ++runs; });
    engine.runFrame(kStep);
    engine.hooks().remove(id);
    engine.runFrame(kStep);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Thrower : public Component {
  public:
    bool armed = true;

  protected:
    void update(float) override {
        if (armed) {
            // Disarmed before the throw, since nothing after it would run; the second frame's
            // update then passes quietly.
            armed = false;
            throw std::runtime_error("boom");
        }
    }
};

TEST(FrameOrderTest, EngineStaysUsableAfterAStepThrows) {
    Engine engine;
    Thrower& thrower = engine.world().createObject("thrower").addComponent<Thrower>();
    EXPECT_THROW(engine.runFrame(1.0f / 64.0f), std::runtime_error);
    // The exception leaves through the middle of a frame, so the in-frame mark has to be cleared
    // on the way out.
    EXPECT_FALSE(engine.inFrame());
    engine.runFrame(1.0f / 64.0f);
    EXPECT_FALSE(thrower.armed);
    // The frame that threw counts as well, which makes two.
    EXPECT_EQ(engine.clock().frameCount(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A plain struct with no base class is enough to be a service; its type alone is the key.
struct AudioStandIn {
    int volume = 7;
};

TEST(EngineServicesTest, OneServicePerTypeReplacedBySetting) {
    Engine engine;
    EXPECT_EQ(engine.service<AudioStandIn>(), nullptr);
    engine.setService(std::make_shared<AudioStandIn>());
    ASSERT_NE(engine.service<AudioStandIn>(), nullptr);
    EXPECT_EQ(engine.service<AudioStandIn>()->volume, 7);
    auto replacement = std::make_shared<AudioStandIn>();
    replacement->volume = 3;
    engine.setService(replacement);
    // Comparing addresses shows that the very object passed in is now the service, not a changed
    // copy of the old one.
    EXPECT_EQ(engine.service<AudioStandIn>(), replacement.get());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(FrameHooksTest, HooksAddedOrRemovedByAHookTakeEffectSafely) {
    Engine engine;
    std::vector<std::string> journal;
    // Declared ahead of the first hook, which captures it by reference and reads it only when the
    // frame runs, after the id has been assigned.
    FrameHookId second;
    engine.hooks().add(FramePhase::Draw, [&](Engine& running, float) {
        journal.push_back("first");
        running.hooks().remove(second);
        // A hook added during its own phase waits for the next frame. Frame 2 therefore runs the
        // one added in frame 1, while the one added in frame 2 is still waiting, so "added"
        // appears once. Removing the second hook again in frame 2 does nothing.
        running.hooks().add(FramePhase::Draw, [&](Engine&, float) { journal.push_back("added"); });
    });
    second = engine.hooks().add(FramePhase::Draw, [&](Engine&, float) { journal.push_back("second"); });
    engine.runFrame(1.0f / 64.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    journal.clear();
    engine.runFrame(1.0f / 64.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
}  // namespace engine

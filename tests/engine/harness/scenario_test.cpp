/*
 * Checks the scenario harness, which drives an engine frame by frame and feeds it touches, back
 * presses and clicks. Small watcher components record what a game component would see in its
 * update, and the tests compare those records. Failures are thrown as ScenarioFailure, or passed
 * to a handler when one is set. The button tests cover who delivers a click: the scenario itself,
 * an installed click handler or a router owned by the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/harness/scenario.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/video/canvas.hpp"

namespace engine {
namespace {

// Counts frames and remembers what input it saw, like a game component would.
class InputWatcher : public Component {
  public:
    int frames = 0;
    int backPresses = 0;
    std::vector<TouchPhase> phases;

  protected:
    void update(float) override {
        ++frames;
        if (engine().input().backPressed()) {
            ++backPresses;
        }
        // Null in frames without this touch, so phases gets one entry for each frame in which the
        // touch exists.
        if (const Touch* touch = engine().input().touchById(0)) {
            phases.push_back(touch->phase);
        }
    }
};

class ScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scenario.engine().scenes().registerScene(
            "_map", [](World& world) { world.createObject("watcher").addComponent<InputWatcher>(); });
        // Gives the watcher no update yet, so its frame count starts at zero in each test.
        scenario.startScene("_map");
        watcher = scenario.findComponent<InputWatcher>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(watcher, nullptr);
    }

    Scenario scenario;
    InputWatcher* watcher = nullptr;
};

TEST_F(ScenarioTest, EngineIsCurrentForTheScenarioLifetime) {
    EXPECT_EQ(&Engine::current(), &scenario.engine());
    EXPECT_EQ(scenario.engine().activeSceneName(), "_map");
}

TEST_F(ScenarioTest, RunUntilStopsInTheFrameTheConditionHolds) {
    EXPECT_TRUE(scenario.runUntil([&] { return watcher->frames == 10; }, 100, "ten frames"));
    EXPECT_EQ(scenario.framesRun(), 10);
}

TEST_F(ScenarioTest, FrameCapReachedIsAFailure) {
    // The cap is exact: 20 updates have run when the exception arrives.
    EXPECT_THROW(scenario.runUntil([] { return false; }, 20, "never"), ScenarioFailure);
    EXPECT_EQ(watcher->frames, 20);

    std::vector<std::string> failures;
    // With a handler set, the failure is reported there instead of thrown, and runUntil returns
    // false. The message names both the condition's text and the cap.
    scenario.setFailureHandler([&](const std::string& message) { failures.push_back(message); });
    EXPECT_FALSE(scenario.runUntil([] { return false; }, 5, "the hatch opens"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("the hatch opens"), std::string::npos);
    EXPECT_NE(failures[0].find("5 frames"), std::string::npos);
}

TEST_F(ScenarioTest, RunSecondsCoversWholeFrames) {
    // 32 frames in half a second means a step of 1/64, which floats add up exactly.
    scenario.runSeconds(0.5f);
    EXPECT_EQ(watcher->frames, 32);
    EXPECT_FLOAT_EQ(scenario.clock().time(), 0.5f);
}

TEST_F(ScenarioTest, TapIsSeenAsBeganThenEnded) {
    // Only queues the touch; the frames that follow deliver it. The third frame sees no touch, so
    // just two phases are recorded.
    scenario.tap({10.0f, 20.0f});
    scenario.runFrames(3);
    EXPECT_EQ(watcher->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(ScenarioTest, SwipeMovesFromDownToUp) {
    // Unlike tap, this runs its own frames: one down, one for each of the 2 moves and one up.
    scenario.swipe({0.0f, 0.0f}, {40.0f, 0.0f}, 2);
    EXPECT_EQ(watcher->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                                        TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(scenario.input().pointerPosition(), Vec2(40.0f, 0.0f));
}

TEST_F(ScenarioTest, BackPressIsSeenInExactlyOneFrame) {
    scenario.pressBack();
    scenario.runFrames(4);
    EXPECT_EQ(watcher->backPresses, 1);
}

TEST_F(ScenarioTest, AnInstalledClickHandlerTakesClicksByName) {
    EXPECT_THROW(scenario.clickButton("Play"), ScenarioFailure) << "no such button";
    std::vector<std::string> clicked;
    // Returning true claims the click. Returning false means no button of that name was found,
    // which clickButton turns into a failure, as for "Missing".
    scenario.engine().setButtonClickHandler([&](const std::string& name) {
        if (name != "Play") {
            return false;
        }
        clicked.push_back(name);
        return true;
    });
    scenario.clickButton("Play");
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
    EXPECT_THROW(scenario.clickButton("Missing"), ScenarioFailure);
}

// A plain scenario routes clicks and taps to buttons; a router of the test's own takes routing over
// while it lives, so a tap is never delivered twice.
class ScenarioButtonTest : public ::testing::Test {
  protected:
    // The sprite gives the button a 100 by 100 area to hit. At the default x of 0 it lies under
    // tapCentre; an x of 200 keeps it clear of that tap.
    Button& addButton(const std::string& name, float x = 0.0f) {
        GameObject& object = scenario.world().createObject(name);
        object.transform().setLocalPosition({x, 0.0f, 0.0f});
        Sprite& sprite = object.addComponent<Sprite>();
        sprite.setSpriteName("white");
        sprite.setSize(100, 100);
        Button& button = object.addComponent<Button>();
        button.addClickHandler([this](Button& sender) { clicks.push_back(sender.gameObject().name()); });
        return button;
    }
    void tapCentre() {
        // Half the canvas size is where an object at local position 0 appears. Two frames are
        // needed because the press and the release arrive in separate ones.
        scenario.tap({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f});
        scenario.runFrames(2);
    }

    Scenario scenario;
    std::vector<std::string> clicks;
};

TEST_F(ScenarioButtonTest, ClicksByNameAndTapsReachButtonsWithNoSetUp) {
    addButton("Play");
    addButton("Off", 200.0f).setIsEnabled(false);
    scenario.runFrames(1);
    scenario.clickButton("Play");
    tapCentre();
    // One click by name and one by tap; the tap does not reach "Off".
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
    EXPECT_THROW(scenario.clickButton("Off"), ScenarioFailure) << "a disabled button cannot be clicked";
}

// Remembers the frame in which its update first saw the flag raised.
class FlagWatcher : public Component {
  public:
    bool flag = false;
    // Zero means not seen yet, so the first sighting is kept and later frames do not overwrite it.
    std::uint64_t seenInFrame = 0;

  protected:
    void update(float) override {
        if (flag && seenInFrame == 0) {
            seenInFrame = engine().clock().frameCount();
        }
    }
};

TEST_F(ScenarioButtonTest, TheFrameOfAClickSeesItInItsUpdates) {
    FlagWatcher& watcher = scenario.world().createObject("watcher").addComponent<FlagWatcher>();
    std::uint64_t clickedInFrame = 0;
    addButton("Play").addClickHandler([&](Button&) {
        watcher.flag = true;
        clickedInFrame = scenario.clock().frameCount();
    });
    scenario.runFrames(1);
    tapCentre();
    // Without this, a click that never arrived would leave both numbers at 0 and the comparison
    // would pass.
    ASSERT_NE(clickedInFrame, 0u);
    EXPECT_EQ(watcher.seenInFrame, clickedInFrame) << "clicks are routed before the frame's updates";
}

TEST_F(ScenarioButtonTest, AnOwnRouterTakesOverAndHandsBack) {
    addButton("Play");
    scenario.runFrames(1);
    {
        // Takes routing over when constructed and gives it back when destroyed, so the block sets
        // how long it is in charge.
        PointerRouter own(scenario.engine());
        EXPECT_TRUE(own.isRouting());
        tapCentre();
        EXPECT_EQ(clicks.size(), 1u) << "routed by one router only";
    }
    tapCentre();
    scenario.clickButton("Play");
    // One tap inside the block, then one tap and one click by name after it.
    EXPECT_EQ(clicks.size(), 3u) << "the scenario routes again once the test's router is gone";
}

TEST_F(ScenarioTest, FindAndRequire) {
    EXPECT_NE(scenario.find("watcher"), nullptr);
    EXPECT_THROW(scenario.require("nobody"), ScenarioFailure);
    // An unregistered scene is a failure here, whereas the engine's own loadSceneNow just returns
    // false.
    EXPECT_THROW(scenario.startScene("_nowhere"), ScenarioFailure);
}

TEST(ScenarioLifetimeTest, PreviousEngineIsCurrentAgainAfterTheScenario) {
    Engine outer;
    CurrentEngineScope scope(outer);
    {
        // Makes its own engine current and must restore the outer one when destroyed, so the check
        // after the block sees the outer engine again.
        Scenario inner;
        EXPECT_EQ(&Engine::current(), &inner.engine());
    }
    EXPECT_EQ(&Engine::current(), &outer);
}

}  // namespace
}  // namespace engine

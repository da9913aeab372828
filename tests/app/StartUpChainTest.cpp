// The start-up chain of the game's own scenes: splash for 2 s, the preloader's sign-in (with its
// time limit), then the map with the run-wide manager made there and not before; the battle
// holders that manager finds in each scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "achievements/GameServices.hpp"
#include "app/GameScenes.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/UIElements.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/queries.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "map/MapUIElements.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/ScriptedGameServices.hpp"

namespace {

// Plays the start-up scenes frame by frame on the simulated clock and checks at which game time
// each scene becomes active and whether "_GameManager" exists by then. The sign-in time limit and
// late answer tests leave the fixture's own scenario aside: they build a separate engine::Scenario
// on the fixture's store, with a scripted client that holds the sign-in request until the test
// answers it. In each test the map has to be reached first, as LevelManager::Instance() and the
// sign-in results are read only after that.
class StartUpChainTest : public test_support::GameRunFixture {
  protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the first scene would start on a half-built run.
        if (!HasFatalFailure()) {
            scenario.startScene(app::kFirstScene);
        }
    }

    bool managerMade() { return engine::findObject(scenario.world(), "_GameManager") != nullptr; }

    // Runs until the scene is active; returns the game time at which it became so.
    float runUntilScene(const std::string& name, int frameCap) {
        // The scene is looked at between frames, so the time returned can be late by a frame;
        // callers allow for it in multiples of stepSeconds().
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == name; }, frameCap, name);
        return scenario.clock().time();
    }
};

TEST_F(StartUpChainTest, SplashThenPreloaderThenMapWithTheManagerMadeOnlyThere) {
    engine::CapturingLogSink log;
    const float preloaderAt = runUntilScene("_preloader", 400);
    EXPECT_NEAR(preloaderAt, 2.0f, 2 * scenario.stepSeconds());
    EXPECT_FALSE(managerMade());

    const float mapAt = runUntilScene("_map", 400);
    // Counted from the preloader's own start, so the splash time does not matter; three steps
    // leave room for a sign-in answered at once, not for a wait.
    EXPECT_LE(mapAt - preloaderAt, 3 * scenario.stepSeconds());
    EXPECT_TRUE(log.contains("Authenticated"));
    EXPECT_TRUE(GameServices::IsAuthenticated());

    scenario.runFrames(2);
    // ASSERT, as the lines below go through LevelManager::Instance() and have nothing to look at
    // without the manager.
    ASSERT_TRUE(managerMade());
    LevelManager& manager = LevelManager::Instance();
    EXPECT_TRUE(manager.LMLoaded);
    EXPECT_TRUE(manager.mapLevelData.valid());
    EXPECT_TRUE(manager.mapUiElms.valid());
    EXPECT_TRUE(manager.popupContainer.valid());
    // The default of 0 differs from the 1 and the 600 expected here, so a key that was never
    // written fails the check.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gameStarted", 0), 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 600);
    EXPECT_FALSE(manager.hasInternet);
    scenario.runSeconds(2.1f);
    EXPECT_FALSE(manager.isMapBusy);
}

TEST_F(StartUpChainTest, ASilentOrFailingSignInStillReachesTheMap) {
    struct Case {
        const char* what;
        bool refuses;     // else the service never answers
        float reachedBy;  // seconds after the preloader started
    };
    // reachedBy also sets how long the sign-in stays out: the test looks at the preloader 0.3 s
    // before it. For "refuses" that is 0.6 - 0.3 = 0.3 s of waiting, then the refusal, and 0.3 s
    // left to reach the map. For "never answers" the look comes 0.2 s before the time limit, and
    // the map is due within 0.1 s after it.
    const Case cases[] = {
        {"never answers", false, GameServices::signInTimeLimitSeconds + 0.1f},
        {"refuses", true, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine and client, but both use the fixture's store, so the
        // second case starts with what the first one saved.
        engine::Scenario run;
        test_support::installGame(run.engine(), store);
        auto client = std::make_shared<test_support::ScriptedGameServices>();
        client->signInOutcome = test_support::ScriptedGameServices::Outcome::Hold;
        // Installed before the first scene starts, so that the preloader's sign-in goes to this
        // client.
        engine::installGameServicesClient(run.engine(), client);
        engine::CapturingLogSink log;
        run.startScene(app::kFirstScene);
        run.runUntil([&] { return run.engine().activeSceneName() == "_preloader"; }, 400, "preloader");
        const float preloaderAt = run.clock().time();
        // While the sign-in is out, nothing has made the run-wide manager.
        run.runSeconds(c.reachedBy - 0.3f);
        EXPECT_EQ(run.engine().activeSceneName(), "_preloader");
        EXPECT_EQ(engine::findObject(run.world(), "_GameManager"), nullptr);
        if (c.refuses) {
            // ASSERT, as front() on an empty list is undefined; it also shows that the preloader
            // asked just once.
            ASSERT_EQ(client->held().size(), 1u);
            client->answer(client->held().front(), false);
        }
        run.runUntil([&] { return run.engine().activeSceneName() == "_map"; }, 2000, "map");
        EXPECT_LE(run.clock().time() - preloaderAt, c.reachedBy);
        EXPECT_TRUE(log.contains("Authentication error"));
        // The two messages part after "Authenticat", so the error logged above cannot match this
        // search.
        EXPECT_FALSE(log.contains("Authenticated"));
        EXPECT_FALSE(GameServices::IsAuthenticated());
    }
}

TEST_F(StartUpChainTest, ALateAnswerAfterTheTimeLimitIsIgnored) {
    engine::Scenario run;
    test_support::installGame(run.engine(), store);
    auto client = std::make_shared<test_support::ScriptedGameServices>();
    client->signInOutcome = test_support::ScriptedGameServices::Outcome::Hold;
    engine::installGameServicesClient(run.engine(), client);
    engine::CapturingLogSink log;
    // Starts at the preloader, as the splash has no part in this case.
    run.startScene("_preloader");
    run.runUntil([&] { return run.engine().activeSceneName() == "_map"; }, 2000, "map");
    // The request is still held although the map is up, so it was the time limit and not an answer
    // that moved the run on.
    ASSERT_EQ(client->held().size(), 1u);
    client->answer(client->held().front(), true);
    run.runFrames(2);
    EXPECT_FALSE(GameServices::IsAuthenticated());
    // The one error is from the time limit; a second would mean that the late answer was handled
    // as well.
    EXPECT_EQ(log.count("Authentication error"), 1u);
    EXPECT_FALSE(log.contains("Authenticated"));
}

TEST_F(StartUpChainTest, TheManagerHoldsTheBattleControllerAndScreenOnlyInBattle) {
    runUntilScene("_map", 600);
    scenario.runFrames(2);
    LevelManager& manager = LevelManager::Instance();
    EXPECT_FALSE(manager.mgs.valid());
    EXPECT_FALSE(manager.uiElms.valid());

    scenario.engine().loadScene("_zombies");
    scenario.runFrames(2);
    // The search includes inactive objects, so a holder that starts switched off is still found.
    // Two null pointers would also compare equal, which is why valid() is checked as well.
    EXPECT_EQ(manager.mgs.get(), scenario.findComponent<MainGameSystem>(engine::Inactive::Include));
    EXPECT_EQ(manager.uiElms.get(), scenario.findComponent<UIElements>(engine::Inactive::Include));
    EXPECT_TRUE(manager.mgs.valid());
    EXPECT_TRUE(manager.uiElms.valid());
    EXPECT_FALSE(manager.mapUiElms.valid());

    scenario.engine().loadScene("_map");
    scenario.runFrames(2);
    // The reference taken on the first map is still used here, so this also relies on the manager
    // living through both scene changes.
    EXPECT_FALSE(manager.mgs.valid());
    EXPECT_FALSE(manager.uiElms.valid());
}

}  // namespace

// The game-services stand-ins: answers only ever come with the frame, the local service keeps each
// achievement's steps and flag in its own file and stops at the totals, the offline one refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/platform/local_game_services.hpp"
#include "engine/platform/offline_game_services.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::LocalGameServices;

// Ties a services client to an engine whose frames deliver its answers, and gives each test a
// temporary folder for the service's file.
class GameServicesClientTest : public ::testing::Test {
  protected:
    std::shared_ptr<LocalGameServices> makeLocal(const std::filesystem::path& file) {
        // Each slot is an id with its total of steps. Their order is also the order of entries(),
        // so the tests below use index 0 for kills_i, 1 for gold and 2 for hunter. A total of 0
        // marks an achievement without steps, which only a completion report can unlock.
        auto client = std::make_shared<LocalGameServices>(
            file, std::vector<LocalGameServices::Slot>{{"kills_i", 100}, {"gold", 10000}, {"hunter", 0}});
        // Installing connects the client to the engine, so that runFrame() can deliver its
        // answers.
        engine::installGameServicesClient(engine, client);
        client->activate();
        return client;
    }
    void frame() { engine.runFrame(1.0f / 60.0f); }
    // Makes a call and returns its answer after one frame (none: -1).
    int answerOf(const std::function<void(engine::GameServicesClient::Result)>& call) {
        // Three states are told apart: -1 for no answer yet, 0 for refused and 1 for success. The
        // callback refers to this local variable, so it relies on the answer arriving in the one
        // frame run below.
        int answer = -1;
        call([&answer](bool success) { answer = success ? 1 : 0; });
        EXPECT_EQ(answer, -1) << "answered inside the call";
        frame();
        return answer;
    }

    engine::Engine engine;
    // Declared after the engine, so the engine stops being the current one before it is destroyed.
    engine::CurrentEngineScope scope{engine};
    test_support::TempFolder folder{"game-services"};
};

TEST_F(GameServicesClientTest, TheLocalServiceSignsInOnTheNextFrameAndCountsToTheTotals) {
    auto local = makeLocal(folder / "services.json");
    // Counting before sign-in is answered as a failure, but still with the frame like any other
    // answer.
    EXPECT_EQ(answerOf([&](auto done) { local->increment("kills_i", 1, done); }), 0) << "signed out";
    EXPECT_FALSE(local->isSignedIn());
    EXPECT_EQ(answerOf([&](auto done) { local->signIn(done); }), 1);
    EXPECT_TRUE(local->isSignedIn());

    struct Step {
        const char* what;
        const char* id;
        std::int32_t steps;  // -100: a report of 100 %
        int answer;
    };
    // The rows run in order on one service and build on each other. For kills_i, 60 + 0 + 70 would
    // be 130 but is held at 100, which also unlocks it; a count of 0 is accepted and changes
    // nothing. Gold stays at 2 because the row with -1 is refused.
    const Step steps[] = {
        {"a count", "kills_i", 60, 1},
        {"a count of 0", "kills_i", 0, 1},
        {"past the total", "kills_i", 70, 1},
        {"gold", "gold", 2, 1},
        {"an unknown id", "nobody", 1, 0},
        {"negative steps", "gold", -1, 0},
        {"steps of a whole one", "hunter", 1, 0},
        {"a report", "hunter", -100, 1},
        {"a report of an unknown id", "nobody", -100, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(answerOf([&](auto done) {
                      if (step.steps == -100) {
                          local->reportComplete(step.id, done);
                      } else {
                          local->increment(step.id, step.steps, done);
                      }
                  }),
                  step.answer);
    }
    const auto view = local->entries();
    ASSERT_EQ(view.size(), 3u);
    EXPECT_EQ(view[0].steps, 100);
    EXPECT_TRUE(view[0].unlocked);
    EXPECT_EQ(view[1].steps, 2);
    EXPECT_FALSE(view[1].unlocked);
    EXPECT_TRUE(view[2].unlocked);

    engine::CapturingLogSink log;
    // The local service has no screen to show, so its list goes to the log, where the steps and
    // the unlocked mark can be checked.
    local->showAchievements();
    EXPECT_TRUE(log.contains("kills_i: 100/100 unlocked"));
    EXPECT_TRUE(log.contains("gold: 2/10000"));
}

TEST_F(GameServicesClientTest, TheLocalFileKeepsTheServiceAcrossRunsAndADamagedOneStartsOver) {
    const auto file = folder / "services.json";
    {
        auto local = makeLocal(file);
        answerOf([&](auto done) { local->signIn(done); });
        answerOf([&](auto done) { local->increment("kills_i", 42, done); });
        answerOf([&](auto done) { local->reportComplete("hunter", done); });
    }
    // A second service object on the same path: the 42 steps and the flag can only have come from
    // the file.
    auto again = makeLocal(file);
    EXPECT_EQ(again->entries()[0].steps, 42);
    EXPECT_TRUE(again->entries()[2].unlocked);

    // Four kinds of damage: broken syntax, a wrong type at the top, text where a number belongs,
    // and 300000 nested brackets, which could exhaust the stack of a parser that recurses without
    // limit. Each has to end in zero steps, not in a crash.
    for (const std::string& damaged :
         {std::string("{not json"), std::string("[]"),
          std::string(R"({"achievements": {"kills_i": {"steps": "many"}}})"), std::string(300000, '[')}) {
        // Shortened so that a failure does not print the whole run of brackets.
        SCOPED_TRACE(damaged.substr(0, 40));
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the next service reads it.
        std::ofstream(file, std::ios::trunc) << damaged;
        engine::CapturingLogSink log;
        auto fresh = makeLocal(file);
        EXPECT_EQ(fresh->entries()[0].steps, 0);
    }
    // A file with steps beyond the total is held at it.
    std::ofstream(file, std::ios::trunc)
        << R"({"achievements": {"kills_i": {"steps": 999, "unlocked": true}}})";
    EXPECT_EQ(makeLocal(file)->entries()[0].steps, 100);
}

// Refusals keep the timing of real answers: answerOf() fails if one comes inside the call, so
// callers need no special path for the offline case.
TEST_F(GameServicesClientTest, TheOfflineServiceRefusesEverythingLater) {
    auto offline = std::make_shared<engine::OfflineGameServices>();
    engine::installGameServicesClient(engine, offline);
    EXPECT_EQ(answerOf([&](auto done) { offline->signIn(done); }), 0);
    EXPECT_FALSE(offline->isSignedIn());
    EXPECT_EQ(answerOf([&](auto done) { offline->increment("kills_i", 1, done); }), 0);
    EXPECT_EQ(answerOf([&](auto done) { offline->reportComplete("hunter", done); }), 0);
}

}  // namespace

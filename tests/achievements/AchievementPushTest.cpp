// The push of stored progress to the game service, with the scripted client: what is sent for each
// kind of achievement, in which order, and what the answers leave in the store (the offline queue).

#include "achievements/AchievementPush.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementSites.hpp"
#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/engine.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/RunState.hpp"
#include "tests/support/ScriptedGameServices.hpp"

namespace {

using Outcome = test_support::ScriptedGameServices::Outcome;

// The sign-in takes a component as its first argument. This empty one fills that place, and the
// tests read nothing from it.
class SignInOwner : public engine::Component {};

// The tests write marker keys (_waiting) and pending amounts (_incr) straight into the store, call
// push, and compare the calls the scripted client recorded with the keys that remain. The client's
// callOutcome decides whether a call succeeds, fails or stays held until the test answers it.
class AchievementPushTest : public test_support::ShippedSettingsFixture {
  protected:
    void SetUp() override {
        ShippedSettingsFixture::SetUp();
        EncryptedPlayerPrefs::InstallStore(store);
        // InstallKeys gives back an empty optional on success. A fatal failure here makes
        // GoogleTest skip the test body, so no test runs on preferences without keys.
        ASSERT_EQ(
            EncryptedPlayerPrefs::InstallKeys("AchievementPushKey-0023",
                                              {"pushkey0", "pushkey1", "pushkey2", "pushkey3", "pushkey4"}),
            std::nullopt);
        engine::installGameServicesClient(scenario.engine(), client);
        // The component lives in the scenario's world. The fixture keeps a plain pointer to it and
        // must not delete it.
        owner = &scenario.world().createObject("Owner").addComponent<SignInOwner>();
    }

    // The result callback is ignored. The two frames let the answer arrive, and the state is then
    // asked for directly. A failing ASSERT leaves only this helper, so the calling test would
    // still run on and fail at its later checks.
    void signIn() {
        GameServices::Authenticate(*owner, [](bool) {});
        scenario.runFrames(2);
        ASSERT_TRUE(GameServices::IsAuthenticated());
    }
    // Pushes and lets the answers arrive.
    void push() {
        // With Outcome::Hold no answer comes during these frames, so the call is still out when
        // push returns.
        AchievementPush::Send();
        scenario.runFrames(2);
    }

    // A missing key reads as 0, so an expected 0 passes both for a key written as 0 and for one
    // never written.
    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static void set(const std::string& key, std::int32_t value) { EncryptedPlayerPrefs::SetInt(key, value); }

    // Turns the calls from index "from" onwards into "kind id steps", in the order they were made,
    // so that comparing the lists checks the order too. An index at the end of the list gives an
    // empty result.
    std::vector<std::string> sentSince(std::size_t from) const {
        std::vector<std::string> sent;
        const auto calls = client->achievementCalls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            sent.push_back(calls[i]->kind + " " + calls[i]->id + " " + std::to_string(calls[i]->steps));
        }
        return sent;
    }

    // Kept beside the installed copy so that a test can empty the store directly.
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    // The engine gets the same client in SetUp. The test uses this handle to script outcomes, read
    // the calls and answer held ones.
    std::shared_ptr<test_support::ScriptedGameServices> client =
        std::make_shared<test_support::ScriptedGameServices>();
    engine::Scenario scenario;
    SignInOwner* owner = nullptr;
};

// Progress counted while signed out has to wait in the store. The first push makes no call and
// clears nothing, and the push after the sign-in sends all ten kills as one call per tier.
TEST_F(AchievementPushTest, KillsWhileSignedOutAreSentWholeAfterTheSignIn) {
    // The hero's kill statistic is raised before the site is called, because MonsterKilled takes
    // its count from the statistics. It goes from 1 to 10, so each call finds one new kill.
    for (int kill = 0; kill < 10; ++kill) {
        set("bob_kills", kill + 1);
        AchievementSites::MonsterKilled();
    }
    push();
    EXPECT_TRUE(client->achievementCalls().empty());

    signIn();
    push();
    // Each tier has its own service id and its own pending amount, so the same 10 kills go out
    // three times, once per tier.
    EXPECT_EQ(sentSince(0), (std::vector<std::string>{"increment ach_zombie_killer_i 10",
                                                      "increment ach_zombie_killer_ii 10",
                                                      "increment ach_zombie_killer_iii 10"}));
    // A successful answer clears the pending steps as well as the marker.
    for (const char* tier : {"i", "ii", "iii"}) {
        EXPECT_EQ(get(std::string("ACHIEVEMENT_ZOMBIE_KILLER") + tier + "_incr"), 0) << tier;
        EXPECT_EQ(get(std::string("ACHIEVEMENT_ZOMBIE_KILLER") + tier + "_waiting"), 0) << tier;
    }
    // Nothing marked: the next push makes no call.
    push();
    EXPECT_EQ(client->achievementCalls().size(), 3u);
}

// The rows share one sign-in and one client but start from an emptied store.
TEST_F(AchievementPushTest, EachKindSendsWhatItsKeysHold) {
    // "sent" must match the row's whole list of calls, while "after" checks only the keys it
    // names.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::int32_t>> stored;
        std::vector<std::string> sent;
        std::vector<std::pair<std::string, std::int32_t>> after;
    };
    // A marker of exactly 1 causes a call, and the _incr key supplies its steps. Gold is divided
    // by 100 and the remainder is kept: 250 sends 2 steps and leaves 250 - 200 = 50, while 99
    // sends 0 steps and leaves 99. The marker is cleared in both cases. In the last row the keys
    // are stored in a different order from the one in which the calls are expected.
    const Case cases[] = {
        {"an unlock is reported whole",
         {{"ACHIEVEMENT_HEY_HUNTER_waiting", 1}},
         {"report ach_hey_hunter 0"},
         {{"ACHIEVEMENT_HEY_HUNTER_waiting", 0}}},
        {"a wall tier is reported whole",
         {{"ACHIEVEMENT_BUILDERii_waiting", 1}},
         {"report ach_builder_ii 0"},
         {{"ACHIEVEMENT_BUILDERii_waiting", 0}}},
        {"a marker with nothing pending still sends 0",
         {{"ACHIEVEMENT_SAPPER_waiting", 1}},
         {"increment ach_sapper 0"},
         {{"ACHIEVEMENT_SAPPER_waiting", 0}}},
        {"a marker other than 1 is not pushed",
         {{"ACHIEVEMENT_SAPPER_waiting", 2}, {"ACHIEVEMENT_SAPPER_incr", 5}},
         {},
         {{"ACHIEVEMENT_SAPPER_incr", 5}}},
        {"gold goes in steps of 100",
         {{"ACHIEVEMENT_MILLIONAIRE_waiting", 1}, {"ACHIEVEMENT_MILLIONAIRE_incr", 250}},
         {"increment ach_millionaire 2"},
         {{"ACHIEVEMENT_MILLIONAIRE_incr", 50}, {"ACHIEVEMENT_MILLIONAIRE_waiting", 0}}},
        {"gold below 100 stays pending",
         {{"ACHIEVEMENT_MILLIONAIRE_waiting", 1}, {"ACHIEVEMENT_MILLIONAIRE_incr", 99}},
         {"increment ach_millionaire 0"},
         {{"ACHIEVEMENT_MILLIONAIRE_incr", 99}, {"ACHIEVEMENT_MILLIONAIRE_waiting", 0}}},
        {"the catalogue's order, tier by tier",
         {{"ACHIEVEMENT_UPGRADED_waiting", 1},
          {"ACHIEVEMENT_COMBO_MASTERii_waiting", 1},
          {"ACHIEVEMENT_COMBO_MASTERii_incr", 4},
          {"ACHIEVEMENT_SURVIVORiii_waiting", 1},
          {"ACHIEVEMENT_SURVIVORi_waiting", 1},
          {"ACHIEVEMENT_SURVIVORi_incr", 3},
          {"ACHIEVEMENT_COLLECTIONER_waiting", 1},
          {"ACHIEVEMENT_COLLECTIONER_incr", 2}},
         {"increment ach_survivor_i 3", "increment ach_survivor_iii 0", "increment ach_collectioner 2",
          "increment ach_combo_master_ii 4", "report ach_upgraded 0"},
         {{"ACHIEVEMENT_SURVIVORii_waiting", 0}, {"ACHIEVEMENT_COLLECTIONER_incr", 0}}},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the row before left behind, such as the sapper's marker of 2 and its 5
        // pending steps.
        store->deleteAll();
        for (const auto& [key, value] : c.stored) set(key, value);
        // The client's call list grows over all rows, so this count marks where the row's own
        // calls begin.
        const std::size_t before = client->achievementCalls().size();
        push();
        EXPECT_EQ(sentSince(before), c.sent);
        for (const auto& [key, value] : c.after) EXPECT_EQ(get(key), value) << key;
    }
}

// A failed call must leave the marker and the steps as they were, because the next push finds its
// work through them.
TEST_F(AchievementPushTest, AFailedCallKeepsItsProgressAndIsLoggedOnce) {
    signIn();
    client->callOutcome = Outcome::Fail;
    set("ACHIEVEMENT_GUN_LOVER_waiting", 1);
    set("ACHIEVEMENT_SAPPER_waiting", 1);
    set("ACHIEVEMENT_SAPPER_incr", 7);
    // Created before the pushes so that it receives the messages of both failures.
    engine::CapturingLogSink log;
    push();
    push();
    // Two achievements times two pushes: the second push tries both again.
    EXPECT_EQ(client->achievementCalls().size(), 4u);
    EXPECT_EQ(get("ACHIEVEMENT_GUN_LOVER_waiting"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_waiting"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 7);
    // Each achievement failed twice, but the message appears once.
    EXPECT_EQ(log.count("ach_gun_lover was not taken"), 1u);
    EXPECT_EQ(log.count("ach_sapper was not taken"), 1u);

    client->callOutcome = Outcome::Succeed;
    push();
    EXPECT_EQ(get("ACHIEVEMENT_GUN_LOVER_waiting"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 0);
    // Three calls carried these 7 steps, two failed and one taken. stepsSent adds up only what was
    // taken, so 7 means that nothing was counted twice.
    EXPECT_EQ(client->stepsSent("ach_sapper"), 7);
}

// An answer takes off the amount its call carried instead of setting the pending amount to zero.
// Otherwise kills made while the call was out would be lost.
TEST_F(AchievementPushTest, StepsCountedWhileACallIsOutAreNeitherLostNorSentTwice) {
    signIn();
    client->callOutcome = Outcome::Hold;
    set("ACHIEVEMENT_SAPPER", 10);
    set("ACHIEVEMENT_SAPPER_waiting", 1);
    set("ACHIEVEMENT_SAPPER_incr", 10);
    push();
    ASSERT_EQ(client->held().size(), 1u);
    // Two more kills while the call is out, and a second push (a map load, then the rebuild's push).
    AchievementSites::BlastMonsterKill(MonsterName::FISHERMAN);
    // Both monsters count for the sapper, so the total and the pending steps now stand at 12 while
    // the call that is out carries 10.
    AchievementSites::BlastMonsterKill(MonsterName::KAMIKAZE);
    push();
    // An id whose call has no answer yet is passed over. A second call here would send the first
    // 10 steps again.
    EXPECT_EQ(client->achievementCalls().size(), 1u);
    EXPECT_EQ(AchievementPush::CallsInFlight(), 1u);

    client->answer(client->held().front(), true);
    scenario.runFrames(1);
    // 12 pending less the 10 that were sent leaves 2. The marker has to stay at 1, or the next
    // push would not send them.
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 2);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_waiting"), 1);

    client->callOutcome = Outcome::Succeed;
    push();
    // 10 from the held call and 2 from this one, the same as the stored total.
    EXPECT_EQ(client->stepsSent("ach_sapper"), 12);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER"), 12);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_waiting"), 0);
}

// Two tiers of one achievement are out together. The later call is answered first and fails, and
// the earlier one then succeeds.
TEST_F(AchievementPushTest, AnswersInAnyOrderTouchOnlyTheirOwnIds) {
    signIn();
    client->callOutcome = Outcome::Hold;
    set("ACHIEVEMENT_ARCHERi_waiting", 1);
    set("ACHIEVEMENT_ARCHERi_incr", 5);
    set("ACHIEVEMENT_ARCHERii_waiting", 1);
    set("ACHIEVEMENT_ARCHERii_incr", 6);
    push();
    // This is a copy of the list, so the indexes stay fixed while the calls are being answered.
    const auto held = client->held();
    ASSERT_EQ(held.size(), 2u);
    client->answer(held[1], false);
    client->answer(held[0], true);
    scenario.runFrames(1);
    EXPECT_EQ(get("ACHIEVEMENT_ARCHERi_incr"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_ARCHERi_waiting"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_ARCHERii_incr"), 6);
    EXPECT_EQ(get("ACHIEVEMENT_ARCHERii_waiting"), 1);
}

// Two achievements that share a service id are both left out of the push, while a third with an id
// of its own still goes through.
TEST_F(AchievementPushTest, AnAchievementWithFaultyIdsIsSkipped) {
    // Each achievement maps to a list of service ids, here one apiece, and "dup" stands under two
    // of them.
    ASSERT_TRUE(test_support::useSettingsText(R"({"achievements": {"ids": {
        "ACHIEVEMENT_GUN_LOVER": ["dup"], "ACHIEVEMENT_DOCTOR": ["dup"], "ACHIEVEMENT_FIREMAN": ["fireman"]}}})",
                                              "ids"));
    signIn();
    set("ACHIEVEMENT_GUN_LOVER_waiting", 1);
    set("ACHIEVEMENT_DOCTOR_waiting", 1);
    set("ACHIEVEMENT_FIREMAN_waiting", 1);
    engine::CapturingLogSink log;
    push();
    push();
    // One call over two pushes: the first was taken and cleared the fireman's marker.
    EXPECT_EQ(sentSince(0), (std::vector<std::string>{"report fireman 0"}));
    // The skipped achievement keeps its marker, so its progress is not dropped.
    EXPECT_EQ(get("ACHIEVEMENT_GUN_LOVER_waiting"), 1);
    EXPECT_EQ(log.count("ACHIEVEMENT_DOCTOR: a service id used twice"), 1u);
}

}  // namespace

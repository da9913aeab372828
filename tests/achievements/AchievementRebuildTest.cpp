// The one-time rebuild of progress from the stored statistics: what a first start, a veteran, a
// restored or connected player get, and that no run counts anything twice.

#include "achievements/AchievementRebuild.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/WeaponCollection.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace {

using Values = std::map<std::string, std::int32_t>;

// Run works on the stored preferences, a weapon collection and two callbacks, so no engine or
// service client is needed here. The tests store the statistics of a player, run the rebuild, and
// read back the counts, pending steps, markers and flags.
class AchievementRebuildTest : public ::testing::Test {
  protected:
    // Also called by hand for each row of the table test. It therefore has to build everything
    // afresh, above all an empty store.
    void SetUp() override {
        store = std::make_shared<engine::MemoryPreferenceStore>();
        EncryptedPlayerPrefs::InstallStore(store);
        ASSERT_EQ(
            EncryptedPlayerPrefs::InstallKeys("AchievementRebuildKey-0",
                                              {"rebkey0A", "rebkey1B", "rebkey2C", "rebkey3D", "rebkey4E"}),
            std::nullopt);
        // The real collection is loaded because the expected weapon counts depend on which weapons
        // it holds and which hero each belongs to.
        std::ifstream file(std::string(PD_DATA_DIR) + "/WeaponCollection.xml");
        std::stringstream text;
        text << file.rdbuf();
        auto loaded = WeaponCollection::LoadFromText(text.str());
        ASSERT_TRUE(loaded);
        // Moves the collection out of the result, which is not used again.
        weapons = std::move(*loaded);
    }
    // The preferences are reached through static calls, so without the reset this test's
    // installation would outlast it.
    void TearDown() override { EncryptedPlayerPrefs::Reset(); }

    // A first-start player: the values the game writes at its very first start.
    static void firstStart() {
        // These values shape the expected results. Only bob has an order above 0, so just one of
        // the four ranked weapons counts. The minigun is the one strike with a rank, and 600 gold
        // is the amount the rebuild does not count as earned.
        for (const auto& [key, value] : Values{{"bob_order", 1},
                                               {"hunter_order", 0},
                                               {"crashgirl_order", 0},
                                               {"rifle_rank", 1},
                                               {"bow_rank", 1},
                                               {"knife_melee_rank", 1},
                                               {"knife_range_rank", 1},
                                               {"minigun_rank", 1},
                                               {"medkit_rank", 0},
                                               {"flamethrower_rank", 0},
                                               {"icethrower_rank", 0},
                                               {"launcher_rank", 0},
                                               {"gold", 600}}) {
            set(key, value);
        }
    }
    // The callbacks only count, so nothing is sent or uploaded, and markers and pending steps stay
    // in the store for the checks.
    void run(bool isFB) {
        AchievementRebuild::Run(
            isFB, weapons, [this] { ++pushes; }, [this] { ++uploads; });
    }
    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static void set(const std::string& key, std::int32_t value) { EncryptedPlayerPrefs::SetInt(key, value); }

    // Left empty here, since SetUp makes a new store each time it is called.
    std::shared_ptr<engine::MemoryPreferenceStore> store;
    WeaponCollection weapons;
    // Counts over all runs within a test. SetUp does not set it back, so the table test does that
    // itself after each row.
    int pushes = 0;
    int uploads = 0;
};

// Each row describes one player and makes a single run for him.
TEST_F(AchievementRebuildTest, WhatEachPlayerGets) {
    // "stored" is laid over the first-start values, so a row names only what differs from them.
    // "isFB" is passed to Run and also decides whether an upload is expected.
    struct Case {
        const char* what;
        Values stored;
        bool isFB;
        Values expected;
    };
    // What is added is the statistic less the stored count. Gold 1600 - 600 = 1000 against a
    // stored 400 adds 600, and with 50 already pending that makes 650. A record of 25 against 12
    // adds 13. A stored 80 against 50 kills stays at 80 and adds nothing. The wall marks its tiers
    // at ranks 1, 3 and 5, so going from 2 to 5 marks tiers ii and iii. With
    // achvmts_fb_initial_done set beforehand, counts are raised but their steps are not left
    // pending, while a new unlock is still marked.
    const Case cases[] = {
        {"a fresh player",
         {},
         false,
         {{"ACHIEVEMENT_COLLECTIONER", 1},
          {"ACHIEVEMENT_COLLECTIONER_incr", 1},
          {"ACHIEVEMENT_KILL_MACHINE", 1},
          {"ACHIEVEMENT_KILL_MACHINE_incr", 1},
          {"ACHIEVEMENT_ZOMBIE_KILLER", 0},
          {"ACHIEVEMENT_MILLIONAIRE", 0},
          {"ACHIEVEMENT_MILLIONAIRE_waiting", 0},
          {"achievement_new", 0},
          {"achvmts_initial", 1},
          {"achvmts_fb_initial", 0}}},
        {"120 kills",
         {{"bob_kills", 100}, {"hunter_kills", 20}, {"ACHIEVEMENT_ZOMBIE_KILLER_taken", 1}},
         false,
         {{"ACHIEVEMENT_ZOMBIE_KILLER", 120},
          {"ACHIEVEMENT_ZOMBIE_KILLER_taken", 0},
          {"achievement_new", 1},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_waiting", 1},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_incr", 120},
          {"ACHIEVEMENT_ZOMBIE_KILLERii_incr", 120},
          {"ACHIEVEMENT_ZOMBIE_KILLERiii_incr", 120}}},
        {"mission 49",
         {{"lastLevelComplete", 49}},
         false,
         {{"ACHIEVEMENT_BYE_BYE_REDNECK", 0}, {"ACHIEVEMENT_BYE_BYE_REDNECK_waiting", 0}}},
        {"mission 50",
         {{"lastLevelComplete", 50}},
         false,
         {{"ACHIEVEMENT_BYE_BYE_REDNECK", 1},
          {"ACHIEVEMENT_BYE_BYE_REDNECK_waiting", 1},
          {"ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED", 0}}},
        {"the whole story",
         {{"lastLevelComplete", 260}},
         false,
         {{"ACHIEVEMENT_I_LOVE_SCIENCE", 1},
          {"ACHIEVEMENT_IM_NOT_A_CRIMINAL", 1},
          {"ACHIEVEMENT_HEY_HUNTER", 1},
          {"ACHIEVEMENT_MY_NAME_IS_JADE", 1}}},
        {"gold of 600 or less",
         {{"gold", 600}},
         false,
         {{"ACHIEVEMENT_MILLIONAIRE", 0}, {"ACHIEVEMENT_MILLIONAIRE_waiting", 0}}},
        {"gold above the start's, pending gold added",
         {{"gold", 1600}, {"ACHIEVEMENT_MILLIONAIRE", 400}, {"ACHIEVEMENT_MILLIONAIRE_incr", 50}},
         false,
         {{"ACHIEVEMENT_MILLIONAIRE", 1000},
          {"ACHIEVEMENT_MILLIONAIRE_incr", 650},
          {"ACHIEVEMENT_MILLIONAIRE_waiting", 1}}},
        {"a survival record crossing a claimed tier",
         {{"recordSurvivalMonsters", 25}, {"ACHIEVEMENT_SURVIVOR", 12}, {"ACHIEVEMENT_SURVIVOR_taken", 1}},
         false,
         {{"ACHIEVEMENT_SURVIVOR", 25},
          {"ACHIEVEMENT_SURVIVOR_taken", 0},
          {"ACHIEVEMENT_SURVIVORii_incr", 13},
          {"achievement_new", 1}}},
        {"a stored count above the statistics is never lowered",
         {{"bob_kills", 50}, {"ACHIEVEMENT_ZOMBIE_KILLER", 80}},
         false,
         {{"ACHIEVEMENT_ZOMBIE_KILLER", 80},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_waiting", 0},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_incr", 0}}},
        {"the wall at rank 2 marks tier I only",
         {{"wall_rank", 2}},
         false,
         {{"ACHIEVEMENT_BUILDER", 2},
          {"ACHIEVEMENT_BUILDERi_waiting", 1},
          {"ACHIEVEMENT_BUILDERii_waiting", 0},
          {"achievement_new", 1}}},
        {"the wall at rank 3 already counted",
         {{"wall_rank", 3}, {"ACHIEVEMENT_BUILDER", 3}},
         false,
         {{"ACHIEVEMENT_BUILDER", 3}, {"ACHIEVEMENT_BUILDERii_waiting", 0}, {"achievement_new", 0}}},
        {"the wall at rank 5 from 2",
         {{"wall_rank", 5}, {"ACHIEVEMENT_BUILDER", 2}},
         false,
         {{"ACHIEVEMENT_BUILDER", 5},
          {"ACHIEVEMENT_BUILDERi_waiting", 0},
          {"ACHIEVEMENT_BUILDERii_waiting", 1},
          {"ACHIEVEMENT_BUILDERiii_waiting", 1}}},
        {"weapons of heroes who have not joined do not count",
         {{"shuriken_rank", 3}, {"mossberg_rank", 2}, {"crashgirl_order", 0}},
         false,
         {{"ACHIEVEMENT_COLLECTIONER", 2}, {"ACHIEVEMENT_COLLECTIONER_incr", 2}}},
        {"all 16 weapons of three heroes, connected",
         {{"hunter_order", 2},
          {"crashgirl_order", 3},
          {"mossberg_rank", 5},
          {"shotgun_rank", 1},
          {"m16_rank", 1},
          {"ak74_rank", 1},
          {"advanced_bow_rank", 1},
          {"crossbow_rank", 1},
          {"advanced_crossbow_rank", 1},
          {"autocrossbow_rank", 1},
          {"shuriken_rank", 1},
          {"axe_rank", 1},
          {"chainsaw_rank", 1},
          {"katana_rank", 1},
          {"fbconnected", 1},
          {"achvmts_initial", 1}},
         true,
         {{"ACHIEVEMENT_COLLECTIONER", 16},
          {"ACHIEVEMENT_COLLECTIONER_incr", 16},
          {"achievement_new", 1},
          {"ACHIEVEMENT_GUN_LOVER", 1},
          {"ACHIEVEMENT_GUN_EXPERT", 1},
          {"achvmts_fb_initial", 1},
          {"achvmts_fb_initial_done", 1}}},
        {"strikes at their ranks",
         {{"minigun_rank", 5}, {"medkit_rank", 2}, {"flamethrower_rank", 1}},
         false,
         {{"ACHIEVEMENT_TERMINATOR", 1},
          {"ACHIEVEMENT_DOCTOR", 1},
          {"ACHIEVEMENT_FIREMAN", 0},
          {"ACHIEVEMENT_KILL_MACHINE", 3},
          {"ACHIEVEMENT_KILL_MACHINE_incr", 3},
          {"ACHIEVEMENT_BUS_PERFECTIONIST", 1}}},
        {"a hero at rank 50",
         {{"hunter_rank", 50}},
         false,
         {{"ACHIEVEMENT_UPGRADED", 1}, {"ACHIEVEMENT_UPGRADED_waiting", 1}}},
        {"a restored player whose service holds his steps",
         {{"achvmts_fb_initial_done", 1},
          {"bob_kills", 120},
          {"recordSurvivalMonsters", 15},
          {"gold", 5600},
          {"lastLevelComplete", 70},
          {"medkit_rank", 1}},
         false,
         {{"ACHIEVEMENT_ZOMBIE_KILLER", 120},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_waiting", 0},
          {"ACHIEVEMENT_ZOMBIE_KILLERi_incr", 0},
          {"ACHIEVEMENT_SURVIVOR", 15},
          {"ACHIEVEMENT_SURVIVORi_incr", 0},
          {"ACHIEVEMENT_MILLIONAIRE", 5000},
          {"ACHIEVEMENT_MILLIONAIRE_waiting", 0},
          {"ACHIEVEMENT_KILL_MACHINE", 2},
          {"ACHIEVEMENT_KILL_MACHINE_waiting", 0},
          {"ACHIEVEMENT_HEY_HUNTER_waiting", 1},
          {"achievement_new", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already called SetUp once for the test. Calling it again gives each row
        // its own empty store.
        SetUp();
        firstStart();
        // Must come after firstStart, whose values would otherwise overwrite the row's, for
        // instance its gold.
        for (const auto& [key, value] : c.stored) set(key, value);
        run(c.isFB);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(get(key), value) << key;
        // The push is asked for once per run, even for the fresh player who has earned nothing to
        // unlock.
        EXPECT_EQ(pushes, 1);
        EXPECT_EQ(uploads, c.isFB ? 1 : 0);
        pushes = uploads = 0;
        // GoogleTest calls TearDown once more after the last row, so a second Reset in a row has
        // to be harmless.
        TearDown();
    }
}

// Goes through the flags in order: a plain run, a connected run asked for too early, the connected
// run itself, and then two runs that find nothing left to do. Counts are compared at each stage to
// show that repeated work adds only differences.
TEST_F(AchievementRebuildTest, RunsOnceAndOnceMoreConnectedWithoutCountingTwice) {
    firstStart();
    set("bob_kills", 120);
    set("gold", 2600);
    set("wall_rank", 1);
    run(false);
    // The first run finds no stored count, so all 120 kills become pending.
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERi_incr"), 120);
    // Not yet connected: no second run.
    run(true);
    // isFB alone is not enough. While fbconnected is unset the call returns without a push, and it
    // does not use up the connected run either, as the next call shows.
    EXPECT_EQ(pushes, 1);

    // The first backend exchange marks the player connected; the connected run counts only what
    // changed since.
    set("fbconnected", 1);
    set("bob_kills", 130);
    set("hunter_order", 2);
    // The connected run goes through the statistics again, although achvmts_initial is already
    // set.
    run(true);
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 130);
    // 120 from the first run plus 130 - 120 = 10 from the second. Counting the statistic whole
    // again would give 250.
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERi_incr"), 130);
    // 2600 - 600 = 2000, all from the first run. The gold has not changed since, so the second run
    // adds 0.
    EXPECT_EQ(get("ACHIEVEMENT_MILLIONAIRE_incr"), 2000);
    // The hunter has joined in between, so his weapon from the first start now counts: 1 becomes
    // 2, and the pending steps follow.
    EXPECT_EQ(get("ACHIEVEMENT_COLLECTIONER"), 2);
    EXPECT_EQ(get("ACHIEVEMENT_COLLECTIONER_incr"), 2);
    // Still marked from the first run, because the counting callback sends nothing that could
    // clear it.
    EXPECT_EQ(get("ACHIEVEMENT_BUILDERi_waiting"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_BUILDER"), 1);

    // Every flag is set: nothing happens any more.
    set("bob_kills", 500);
    // Both kinds of run are tried, since each has its own flag. The raised kill statistic would
    // show up in the count if either of them still worked.
    run(true);
    run(false);
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 130);
}

// BackupOutcome turns a reply text into the line to be logged and needs neither store nor keys, so
// this test has no fixture.
TEST(AchievementRebuildBackup, TheLogSaysWhatTheBackupReplied) {
    struct Case {
        const char* reply;
        const char* logged;
    };
    // An object of type "idle" means the backup was saved. The bare word "error" is repeated as
    // the reason. The other three give data_error for different causes: "{}" is valid JSON without
    // a type, "<html>" is no JSON, and "[1, 2]" is JSON but not an object.
    const Case cases[] = {
        {R"({"type": "idle"})", "Saved"},
        {"error", "Backup after the achievement rebuild failed: error"},
        {"{}", "Backup after the achievement rebuild failed: data_error"},
        {"<html>", "Backup after the achievement rebuild failed: data_error"},
        {"[1, 2]", "Backup after the achievement rebuild failed: data_error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AchievementRebuild::BackupOutcome(c.reply), c.logged) << c.reply;
    }
}

}  // namespace

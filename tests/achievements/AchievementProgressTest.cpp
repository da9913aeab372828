// The write operations of achievement progress: tier crossings, claim flags, the badge, push
// markers and pending steps, the bases of the two counts that start at 1, the wall-rank step, the
// already-reached cases, and tampered entries read as absent.

#include "achievements/AchievementProgress.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace {

using Achievement = GPGSIds::Achievement;

// Fixture for tests of static functions that share one installed preference store. The tests write
// through EncryptedPlayerPrefs and read back the same way, while `store` gives them the raw
// entries beneath it, for edits that skip the check entry and for asking whether a key exists at
// all.
class AchievementProgressTest : public ::testing::Test {
  protected:
    // Runs before each test and again by hand for each row of the table tests, so it has to work
    // on top of an earlier set-up. Each call swaps in an empty store, and no row sees entries of
    // the row before.
    void SetUp() override {
        store = std::make_shared<engine::MemoryPreferenceStore>();
        EncryptedPlayerPrefs::InstallStore(store);
        // InstallKeys answers nullopt on success. A failed ASSERT leaves SetUp at once, so the
        // line after it does not run.
        ASSERT_EQ(
            EncryptedPlayerPrefs::InstallKeys("AchievementWritesKey-23",
                                              {"achkey0A", "achkey1B", "achkey2C", "achkey3D", "achkey4E"}),
            std::nullopt);
        EncryptedPlayerPrefs::SeedKeyIndexDraw(7);
    }
    // The preferences are static state that outlives the fixture object, so they are reset here.
    // The table tests call this after each row and the framework calls it once more at the end, so
    // a second reset in a row must do no harm.
    void TearDown() override { EncryptedPlayerPrefs::Reset(); }

    // With the default of 0, a missing entry, a rejected one and a stored 0 all look alike. Where
    // the difference matters the tests ask store->hasKey instead.
    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static void set(const std::string& key, std::int32_t value) { EncryptedPlayerPrefs::SetInt(key, value); }
    // Edits a value behind the store's back: its check entry no longer matches.
    void tamper(const std::string& key, std::int32_t value) { store->setInt(key, value); }

    // Distinct pending steps per tier, so a write that mixes the tiers up shows.
    static void seedTierSteps(Achievement a) {
        // Gives the tiers 10, 20 and 30 pending steps.
        for (int tier = 0; tier < 3; ++tier) set(AchievementProgress::TierIncrKey(a, tier), 10 * (tier + 1));
    }
    // Holds only after seedTierSteps: each tier must be marked as waiting and its pending steps
    // must be the seed plus `step`. A step of 5 has to leave 15, 25 and 35; replacing the steps
    // instead of adding would leave 5 in all three.
    static void expectTiersWritten(Achievement a, std::int32_t step) {
        for (int tier = 0; tier < 3; ++tier) {
            EXPECT_EQ(get(AchievementProgress::TierWaitingKey(a, tier)), 1) << "tier " << tier;
            EXPECT_EQ(get(AchievementProgress::TierIncrKey(a, tier)), 10 * (tier + 1) + step)
                << "tier " << tier;
        }
    }

    // Owned together with EncryptedPlayerPrefs, so the test can still reach the entries directly
    // after handing the store over.
    std::shared_ptr<engine::MemoryPreferenceStore> store;
};

// Spells the keys out as literals, where other tests build them with the key helpers. A changed
// helper would still agree with itself there, but here it fails; entries saved under the old names
// would no longer be found.
TEST_F(AchievementProgressTest, KeysJoinTheNumeralToTheNameWithoutSeparator) {
    set("ACHIEVEMENT_BULLS_EYE", 10);
    AchievementProgress::TieredStep(Achievement::ACHIEVEMENT_BULLS_EYE, 1);
    EXPECT_EQ(get("ACHIEVEMENT_BULLS_EYE"), 11);
    for (const char* key : {"ACHIEVEMENT_BULLS_EYEi_waiting", "ACHIEVEMENT_BULLS_EYEii_waiting",
                            "ACHIEVEMENT_BULLS_EYEiii_waiting", "ACHIEVEMENT_BULLS_EYEi_incr",
                            "ACHIEVEMENT_BULLS_EYEii_incr", "ACHIEVEMENT_BULLS_EYEiii_incr"}) {
        // One loop covers both kinds of key: the waiting markers are flags set to 1, and the
        // pending steps were absent, so 0 + 1 gives 1 as well.
        EXPECT_EQ(get(key), 1) << key;
    }
    AchievementProgress::CountStep(Achievement::ACHIEVEMENT_SAPPER, 1, false);
    AchievementProgress::Unlock(Achievement::ACHIEVEMENT_ON_THE_EDGE, false);
    for (const char* key : {"ACHIEVEMENT_SAPPER", "ACHIEVEMENT_SAPPER_waiting", "ACHIEVEMENT_SAPPER_incr",
                            "ACHIEVEMENT_ON_THE_EDGE", "ACHIEVEMENT_ON_THE_EDGE_waiting"}) {
        EXPECT_EQ(get(key), 1) << key;
    }
    // An unlock has no steps to send, so the entry must not exist. Reading it with get would give
    // 0 either way and prove nothing.
    EXPECT_FALSE(store->hasKey("ACHIEVEMENT_ON_THE_EDGE_incr"));
}

// A goal counts as reached by a write when the stored count lies below it and the new count is at
// or above it. So 99 to 100 reaches the goal of 100, while 100 to 101 does not, as 100 was already
// there.
TEST_F(AchievementProgressTest, TieredWriteReopensTheClaimOnlyWhenItReachesAGoal) {
    struct Case {
        const char* what;
        Achievement achievement;
        std::int32_t stored;
        // The new total, not the amount to add; the step is pNew - stored, such as 503 - 498 = 5.
        std::int32_t pNew;
        // True when the write reaches at least one goal. Reaching several at once, as 0 to 3000
        // does, still means one claim flag reopened and one badge.
        bool crosses;
    };
    const Case cases[] = {
        {"99 to 100 reaches the first goal", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 99, 100, true},
        {"100 to 101 crosses nothing", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 100, 101, false},
        {"a jump past the second goal", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 498, 503, true},
        {"a jump over all three goals", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 0, 3000, true},
        {"at the top goal already", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 2500, 2501, false},
        {"far above the top goal", Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 9000, 9001, false},
        {"a rise of 2 onto the first goal", Achievement::ACHIEVEMENT_BULLS_EYE, 48, 50, true},
        {"a rise of 2 just short of it", Achievement::ACHIEVEMENT_COMBO_MASTER, 47, 49, false},
        {"a weapon achievement reaching 300", Achievement::ACHIEVEMENT_SAMURAI, 299, 300, true},
    };
    for (const Case& c : cases) {
        // All rows share the same expectations, so the trace names the row that failed.
        SCOPED_TRACE(c.what);
        SetUp();
        set(AchievementProgress::ProgressKey(c.achievement), c.stored);
        set(AchievementProgress::TakenKey(c.achievement), 1);
        seedTierSteps(c.achievement);

        AchievementProgress::TieredWrite(c.achievement, c.pNew);

        EXPECT_EQ(get(AchievementProgress::ProgressKey(c.achievement)), c.pNew);
        // The flag starts at 1, so a 0 can only come from the write itself. The three tiers share
        // this one flag.
        EXPECT_EQ(get(AchievementProgress::TakenKey(c.achievement)), c.crosses ? 0 : 1);
        EXPECT_EQ(get(AchievementProgress::newRewardKey), c.crosses ? 1 : 0);
        // Every tier's pending steps rise by what the count rose.
        expectTiersWritten(c.achievement, c.pNew - c.stored);
        TearDown();
    }
}

// Follows one count through reaching a goal, claiming it and going on, and then a write below the
// stored count.
TEST_F(AchievementProgressTest, TieredStepAddsToTheStoredCountAndKeepsTheBadgeOnceSet) {
    set("ACHIEVEMENT_ARROW_DESTROYER", 49);
    AchievementProgress::TieredStep(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 1);
    EXPECT_EQ(get("ACHIEVEMENT_ARROW_DESTROYER"), 50);
    EXPECT_EQ(get("achievement_new"), 1);
    // The reward is claimed on the map; the next steps leave claim and badge alone.
    set("ACHIEVEMENT_ARROW_DESTROYER_taken", 1);
    set("achievement_new", 0);
    // 50 to 52 reaches no further goal, so a claim flag or badge that changes here would offer the
    // claimed reward again.
    AchievementProgress::TieredStep(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 2);
    EXPECT_EQ(get("ACHIEVEMENT_ARROW_DESTROYER"), 52);
    EXPECT_EQ(get("ACHIEVEMENT_ARROW_DESTROYER_taken"), 1);
    EXPECT_EQ(get("achievement_new"), 0);
    // The steps of both calls add up, 1 + 2 = 3, as nothing has cleared them in between.
    EXPECT_EQ(get("ACHIEVEMENT_ARROW_DESTROYERiii_incr"), 3);

    // A count above what a write brings is never sent back as negative steps.
    AchievementProgress::TieredWrite(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 40);
    // 40 lies 12 below the stored 52. The rise is taken as 0 rather than -12, so the 3 pending
    // steps stay.
    EXPECT_EQ(get("ACHIEVEMENT_ARROW_DESTROYERi_incr"), 3);
}

// The stored value is the best run, not a sum over runs. A run is reported with its length so far
// and counts only by what it adds to the best.
TEST_F(AchievementProgressTest, BestRunWritesOnlyWhenTheRunBeatsTheStoredOne) {
    const Achievement survivor = Achievement::ACHIEVEMENT_SURVIVOR;
    set("ACHIEVEMENT_SURVIVOR", 15);
    set("ACHIEVEMENT_SURVIVOR_taken", 1);
    seedTierSteps(survivor);
    // Runs of 1 to 15 include the tie at 15, which must not write either.
    for (std::int32_t run = 1; run <= 15; ++run) AchievementProgress::TieredBestRun(survivor, run);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVOR"), 15);
    // The marker is still unset and the second tier still has its seed of 20, so no write took
    // place, not even one with a step of 0.
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVORi_waiting"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVORii_incr"), 20);

    AchievementProgress::TieredBestRun(survivor, 16);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVOR"), 16);
    // Only the rise from 15 to 16 is sent, one step, not the 16 of the run.
    expectTiersWritten(survivor, 1);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVOR_taken"), 1);

    // The kills of the same run beyond the best go on one by one; the fourth one reaches 20.
    for (std::int32_t run = 17; run <= 20; ++run) AchievementProgress::TieredBestRun(survivor, run);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVOR"), 20);
    // One step from run 16 and four from runs 17 to 20 make 5, so the tiers hold 15, 25 and 35.
    expectTiersWritten(survivor, 5);
    EXPECT_EQ(get("ACHIEVEMENT_SURVIVOR_taken"), 0);
    EXPECT_EQ(get("achievement_new"), 1);
}

// Differs from the tiered write: the badge depends on where the count stands after the step and on
// the claim flag, not on reaching the goal with this very step. At 300 to 301 the badge is set
// again as long as the reward is unclaimed.
TEST_F(AchievementProgressTest, CountStepSetsTheBadgeWhileTheReachedGoalIsUnclaimed) {
    struct Case {
        const char* what;
        Achievement achievement;
        std::int32_t stored;
        std::int32_t storedSteps;
        std::int32_t taken;
        std::int32_t step;
        // True when stored + step is at or above the goal and `taken` is 0. For 999000 + 1500 =
        // 1000500 both hold; for 299 + 1 with `taken` at 1 the second fails.
        bool badge;
    };
    const Case cases[] = {
        {"299 to 300 reaches the goal", Achievement::ACHIEVEMENT_SAPPER, 299, 4, 0, 1, true},
        {"beyond the goal, still unclaimed", Achievement::ACHIEVEMENT_SAPPER, 300, 4, 0, 1, true},
        {"beyond the goal, claimed", Achievement::ACHIEVEMENT_SAPPER, 300, 4, 1, 1, false},
        {"reaching the goal after a claim", Achievement::ACHIEVEMENT_SAPPER, 299, 4, 1, 1, false},
        {"below the goal", Achievement::ACHIEVEMENT_SAPPER, 10, 4, 0, 1, false},
        {"gold of a mission", Achievement::ACHIEVEMENT_MILLIONAIRE, 999000, 250, 0, 1500, true},
        {"a mission that paid no gold", Achievement::ACHIEVEMENT_MILLIONAIRE, 4000, 250, 0, 0, false},
        {"gold is added to the gold still pending", Achievement::ACHIEVEMENT_MILLIONAIRE, 4000, 99, 0, 300,
         false},
        {"a stored weapon count", Achievement::ACHIEVEMENT_COLLECTIONER, 15, 2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        set(AchievementProgress::ProgressKey(c.achievement), c.stored);
        set(AchievementProgress::IncrKey(c.achievement), c.storedSteps);
        set(AchievementProgress::TakenKey(c.achievement), c.taken);

        AchievementProgress::CountStep(c.achievement, c.step, false);

        EXPECT_EQ(get(AchievementProgress::ProgressKey(c.achievement)), c.stored + c.step);
        // Holds for the row with a step of 0 too: the marker is set even when the count does not
        // move.
        EXPECT_EQ(get(AchievementProgress::WaitingKey(c.achievement)), 1);
        // Steps not yet sent are kept and added to, so 99 pending and 300 new make 399.
        EXPECT_EQ(get(AchievementProgress::IncrKey(c.achievement)), c.storedSteps + c.step);
        // Unlike a tiered write, this one leaves the claim flag as it was in each row.
        EXPECT_EQ(get(AchievementProgress::TakenKey(c.achievement)), c.taken);
        EXPECT_EQ(get(AchievementProgress::newRewardKey), c.badge ? 1 : 0);
        TearDown();
    }
}

TEST_F(AchievementProgressTest, UnlockWritesOnceAndLeavesAReachedAchievementUntouched) {
    const Achievement redneck = Achievement::ACHIEVEMENT_BYE_BYE_REDNECK;
    AchievementProgress::Unlock(redneck, false);
    EXPECT_EQ(get("ACHIEVEMENT_BYE_BYE_REDNECK"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_BYE_BYE_REDNECK_waiting"), 1);
    EXPECT_EQ(get("achievement_new"), 1);

    // The push clears the marker and the popup the badge; a second kill writes nothing at all.
    set("ACHIEVEMENT_BYE_BYE_REDNECK_waiting", 0);
    set("achievement_new", 0);
    // Counts the raw entries, so a second unlock that adds any new key shows up, in addition to
    // the three values checked below.
    const std::size_t keysBefore = store->keys().size();
    AchievementProgress::Unlock(redneck, false);
    EXPECT_EQ(get("ACHIEVEMENT_BYE_BYE_REDNECK_waiting"), 0);
    EXPECT_EQ(get("achievement_new"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_BYE_BYE_REDNECK"), 1);
    EXPECT_EQ(store->keys().size(), keysBefore);
}

// Each edited value is chosen so that believing it would give a different result from treating it
// as absent.
TEST_F(AchievementProgressTest, TamperedEntriesCountAsAbsent) {
    // A progress edited to 99 reads as 0: the next kill stores 1 and crosses nothing.
    tamper("ACHIEVEMENT_ZOMBIE_KILLER", 99);
    tamper("ACHIEVEMENT_ZOMBIE_KILLERi_incr", 500);
    set("ACHIEVEMENT_ZOMBIE_KILLER_taken", 1);
    // Had the 99 been believed, this step would have reached 100, cleared the claim flag and set
    // the badge. The edited 500 pending steps are dropped too, leaving 1 instead of 501.
    AchievementProgress::TieredStep(Achievement::ACHIEVEMENT_ZOMBIE_KILLER, 1);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERi_incr"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER_taken"), 1);
    EXPECT_EQ(get("achievement_new"), 0);

    // An edited claim flag reads as unclaimed.
    set("ACHIEVEMENT_SAPPER", 299);
    tamper("ACHIEVEMENT_SAPPER_taken", 1);
    tamper("ACHIEVEMENT_SAPPER_incr", 77);
    // 299 + 1 reaches the goal. The badge appears only because the edited claim flag is read as 0;
    // the edited 77 steps likewise give 1, not 78.
    AchievementProgress::CountStep(Achievement::ACHIEVEMENT_SAPPER, 1, false);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER"), 300);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 1);
    EXPECT_EQ(get("achievement_new"), 1);

    // An unlock edited in by hand is not taken for reached: the write stores a checked 1.
    tamper("ACHIEVEMENT_UPGRADED", 1);
    // A believed 1 would make Unlock return without writing, and the waiting marker would stay 0.
    AchievementProgress::Unlock(Achievement::ACHIEVEMENT_UPGRADED, false);
    EXPECT_EQ(get("ACHIEVEMENT_UPGRADED"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_UPGRADED_waiting"), 1);
}

// The sum would pass the largest 32-bit value by 95. The count must stay at that maximum, as
// signed overflow is undefined in C++ and a wrapped count would turn negative.
TEST_F(AchievementProgressTest, CountsStopAtTheEndOfTheIntegerRange) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    set("ACHIEVEMENT_MILLIONAIRE", top - 5);
    AchievementProgress::CountStep(Achievement::ACHIEVEMENT_MILLIONAIRE, 100, false);
    EXPECT_EQ(get("ACHIEVEMENT_MILLIONAIRE"), top);
}

// When nothing is stored yet, the base has not been sent either, so it goes along with the first
// step. The first weapon gives a count of 1 + 1 = 2 and 2 pending steps; with a stored 1 the same
// step gives a count of 2 but only 1 pending.
TEST_F(AchievementProgressTest, CountsThatStartAtOneSendTheirBaseWithTheFirstStep) {
    struct Case {
        const char* what;
        Achievement achievement;
        // Tells a missing entry from a stored 1. Both read as 1 for an achievement with base 1,
        // yet they leave different pending steps.
        bool absent;
        std::int32_t step;
        std::int32_t count;
        std::int32_t pending;
    };
    const Case cases[] = {
        {"the first weapon bought", Achievement::ACHIEVEMENT_COLLECTIONER, true, 1, 2, 2},
        {"the third hero's two weapons first", Achievement::ACHIEVEMENT_COLLECTIONER, true, 2, 3, 3},
        {"the first strike opened", Achievement::ACHIEVEMENT_KILL_MACHINE, true, 1, 2, 2},
        {"a stored strike count", Achievement::ACHIEVEMENT_KILL_MACHINE, false, 1, 2, 1},
        {"a count without a base", Achievement::ACHIEVEMENT_GUN_EXPERT, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (!c.absent)
            set(AchievementProgress::ProgressKey(c.achievement), 1);
        // Reading the count supplies the base without an entry having to exist.
        EXPECT_EQ(AchievementProgress::StoredProgress(c.achievement),
                  c.absent ? AchievementProgress::Base(c.achievement) : 1);
        AchievementProgress::CountStep(c.achievement, c.step, false);
        EXPECT_EQ(get(AchievementProgress::ProgressKey(c.achievement)), c.count);
        EXPECT_EQ(get(AchievementProgress::IncrKey(c.achievement)), c.pending);
        // After the first step the entry exists, so the next step no longer adds the base to the
        // pending steps.
        EXPECT_FALSE(AchievementProgress::IsAbsent(c.achievement));
        TearDown();
    }
    // A damaged count reads as its base again.
    tamper("ACHIEVEMENT_COLLECTIONER", 9);
    EXPECT_EQ(AchievementProgress::StoredProgress(Achievement::ACHIEVEMENT_COLLECTIONER), 1);
    EXPECT_EQ(AchievementProgress::StoredProgress(Achievement::ACHIEVEMENT_SAPPER), 0);
}

TEST_F(AchievementProgressTest, WallRankStepMarksExactlyTheTiersItsRankReaches) {
    struct Case {
        const char* what;
        std::int32_t stored;
        // The rank before the upgrade; the step itself brings rankBefore + 1.
        std::int32_t rankBefore;
        // The expected waiting marker of tiers I, II and III, in that order.
        std::array<int, 3> marked;
        bool crosses;
    };
    const Case cases[] = {
        {"rank 1", 0, 0, {1, 0, 0}, true},
        {"rank 2", 1, 1, {0, 0, 0}, false},
        {"rank 3", 2, 2, {0, 1, 0}, true},
        {"rank 4", 3, 3, {0, 0, 0}, false},
        {"rank 5", 4, 4, {0, 0, 1}, true},
        {"a stale count of 0 at rank 2 reaches tier I only", 0, 1, {1, 0, 0}, true},
        {"a stale count of 0 at rank 3 reaches tiers I and II", 0, 2, {1, 1, 0}, true},
        {"a count above the rank crosses nothing", 5, 2, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        set("ACHIEVEMENT_BUILDER", c.stored);
        set("ACHIEVEMENT_BUILDER_taken", 1);
        AchievementProgress::WallRankStep(c.rankBefore);
        // The count is set from the rank, not raised by one: a stale 0 with rankBefore 2 becomes
        // 3, and a 5 with rankBefore 2 also becomes 3.
        EXPECT_EQ(get("ACHIEVEMENT_BUILDER"), c.rankBefore + 1);
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers not reached must stay unmarked, whereas a tiered write marks all three
            // whatever it reaches.
            EXPECT_EQ(get(AchievementProgress::TierWaitingKey(Achievement::ACHIEVEMENT_BUILDER, tier)),
                      c.marked[tier])
                << "tier " << tier;
            // This step uses markers only, so no entry for pending steps may appear, not even one
            // holding 0.
            EXPECT_FALSE(
                store->hasKey(AchievementProgress::TierIncrKey(Achievement::ACHIEVEMENT_BUILDER, tier)));
        }
        // The claim reopens only when some tier was marked; a count above the rank leaves both the
        // claim and the badge alone.
        EXPECT_EQ(get("ACHIEVEMENT_BUILDER_taken"), c.crosses ? 0 : 1);
        EXPECT_EQ(get("achievement_new"), c.crosses ? 1 : 0);
        TearDown();
    }
}

}  // namespace

// Every place that counts achievement progress, with that place's amounts and order of writes:
// one row per site, the keys it must leave and the writes it must not make.

#include "achievements/AchievementSites.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "achievements/GPGSIds.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace {

// Behaves like the memory store and also notes which achievement keys are written, in order. This
// works because key names reach the store in plain form and the progress is written as integers.
class RecordingStore : public engine::MemoryPreferenceStore {
  public:
    // rfind with position 0 tests for a prefix, so the _incr, _waiting and _taken keys are noted
    // as well. Statistics such as bob_kills are stored without being noted.
    void setInt(const std::string& key, std::int32_t value) override {
        if (key.rfind("ACHIEVEMENT_", 0) == 0 || key == "achievement_new")
            writes.push_back(key);
        // The write must still go through, because the sites read their own counts back.
        MemoryPreferenceStore::setInt(key, value);
    }
    // Holds writes made by a test's own set calls too, if their keys match.
    std::vector<std::string> writes;
};

// The sites are plain static calls that work on the preferences, so a store and keys are all they
// need. Tests set the keys from before an event, call the site, and check either the values left
// or the order of the writes.
class AchievementSitesTest : public ::testing::Test {
  protected:
    // Runs again for each row of the table test, which gives every row a new store with an empty
    // list of writes.
    void SetUp() override {
        store = std::make_shared<RecordingStore>();
        EncryptedPlayerPrefs::InstallStore(store);
        ASSERT_EQ(
            EncryptedPlayerPrefs::InstallKeys("AchievementSitesKey-023",
                                              {"sitkey0A", "sitkey1B", "sitkey2C", "sitkey3D", "sitkey4E"}),
            std::nullopt);
        // A fixed seed makes the draw of key indexes repeat from one run to the next.
        EncryptedPlayerPrefs::SeedKeyIndexDraw(3);
    }
    void TearDown() override { EncryptedPlayerPrefs::Reset(); }

    // Static, so that the lambdas in the table can call it without capturing the fixture.
    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static void set(const std::string& key, std::int32_t value) { EncryptedPlayerPrefs::SetInt(key, value); }

    // The order in which progress keys (the achievements' own names) were written, repeats joined.
    std::vector<std::string> progressOrder() const {
        // Reduces the raw list of writes to the achievements' own names, which leaves the order in
        // which the achievements were counted.
        std::vector<std::string> order;
        for (const std::string& key : store->writes) {
            GPGSIds::Achievement achievement;
            // FromName turns down suffixed keys and achievement_new, and the value it fills in is
            // not used. Only neighbouring repeats are joined: A, A_incr, A, B gives A, B, while A,
            // B, A stays as three entries. The test for an empty list must come before back(),
            // which is undefined on an empty vector.
            if (GPGSIds::FromName(key, achievement) && (order.empty() || order.back() != key)) {
                order.push_back(key);
            }
        }
        return order;
    }

    // Held by its own type rather than the base type, so that tests can reach the list of writes.
    std::shared_ptr<RecordingStore> store;
};

// Each row runs one event, or a short series of them, on a store of its own.
TEST_F(AchievementSitesTest, EachSiteWritesItsAchievementsWithItsAmounts) {
    // "before" is written first, then "event" runs, then the keys in "after" are compared. Keys
    // that are not named there go unchecked, so a write that must not happen is listed with its
    // unchanged value.
    struct Case {
        const char* site;
        std::map<std::string, std::int32_t> before;
        std::function<void()> event;
        std::map<std::string, std::int32_t> after;
    };
    // A kill compares the sum of the heroes' kills with the stored count: 7 + 2 + 1 = 10 against 9
    // adds one step to each tier. Survival keeps the best value, so 12 against 30 changes nothing.
    // The first weapon bought takes the collection from 0 to 2, but when a count exists the hunter
    // adds 1 (3 to 4) and the third hero 2 (4 to 6). The first strike opened likewise goes from 0
    // to 2.
    const Case cases[] = {
        {"a kill: the heroes' kills summed",
         {{"bob_kills", 7}, {"hunter_kills", 2}, {"crashgirl_kills", 1}, {"ACHIEVEMENT_ZOMBIE_KILLER", 9}},
         [] { AchievementSites::MonsterKilled(); },
         {{"ACHIEVEMENT_ZOMBIE_KILLER", 10},
          {"ACHIEVEMENT_ZOMBIE_KILLERii_incr", 1},
          {"ACHIEVEMENT_ZOMBIE_KILLERiii_waiting", 1}}},
        {"a survival kill beyond the best",
         {{"ACHIEVEMENT_SURVIVOR", 9}},
         [] { AchievementSites::SurvivalKill(10); },
         {{"ACHIEVEMENT_SURVIVOR", 10}, {"ACHIEVEMENT_SURVIVORi_incr", 1}, {"achievement_new", 1}}},
        {"a survival kill below the best",
         {{"ACHIEVEMENT_SURVIVOR", 30}},
         [] { AchievementSites::SurvivalKill(12); },
         {{"ACHIEVEMENT_SURVIVOR", 30}, {"ACHIEVEMENT_SURVIVORi_waiting", 0}}},
        {"a forester in a story mission",
         {},
         [] { AchievementSites::StoryMonsterKill(MonsterName::FORESTER, PlayMode::NORMAL); },
         {{"ACHIEVEMENT_BYE_BYE_REDNECK", 1},
          {"ACHIEVEMENT_BYE_BYE_REDNECK_waiting", 1},
          {"achievement_new", 1}}},
        {"a forester outside story missions",
         {},
         [] {
             // The same monster counts in PlayMode::NORMAL in the row above. Here the three other
             // modes must leave both the count and the badge at 0.
             for (PlayMode mode : {PlayMode::TIME_LIMIT, PlayMode::MOVE_LIMIT, PlayMode::SURVIVAL}) {
                 AchievementSites::StoryMonsterKill(MonsterName::FORESTER, mode);
             }
         },
         {{"ACHIEVEMENT_BYE_BYE_REDNECK", 0}, {"achievement_new", 0}}},
        {"a professor",
         {},
         [] { AchievementSites::StoryMonsterKill(MonsterName::PROFESSOR, PlayMode::NORMAL); },
         {{"ACHIEVEMENT_I_LOVE_SCIENCE", 1}}},
        {"a kamikaze at 299",
         {{"ACHIEVEMENT_SAPPER", 299}},
         [] { AchievementSites::BlastMonsterKill(MonsterName::KAMIKAZE); },
         {{"ACHIEVEMENT_SAPPER", 300}, {"ACHIEVEMENT_SAPPER_incr", 1}, {"achievement_new", 1}}},
        {"a monster that is no blast monster",
         {},
         [] { AchievementSites::BlastMonsterKill(MonsterName::COOK); },
         {{"ACHIEVEMENT_SAPPER", 0}, {"ACHIEVEMENT_SAPPER_waiting", 0}}},
        {"weapon groups",
         {},
         [] {
             // Seven weapons stand for seven groups. The melee knife and the empty name must not
             // add to any of them, as each count has to be exactly 1.
             for (const char* weapon : {"shotgun", "ak74", "advanced_bow", "autocrossbow", "shuriken",
                                        "chainsaw", "katana", "knife_melee", ""}) {
                 AchievementSites::WeaponKill(weapon);
             }
         },
         {{"ACHIEVEMENT_SUPPORT_SPECIALIST", 1},
          {"ACHIEVEMENT_STORM_TROOPER", 1},
          {"ACHIEVEMENT_ARCHER", 1},
          {"ACHIEVEMENT_CRUSADER", 1},
          {"ACHIEVEMENT_NINJA", 1},
          {"ACHIEVEMENT_BUTCHER", 1},
          {"ACHIEVEMENT_SAMURAI", 1}}},
        {"an award raising the rank to 49, then to 50",
         {},
         [] {
             // Rank 49 is checked inside the event, because "after" sees only the final state and
             // could not tell which of the two calls unlocked it.
             AchievementSites::HeroRankRaised(49);
             EXPECT_EQ(get("ACHIEVEMENT_UPGRADED"), 0);
             AchievementSites::HeroRankRaised(50);
         },
         {{"ACHIEVEMENT_UPGRADED", 1}}},
        {"an award at 5 % health",
         {},
         [] { AchievementSites::MissionEndHealth(25.0f, 500.0f, false); },
         {{"ACHIEVEMENT_ON_THE_EDGE", 1}}},
        {"an award at 6 % health, and one of a dead hero",
         {},
         [] {
             // 30 of 500 is 6 %, just above the 5 % that counts in the row before (25 of 500). The
             // second call has 0 health but passes true for a dead hero, so it does not count
             // either.
             AchievementSites::MissionEndHealth(30.0f, 500.0f, false);
             AchievementSites::MissionEndHealth(0.0f, 500.0f, true);
         },
         {{"ACHIEVEMENT_ON_THE_EDGE", 0}}},
        {"mission gold adds to what is pending",
         {{"ACHIEVEMENT_MILLIONAIRE", 500}, {"ACHIEVEMENT_MILLIONAIRE_incr", 99}},
         [] { AchievementSites::MissionGold(250); },
         {{"ACHIEVEMENT_MILLIONAIRE", 750},
          {"ACHIEVEMENT_MILLIONAIRE_incr", 349},
          {"ACHIEVEMENT_MILLIONAIRE_waiting", 1}}},
        {"an award of no gold",
         {{"ACHIEVEMENT_MILLIONAIRE", 500}, {"ACHIEVEMENT_MILLIONAIRE_incr", 99}},
         [] { AchievementSites::MissionGold(0); },
         {{"ACHIEVEMENT_MILLIONAIRE", 500},
          {"ACHIEVEMENT_MILLIONAIRE_incr", 99},
          {"ACHIEVEMENT_MILLIONAIRE_waiting", 1}}},
        {"special tiles firing",
         {},
         [] {
             // The colour bomb gives the one BULLS_EYE, and the two line tiles and the cross tile
             // give the three ARROW_DESTROYER counts. NONE adds nothing. COMBO_MASTER stays at 0
             // because a tile firing alone is no combination.
             for (SpecialBlock tile :
                  {SpecialBlock::MATCHED_5, SpecialBlock::MATCHED_4_HOR, SpecialBlock::MATCHED_4_VER,
                   SpecialBlock::MATCHED_CROSS, SpecialBlock::NONE}) {
                 AchievementSites::SpecialTileFired(tile);
             }
         },
         {{"ACHIEVEMENT_BULLS_EYE", 1}, {"ACHIEVEMENT_ARROW_DESTROYER", 3}, {"ACHIEVEMENT_COMBO_MASTER", 0}}},
        {"two line tiles swapped",
         {},
         [] {
             // One call counts both line tiles, hence 2. The combo count comes from
             // CombinationDone, which has to be called separately.
             AchievementSites::LineTilesCombined();
             AchievementSites::CombinationDone();
         },
         {{"ACHIEVEMENT_ARROW_DESTROYER", 2},
          {"ACHIEVEMENT_ARROW_DESTROYERi_incr", 2},
          {"ACHIEVEMENT_BULLS_EYE", 0},
          {"ACHIEVEMENT_COMBO_MASTER", 1}}},
        {"two colour bombs swapped",
         {},
         [] {
             // With a second colour bomb as the partner, the single call counts 2.
             AchievementSites::ColourBombCombined(SpecialBlock::MATCHED_5);
             AchievementSites::CombinationDone();
         },
         {{"ACHIEVEMENT_BULLS_EYE", 2},
          {"ACHIEVEMENT_BULLS_EYEiii_incr", 2},
          {"ACHIEVEMENT_ARROW_DESTROYER", 0},
          {"ACHIEVEMENT_COMBO_MASTER", 1}}},
        {"a colour bomb with a plain tile, then with a line tile",
         {},
         [] {
             // Each swap counts one bomb and one combination, which makes 2 and 2. Only the second
             // swap has a line tile as its partner, and only there is ColourBombPartnerFired
             // called, so ARROW_DESTROYER ends at 1.
             AchievementSites::ColourBombCombined(SpecialBlock::NONE);
             AchievementSites::CombinationDone();
             AchievementSites::ColourBombCombined(SpecialBlock::MATCHED_4_VER);
             AchievementSites::ColourBombPartnerFired();
             AchievementSites::CombinationDone();
         },
         {{"ACHIEVEMENT_BULLS_EYE", 2}, {"ACHIEVEMENT_ARROW_DESTROYER", 1}, {"ACHIEVEMENT_COMBO_MASTER", 2}}},
        {"the first weapon bought",
         {},
         [] { AchievementSites::WeaponBought(); },
         {{"ACHIEVEMENT_COLLECTIONER", 2},
          {"ACHIEVEMENT_COLLECTIONER_incr", 2},
          {"ACHIEVEMENT_COLLECTIONER_waiting", 1}}},
        {"a weapon at rank 5",
         {{"ACHIEVEMENT_GUN_EXPERT", 15}},
         [] { AchievementSites::WeaponTopRank(); },
         {{"ACHIEVEMENT_GUN_LOVER", 1},
          {"ACHIEVEMENT_GUN_EXPERT", 16},
          {"ACHIEVEMENT_GUN_EXPERT_incr", 1},
          {"achievement_new", 1}}},
        {"the hunter joins",
         {{"ACHIEVEMENT_COLLECTIONER", 3}},
         [] { AchievementSites::HunterJoined(); },
         {{"ACHIEVEMENT_COLLECTIONER", 4},
          {"ACHIEVEMENT_COLLECTIONER_incr", 1},
          {"ACHIEVEMENT_HEY_HUNTER", 1}}},
        {"the third hero joins",
         {{"ACHIEVEMENT_COLLECTIONER", 4}},
         [] { AchievementSites::CrashgirlJoined(); },
         {{"ACHIEVEMENT_COLLECTIONER", 6},
          {"ACHIEVEMENT_COLLECTIONER_incr", 2},
          {"ACHIEVEMENT_MY_NAME_IS_JADE", 1}}},
        {"strikes upgraded with gold to ranks 2 to 4 only",
         {},
         [] {
             // The calls cover both edges of the range: 2, 3 and 4 unlock the strike's own
             // achievement, while 1 and 5 do not.
             AchievementSites::StrikeUpgradedWithGold(PowerStrikeName::MINIGUN, 2);
             AchievementSites::StrikeUpgradedWithGold(PowerStrikeName::MEDKIT, 4);
             AchievementSites::StrikeUpgradedWithGold(PowerStrikeName::FLAMETHROWER, 5);
             AchievementSites::StrikeUpgradedWithGold(PowerStrikeName::ICETHROWER, 1);
             AchievementSites::StrikeUpgradedWithGold(PowerStrikeName::LAUNCHER, 3);
         },
         {{"ACHIEVEMENT_TERMINATOR", 1},
          {"ACHIEVEMENT_DOCTOR", 1},
          {"ACHIEVEMENT_FIREMAN", 0},
          {"ACHIEVEMENT_SUBZERO", 0},
          {"ACHIEVEMENT_BOMBERMAN", 1}}},
        {"a strike at rank 5",
         {},
         [] { AchievementSites::StrikeTopRank(); },
         {{"ACHIEVEMENT_BUS_PERFECTIONIST", 1}, {"ACHIEVEMENT_BUS_PERFECTIONIST_incr", 1}}},
        {"the first strike opened",
         {},
         [] { AchievementSites::StrikeUnlocked(); },
         {{"ACHIEVEMENT_KILL_MACHINE", 2}, {"ACHIEVEMENT_KILL_MACHINE_incr", 2}}},
        {"walls 1 to 5 bought",
         {},
         [] {
             // The argument counts from 0, so the call with 0 is the first wall and the call with
             // 4 brings the count to 5. By then all three tiers have been marked.
             for (int rank = 0; rank < 5; ++rank) AchievementSites::WallRankBought(rank);
         },
         {{"ACHIEVEMENT_BUILDER", 5},
          {"ACHIEVEMENT_BUILDERi_waiting", 1},
          {"ACHIEVEMENT_BUILDERii_waiting", 1},
          {"ACHIEVEMENT_BUILDERiii_waiting", 1}}},
        {"a social page and two gold videos",
         {},
         [] {
             // The videos bring 2 x 150 = 300, so the social page accounts for the other 300 of
             // the 600. The badge stays off, since this is far from a goal.
             AchievementSites::SocialPageGold();
             AchievementSites::GoldVideo(150);
             AchievementSites::GoldVideo(150);
         },
         {{"ACHIEVEMENT_MILLIONAIRE", 600}, {"ACHIEVEMENT_MILLIONAIRE_incr", 600}, {"achievement_new", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        // Replaces the store the framework's own SetUp made, so no row sees the keys of another.
        SetUp();
        for (const auto& [key, value] : c.before) set(key, value);
        // Checks made inside an event also report under the row's name, thanks to the trace above.
        c.event();
        for (const auto& [key, value] : c.after) EXPECT_EQ(get(key), value) << key;
        // The framework calls TearDown again after the last row, so Reset runs twice there.
        TearDown();
    }
}

// The final values cannot show in which order the keys were written, so this test looks at the
// recorded writes. A change in the order of the board's calls or inside a site shows up here even
// when the amounts are right.
TEST_F(AchievementSitesTest, CombinationsWriteTheColourBombCountFirstAndTheComboCountLast) {
    // A cross tile swapped onto a colour bomb, as the board writes it.
    AchievementSites::ColourBombCombined(SpecialBlock::MATCHED_CROSS);
    // Called between the combination and its end, so the cross tile's count falls between the
    // other two.
    AchievementSites::ColourBombPartnerFired();
    AchievementSites::CombinationDone();
    EXPECT_EQ(progressOrder(),
              (std::vector<std::string>{"ACHIEVEMENT_BULLS_EYE", "ACHIEVEMENT_ARROW_DESTROYER",
                                        "ACHIEVEMENT_COMBO_MASTER"}));
    // Without clearing, the three names from the swap would stand in front of those of the next
    // event.
    store->writes.clear();
    AchievementSites::CrashgirlJoined();
    EXPECT_EQ(progressOrder(),
              (std::vector<std::string>{"ACHIEVEMENT_COLLECTIONER", "ACHIEVEMENT_MY_NAME_IS_JADE"}));
    store->writes.clear();
    // One event with two achievements: the unlock is written before the count of top-rank weapons.
    AchievementSites::WeaponTopRank();
    EXPECT_EQ(progressOrder(), (std::vector<std::string>{"ACHIEVEMENT_GUN_LOVER", "ACHIEVEMENT_GUN_EXPERT"}));
}

// The badge depends on the count being at or past the goal and the reward not being claimed. It
// does not depend on the count crossing the goal at that very step.
TEST_F(AchievementSitesTest, ASapperPastItsGoalRaisesTheBadgeAtEveryStepUntilClaimed) {
    set("ACHIEVEMENT_SAPPER", 299);
    // The count goes 300, 301, 302. The badge is put out before each kill, so each kill has to
    // light it by itself.
    for (int kill = 0; kill < 3; ++kill) {
        set("achievement_new", 0);
        AchievementSites::BlastMonsterKill(MonsterName::FISHERMAN);
        EXPECT_EQ(get("achievement_new"), 1) << "kill " << kill;
    }
    set("ACHIEVEMENT_SAPPER_taken", 1);
    set("achievement_new", 0);
    // The fourth kill comes after the reward is marked as taken.
    AchievementSites::BlastMonsterKill(MonsterName::FISHERMAN);
    // 299 + 4 = 303, with 4 steps pending. Claiming stops the badge but not the counting.
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER"), 303);
    EXPECT_EQ(get("ACHIEVEMENT_SAPPER_incr"), 4);
    EXPECT_EQ(get("achievement_new"), 0);
}

}  // namespace

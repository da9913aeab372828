// The static stat functions of the actors, shared by the battle and the map's upgrade pages.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/Wall.hpp"
#include "engine/resources/resources.hpp"

namespace {

struct HealthCase {
    std::int32_t rank;
    HeroName hero;
    float health, price, restore;
};

TEST(HeroHealth, FollowsTheRankAndTheHerosBaseAndCountsRanksOutsideTheRangeAsFifty) {
    // The rows fit the hero's base plus 60 health per rank above 1: BOB at 50 has 500 + 49 * 60 =
    // 3440. The price is 200 per rank above 1, the restore value 100 per rank. NONE shares BOB's
    // base.
    const std::vector<HealthCase> cases{
        {1, HeroName::BOB, 500, 0, 100},
        {1, HeroName::HUNTER, 1000, 0, 100},
        {1, HeroName::CRASHGIRL, 600, 0, 100},
        {1, HeroName::NONE, 500, 0, 100},
        {2, HeroName::BOB, 560, 200, 200},
        {10, HeroName::CRASHGIRL, 1140, 1800, 1000},
        {50, HeroName::BOB, 3440, 9800, 5000},
        {50, HeroName::HUNTER, 3940, 9800, 5000},
        {50, HeroName::CRASHGIRL, 3540, 9800, 5000},
        {0, HeroName::BOB, 3440, 9800, 5000},
        {51, HeroName::BOB, 3440, 9800, 5000},
        {-7, HeroName::HUNTER, 3940, 9800, 5000},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " " + std::string(EnumName(c.hero)));
        StatParameters p = Hero::GetHeroHealth(c.rank, c.hero);
        // Checked before the lookups, because a map's [] adds a missing key with the value 0,
        // which would pass for the expected price of 0 at rank 1.
        EXPECT_EQ(p.size(), 3u);
        EXPECT_EQ(p["health"], c.health);
        EXPECT_EQ(p["price"], c.price);
        EXPECT_EQ(p["restore"], c.restore);
    }
}

TEST(HeroExperience, GivesTheWorkedValuesAndZeroOutsideTheRanks) {
    const std::vector<std::pair<std::int32_t, float>> cases{
        {1, 0},      {2, 220},    {3, 488},     {4, 777}, {5, 1089}, {10, 3067}, {20, 10243},
        {30, 25734}, {40, 59179}, {50, 131386}, {0, 0},   {51, 0},   {-1, 0},
    };
    for (const auto& [rank, exp] : cases) {
        EXPECT_EQ(Hero::GetExperienceByRank(rank), exp) << "rank " << rank;
    }
}

// Exact decimal arithmetic (integers in hundredths) gives the same table as the float steps.
TEST(HeroExperience, EveryRankMatchesExactDecimalArithmetic) {
    // Rank 2 is the seed because the step from rank 1 does not follow the rule: 0 * 1.08 + 250
    // would give 250, not 220.
    std::int64_t previous = 220;
    for (std::int32_t rank = 3; rank <= 50; ++rank) {
        // One step is the previous value times 1.08, rounded, plus 250. For rank 3, 220 * 108 =
        // 23760 hundredths, which is 237 with a rest of 60, so 238 + 250 = 488.
        const std::int64_t hundredths = previous * 108;
        std::int64_t rounded = hundredths / 100;
        const std::int64_t rest = hundredths % 100;
        // Rounds to the nearest whole number and an exact half to the even neighbour, so a rest of
        // 50 raises only an odd value.
        if (rest > 50 || (rest == 50 && rounded % 2 == 1)) {
            ++rounded;
        }
        previous = rounded + 250;
        // Exact comparison is sound here: the values are whole numbers up to 131386, well within
        // what a float holds without loss.
        EXPECT_EQ(Hero::GetExperienceByRank(rank), static_cast<float>(previous)) << "rank " << rank;
    }
}

TEST(HeroRank, IsTheLastRankWhoseExperienceHasBeenReached) {
    // A threshold belongs to the rank it opens: 3066 is still rank 9 and 3067 is rank 10. Negative
    // experience stays at rank 1, and anything above the last threshold at rank 50.
    const std::vector<std::pair<float, std::int32_t>> cases{
        {-5.0f, 1},   {0.0f, 1},     {219.9f, 1},     {220.0f, 2},     {487.0f, 2},  {488.0f, 3},
        {3066.0f, 9}, {3067.0f, 10}, {131385.0f, 49}, {131386.0f, 50}, {1.0e9f, 50},
    };
    for (const auto& [exp, rank] : cases) {
        EXPECT_EQ(Hero::GetRankByExperience(exp), rank) << "exp " << exp;
    }
    for (std::int32_t rank = 1; rank <= 50; ++rank) {
        EXPECT_EQ(Hero::GetRankByExperience(Hero::GetExperienceByRank(rank)), rank);
    }
}

struct WeaponCase {
    std::string weapon;
    std::int32_t rank;
    float damage, crit, price, earlyAccess, openAtMission;
};

class WeaponParameters : public ::testing::Test {
  protected:
    // The data directory is shared static state, and one test of this suite points it elsewhere,
    // so it is set again before each test.
    void SetUp() override { engine::Resources::setDataDir(PD_DATA_DIR); }
};

TEST_F(WeaponParameters, ComeFromTheWeaponTableWithRankZeroReadAsOne) {
    // Rank 0 must give the same row as rank 1. This holds for 0 alone: rank -1 is looked up as it
    // stands and finds nothing.
    const std::vector<WeaponCase> cases{
        {"rifle", 1, 15, 4, 1400, 10, 1},
        {"rifle", 0, 15, 4, 1400, 10, 1},
        {"rifle", 5, 45, 8, 60, 80, 61},
        {"mossberg", 3, 54, 8, 19500, 17, 74},
    };
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.weapon + " rank " + std::to_string(c.rank));
        StatParameters p = Hero::GetWeaponParameters(c.weapon, c.rank);
        EXPECT_EQ(p.size(), 5u);
        EXPECT_EQ(p["damage"], c.damage);
        EXPECT_EQ(p["crit"], c.crit);
        EXPECT_EQ(p["price"], c.price);
        EXPECT_EQ(p["earlyAccess"], c.earlyAccess);
        EXPECT_EQ(p["openAtMission"], c.openAtMission);
    }
}

TEST_F(WeaponParameters, EveryWeaponNameFindsItsFiveRanks) {
    for (std::size_t i = 0; i < EnumNames<WeaponName>::names.size(); ++i) {
        // The index is cast to the enum, so the values must run from 0 in the order of the names.
        // The lower-case name is the table's key, so a new weapon also needs rows for ranks 1 to
        // 5.
        const std::string weapon = EnumLowerName(static_cast<WeaponName>(i));
        for (std::int32_t rank = 1; rank <= 5; ++rank) {
            // A missing row does not fail but reads as zeros, so a positive damage is the proof
            // that the row was found.
            EXPECT_GT(Hero::GetWeaponParameters(weapon, rank)["damage"], 0.0f) << weapon << " rank " << rank;
        }
    }
}

TEST_F(WeaponParameters, AWeaponOrRankTheTableLacksGivesZeros) {
    for (const auto& [weapon, rank] : std::vector<std::pair<std::string, std::int32_t>>{
             {"laser", 1}, {"rifle", 6}, {"rifle", -1}, {"", 1}}) {
        StatParameters p = Hero::GetWeaponParameters(weapon, rank);
        // A miss still returns all five keys, so a caller cannot recognise it by the size, only by
        // the zero values.
        EXPECT_EQ(p.size(), 5u);
        for (const auto& [key, value] : p) {
            EXPECT_EQ(value, 0.0f) << weapon << " rank " << rank << " " << key;
        }
    }
}

TEST_F(WeaponParameters, AnUnreadableTableGivesZerosInsteadOfFailing) {
    // Stays in force after this test. SetUp undoes it for this suite, but a test elsewhere that
    // reads resources has to set the directory itself.
    engine::Resources::setDataDir("/nonexistent-data-dir");
    StatParameters p = Hero::GetWeaponParameters("rifle", 1);
    EXPECT_EQ(p["damage"], 0.0f);
    EXPECT_EQ(p["price"], 0.0f);
}

struct MonsterCase {
    std::int32_t rank;
    MonsterType type;
    float health, melee, range;
};

TEST(MonsterParameters, FollowTheRankAndTheStatLine) {
    // Each type grows by fixed steps per rank above 1. BASIC gains 144 health and 6 melee: 270 + 9
    // * 144 = 1566 and 20 + 9 * 6 = 74 at rank 10. MIDDLE gains 244 and 7, BOSS 302 and 8 plus 5
    // range. Ranks 0 and 51 read as 50, and the undefined type 7 counts as BASIC: 270 + 2 * 144 =
    // 558 at rank 3.
    const std::vector<MonsterCase> cases{
        {1, MonsterType::BASIC, 270, 20, 0},      {10, MonsterType::BASIC, 1566, 74, 0},
        {50, MonsterType::BASIC, 7326, 314, 0},   {1, MonsterType::MIDDLE, 459, 30, 0},
        {50, MonsterType::MIDDLE, 12415, 373, 0}, {1, MonsterType::BOSS, 567, 30, 15},
        {10, MonsterType::BOSS, 3285, 102, 60},   {50, MonsterType::BOSS, 15365, 422, 260},
        {0, MonsterType::BASIC, 7326, 314, 0},    {51, MonsterType::BOSS, 15365, 422, 260},
        {0, MonsterType::MIDDLE, 12415, 373, 0},  {3, static_cast<MonsterType>(7), 558, 32, 0},
    };
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " type " + std::to_string(static_cast<int>(c.type)));
        StatParameters p = Monster::GetMonsterParameters(c.rank, c.type);
        EXPECT_EQ(p.size(), 3u);
        EXPECT_EQ(p["health"], c.health);
        EXPECT_EQ(p["meleeAttack"], c.melee);
        EXPECT_EQ(p["rangeAttack"], c.range);
    }
}

TEST(WallParameters, ComeFromTheFiveRankTableWithEveryOtherRankReadAsRankOne) {
    struct Row {
        std::int32_t rank;
        float health, damage, price, earlyAccess, openAtMission, buyForMission;
    };
    // Ranks 0, 6 and -1 fall back to the first row, whereas hero health and monster parameters
    // treat a rank outside their range as the highest. Damage is zero below rank 4.
    const std::vector<Row> rows{
        {1, 350, 0, 4000, 100, 40, 250},     {2, 700, 0, 15200, 200, 80, 500},
        {3, 1000, 0, 28800, 300, 133, 800},  {4, 1500, 50, 46400, 400, 182, 1200},
        {5, 3000, 150, 240, 500, 221, 2000}, {0, 350, 0, 4000, 100, 40, 250},
        {6, 350, 0, 4000, 100, 40, 250},     {-1, 350, 0, 4000, 100, 40, 250},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("rank " + std::to_string(row.rank));
        StatParameters p = Wall::GetWallParameters(row.rank);
        EXPECT_EQ(p.size(), 6u);
        EXPECT_EQ(p["health"], row.health);
        EXPECT_EQ(p["damage"], row.damage);
        EXPECT_EQ(p["price"], row.price);
        EXPECT_EQ(p["earlyAccess"], row.earlyAccess);
        EXPECT_EQ(p["openAtMission"], row.openAtMission);
        EXPECT_EQ(p["buyForMission"], row.buyForMission);
    }
}

TEST(WallParameters, HealthShowsAsAWholeNumberWithHalvesToEven) {
    // Halves go to the even neighbour, so 2.5 shows as 2 but 3.5 as 4. A value that rounds to zero
    // from below shows as "0" without a minus sign, while -20 keeps its sign.
    const std::vector<std::pair<float, std::string>> cases{{350.0f, "350"}, {0.0f, "0"},     {349.5f, "350"},
                                                           {12.4f, "12"},   {-20.0f, "-20"}, {2.5f, "2"},
                                                           {3.5f, "4"},     {-0.4f, "0"}};
    for (const auto& [hp, text] : cases) {
        EXPECT_EQ(Wall::HealthText(hp), text) << hp;
    }
}

}  // namespace

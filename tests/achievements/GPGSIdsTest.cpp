// The achievement catalogue: names at their fixed numbers, types, goals and rewards, and the
// service ids read from the settings.

#include "achievements/GPGSIds.hpp"

#include <gtest/gtest.h>

#include "engine/config/settings.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Achievement = GPGSIds::Achievement;

// Each row pairs a literal number with a literal name, so moving or renaming an entry fails here.
// The names matter beyond display: stored progress is keyed by them, as in the map tests'
// "ACHIEVEMENT_ZOMBIE_KILLER".
TEST(GPGSIdsTest, ValuesKeepTheirNumbersAndNames) {
    struct Case {
        std::int32_t number;
        const char* name;
    };
    const Case cases[] = {
        {0, "ACHIEVEMENT_ZOMBIE_KILLER"},
        {1, "ACHIEVEMENT_BYE_BYE_REDNECK"},
        {2, "ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED"},
        {3, "ACHIEVEMENT_YOURE_SO_WEIRD"},
        {4, "ACHIEVEMENT_SLEEP_WELL_SERGANT"},
        {5, "ACHIEVEMENT_IM_NOT_A_CRIMINAL"},
        {6, "ACHIEVEMENT_I_LOVE_SCIENCE"},
        {7, "ACHIEVEMENT_SURVIVOR"},
        {8, "ACHIEVEMENT_MILLIONAIRE"},
        {9, "ACHIEVEMENT_GUN_LOVER"},
        {10, "ACHIEVEMENT_COLLECTIONER"},
        {11, "ACHIEVEMENT_GUN_EXPERT"},
        {12, "ACHIEVEMENT_HEY_HUNTER"},
        {13, "ACHIEVEMENT_MY_NAME_IS_JADE"},
        {14, "ACHIEVEMENT_BUILDER"},
        {15, "ACHIEVEMENT_TERMINATOR"},
        {16, "ACHIEVEMENT_DOCTOR"},
        {17, "ACHIEVEMENT_FIREMAN"},
        {18, "ACHIEVEMENT_SUBZERO"},
        {19, "ACHIEVEMENT_BOMBERMAN"},
        {20, "ACHIEVEMENT_KILL_MACHINE"},
        {21, "ACHIEVEMENT_BUS_PERFECTIONIST"},
        {22, "ACHIEVEMENT_SUPPORT_SPECIALIST"},
        {23, "ACHIEVEMENT_STORM_TROOPER"},
        {24, "ACHIEVEMENT_ARCHER"},
        {25, "ACHIEVEMENT_CRUSADER"},
        {26, "ACHIEVEMENT_NINJA"},
        {27, "ACHIEVEMENT_BUTCHER"},
        {28, "ACHIEVEMENT_SAMURAI"},
        {29, "ACHIEVEMENT_SAPPER"},
        {30, "ACHIEVEMENT_BULLS_EYE"},
        {31, "ACHIEVEMENT_ARROW_DESTROYER"},
        {32, "ACHIEVEMENT_COMBO_MASTER"},
        {33, "ACHIEVEMENT_ON_THE_EDGE"},
        {34, "ACHIEVEMENT_UPGRADED"},
    };
    for (const Case& c : cases) {
        // The value is cast from the raw number instead of naming the enumerator, so an entry
        // inserted in the middle shows up as a shifted name. The streamed number tells which row
        // failed.
        EXPECT_EQ(GPGSIds::Name(static_cast<Achievement>(c.number)), c.name) << c.number;
    }
    // Valid numbers run from 0 to 34, so -1 and 35 test the first value past either end. A number
    // outside the range yields an empty name, not a failure.
    for (std::int32_t outside : {-1, 35, 1000}) {
        EXPECT_TRUE(GPGSIds::Name(static_cast<Achievement>(outside)).empty()) << outside;
    }
}

// Compares goal lists with literal copies: three goals where an achievement has tiers, one where
// it has a single goal. The order within a list matters, because a goal's position is its tier.
TEST(GPGSIdsTest, GoalsAreTheCataloguesAndAscend) {
    struct Case {
        Achievement achievement;
        std::vector<std::int32_t> goals;
    };
    const Case cases[] = {
        {Achievement::ACHIEVEMENT_ZOMBIE_KILLER, {100, 500, 2500}},
        {Achievement::ACHIEVEMENT_SURVIVOR, {10, 20, 50}},
        {Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_STORM_TROOPER, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_ARCHER, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_CRUSADER, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_NINJA, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_BUTCHER, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_SAMURAI, {50, 100, 300}},
        {Achievement::ACHIEVEMENT_BULLS_EYE, {50, 200, 1000}},
        {Achievement::ACHIEVEMENT_ARROW_DESTROYER, {50, 200, 1000}},
        {Achievement::ACHIEVEMENT_COMBO_MASTER, {50, 200, 1000}},
        {Achievement::ACHIEVEMENT_SAPPER, {300}},
        {Achievement::ACHIEVEMENT_MILLIONAIRE, {1000000}},
        {Achievement::ACHIEVEMENT_BYE_BYE_REDNECK, {1}},
        {Achievement::ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED, {1}},
        {Achievement::ACHIEVEMENT_YOURE_SO_WEIRD, {1}},
        {Achievement::ACHIEVEMENT_SLEEP_WELL_SERGANT, {1}},
        {Achievement::ACHIEVEMENT_IM_NOT_A_CRIMINAL, {1}},
        {Achievement::ACHIEVEMENT_I_LOVE_SCIENCE, {1}},
        {Achievement::ACHIEVEMENT_ON_THE_EDGE, {1}},
        {Achievement::ACHIEVEMENT_UPGRADED, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GPGSIds::Name(c.achievement)));
        EXPECT_EQ(GPGSIds::GoalsOf(c.achievement), c.goals);
        // The line above ties these literals to the catalogue, so checking their order checks the
        // catalogue's too. With 100, 500, 2500 a progress of 600 has passed two tiers; that
        // reading relies on ascending goals.
        EXPECT_TRUE(std::is_sorted(c.goals.begin(), c.goals.end()));
    }
    // The same table is handed out every time.
    EXPECT_EQ(&GPGSIds::goals(), &GPGSIds::goals());
    // 35 is the first number past the catalogue. Its goal list is empty, so a loop over the goals
    // of an unknown value simply does nothing.
    EXPECT_TRUE(GPGSIds::GoalsOf(static_cast<Achievement>(35)).empty());
}

// Checks a sample of rows against literals first, then walks the whole catalogue for rules that
// hold across it: matching list lengths, names that convert back, and the totals.
TEST(GPGSIdsTest, TypesGoalsAndRewardsOfTheWholeCatalogue) {
    using Type = GPGSIds::AchievementType;
    struct Case {
        Achievement achievement;
        Type type;
        std::vector<std::int32_t> goals;
        // Runs parallel to goals: the reward at an index belongs to the goal at the same index.
        // For the zombie killer, reaching 500, the second goal, is worth 35.
        std::vector<std::int32_t> rewards;
    };
    // The sample has rows of the four types used here, and single goals with different rewards
    // (20, 35 and 50), so a reward cannot be derived from the type alone.
    const Case cases[] = {
        {Achievement::ACHIEVEMENT_ZOMBIE_KILLER, Type::MULTI_INCREMENT, {100, 500, 2500}, {20, 35, 50}},
        {Achievement::ACHIEVEMENT_BYE_BYE_REDNECK, Type::SIMPLE, {1}, {50}},
        {Achievement::ACHIEVEMENT_SURVIVOR, Type::MULTI_INCREMENT, {10, 20, 50}, {20, 35, 50}},
        {Achievement::ACHIEVEMENT_MILLIONAIRE, Type::INCREMENT, {1000000}, {50}},
        {Achievement::ACHIEVEMENT_GUN_LOVER, Type::SIMPLE, {1}, {50}},
        {Achievement::ACHIEVEMENT_COLLECTIONER, Type::INCREMENT, {16}, {50}},
        {Achievement::ACHIEVEMENT_GUN_EXPERT, Type::INCREMENT, {16}, {50}},
        {Achievement::ACHIEVEMENT_MY_NAME_IS_JADE, Type::SIMPLE, {1}, {50}},
        {Achievement::ACHIEVEMENT_BUILDER, Type::MULTI_SIMPLE, {1, 3, 5}, {20, 35, 50}},
        {Achievement::ACHIEVEMENT_TERMINATOR, Type::SIMPLE, {1}, {20}},
        {Achievement::ACHIEVEMENT_DOCTOR, Type::SIMPLE, {1}, {20}},
        {Achievement::ACHIEVEMENT_FIREMAN, Type::SIMPLE, {1}, {35}},
        {Achievement::ACHIEVEMENT_SUBZERO, Type::SIMPLE, {1}, {50}},
        {Achievement::ACHIEVEMENT_KILL_MACHINE, Type::INCREMENT, {5}, {50}},
        {Achievement::ACHIEVEMENT_BUS_PERFECTIONIST, Type::INCREMENT, {5}, {50}},
        {Achievement::ACHIEVEMENT_NINJA, Type::MULTI_INCREMENT, {50, 100, 300}, {20, 35, 50}},
        {Achievement::ACHIEVEMENT_SAPPER, Type::INCREMENT, {300}, {50}},
        {Achievement::ACHIEVEMENT_COMBO_MASTER, Type::MULTI_INCREMENT, {50, 200, 1000}, {20, 35, 50}},
        {Achievement::ACHIEVEMENT_UPGRADED, Type::SIMPLE, {1}, {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GPGSIds::Name(c.achievement)));
        EXPECT_EQ(GPGSIds::TypeOf(c.achievement), c.type);
        EXPECT_EQ(GPGSIds::GoalsOf(c.achievement), c.goals);
        EXPECT_EQ(GPGSIds::RewardsOf(c.achievement), c.rewards);
    }
    // 13 tiered achievements and 22 single ones make the service's 61 ids.
    int tiered = 0;
    // Sums the goals over the catalogue. Three goals for the 13 tiered entries and one for the
    // other 22 give 13 * 3 + 22 = 61, one service id per goal.
    std::size_t goals = 0;
    for (Achievement a : GPGSIds::All()) {
        tiered += GPGSIds::IsTiered(a) ? 1 : 0;
        goals += GPGSIds::GoalsOf(a).size();
        // Goals and rewards are matched by index, so a list that is shorter on one side would
        // leave a tier without its reward.
        EXPECT_EQ(GPGSIds::RewardsOf(a).size(), GPGSIds::GoalsOf(a).size());
        Achievement back;
        // A fatal check, because back has no initial value: if the name is not recognised, the
        // test stops before back is read. Name and FromName have to be exact inverses.
        ASSERT_TRUE(GPGSIds::FromName(GPGSIds::Name(a), back));
        EXPECT_EQ(back, a);
    }
    EXPECT_EQ(tiered, 13);
    EXPECT_EQ(goals, static_cast<std::size_t>(GPGSIds::serviceIdCount));
    // The reward table has one entry per achievement, for the numbers 0 to 34.
    EXPECT_EQ(GPGSIds::rewards().size(), 35u);
}

// Reads the ids twice: from the shipped settings, where no fault may turn up, and from a small
// text in which all but one achievement is faulty.
TEST(GPGSIdsTest, ServiceIdsComeFromTheSettingsAndFaultyOnesAreLeftOut) {
    auto shipped = engine::Settings::loadFile(engine::Settings::defaultFile(PD_DATA_DIR));
    // Fatal, since the settings are dereferenced on the next line.
    ASSERT_TRUE(shipped);
    const GPGSIds::ServiceIds ids = GPGSIds::ReadServiceIds(*shipped);
    EXPECT_TRUE(ids.faults.empty());
    EXPECT_EQ(ids.ids.size(), 35u);
    // A tiered achievement needs one service id per goal; the builder's goals 1, 3, 5 therefore
    // need three.
    EXPECT_EQ(ids.ids.at(Achievement::ACHIEVEMENT_BUILDER).size(), 3u);

    // One kind of fault per case. The zombie killer has three goals but two ids, and "same"
    // appears under two achievements. The gun lover is the one entry with a full list of unique,
    // non-empty ids.
    auto faulty = engine::Settings::fromText(R"({"achievements": {"ids": {
        "ACHIEVEMENT_ZOMBIE_KILLER": ["k1", "k2"],
        "ACHIEVEMENT_BYE_BYE_REDNECK": [""],
        "ACHIEVEMENT_SURVIVOR": ["s1", "s2", "same"],
        "ACHIEVEMENT_MILLIONAIRE": ["same"],
        "ACHIEVEMENT_GUN_LOVER": ["fine"],
        "ACHIEVEMENT_COLLECTIONER": "not a list"
    }}})",
                                             "faulty");
    ASSERT_TRUE(faulty);
    const GPGSIds::ServiceIds read = GPGSIds::ReadServiceIds(*faulty);
    // Checked fatally before at() is used, which throws on a missing key. A size of 1 also shows
    // that both holders of the shared id are dropped, not just the later one, and that a short
    // list is not kept in part.
    ASSERT_EQ(read.ids.size(), 1u);
    EXPECT_EQ(read.ids.at(Achievement::ACHIEVEMENT_GUN_LOVER), std::vector<std::string>{"fine"});
    // Two ids too few, one empty, two sharing an id, one not a list, and 29 missing.
    EXPECT_EQ(read.faults.size(), 34u);
}

}  // namespace

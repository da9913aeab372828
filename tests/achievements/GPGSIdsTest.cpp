// The achievement catalogue: names at their fixed numbers and the goals the battle and board read.

#include "achievements/GPGSIds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Achievement = GPGSIds::Achievement;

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
        EXPECT_EQ(GPGSIds::Name(static_cast<Achievement>(c.number)), c.name) << c.number;
    }
    for (std::int32_t outside : {-1, 35, 1000}) {
        EXPECT_TRUE(GPGSIds::Name(static_cast<Achievement>(outside)).empty()) << outside;
    }
}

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
        EXPECT_TRUE(std::is_sorted(c.goals.begin(), c.goals.end()));
    }
    // The same table is handed out every time.
    EXPECT_EQ(&GPGSIds::goals(), &GPGSIds::goals());
    EXPECT_TRUE(GPGSIds::GoalsOf(static_cast<Achievement>(9)).empty());
}

}  // namespace

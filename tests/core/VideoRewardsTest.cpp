// Rewarded-video rewards: 32-bit running sums rounded half to even, and the values outside 1..260.

#include <gtest/gtest.h>

#include <climits>

#include "core/LevelManager.hpp"

namespace {

TEST(VideoRewardsTest, GoldAndCashFollowTheRunningSums) {
    struct Case {
        std::int32_t lastLevel;
        std::int32_t gold;
        std::int32_t cash;
    };
    const Case cases[] = {
        // Outside the missions.
        {0, 200, 2},
        {-3, 200, 2},
        {261, 200, 2},
        {INT32_MIN, 200, 2},
        {INT32_MAX, 200, 2},
        // 26: x = 446.49976 rounds down; 234: x = 2538.5 exactly, the even neighbour is 2538.
        {1, 195, 2},
        {26, 446, -1},
        {50, -1, 4},
        {78, 969, -1},
        {100, 1191, 5},
        {200, -1, 8},
        {234, 2538, -1},
        {260, 2800, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        if (c.gold >= 0) {
            EXPECT_EQ(LevelManager::GetGoldRewardForVideo(c.lastLevel), c.gold);
        }
        if (c.cash >= 0) {
            EXPECT_EQ(LevelManager::GetSkullmintRewardForVideo(c.lastLevel), c.cash);
        }
    }
}

}  // namespace

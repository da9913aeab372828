// Whole missions of every kind played through touch on the shipped data: story, time-limit,
// move-limit and survival missions won, lost and revived, and the stored keys the awards write.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/HeroItem.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/util/random.hpp"
#include "online/AdvertManager.hpp"
#include "tests/battle/MissionPlayFixture.hpp"

namespace {

using WholeMissionTest = mission_play::MissionPlayFixture;

// Gold and experience of BOB's kills in a mission not yet completed: 54 % and 5 % of each
// monster's maximum health, truncated.
struct Kills {
    std::int32_t gold = 0;
    std::int32_t exp = 0;
};

Kills bobFirstTryKills(const std::vector<float>& maxhps) {
    Kills kills;
    for (float maxhp : maxhps) {
        kills.gold += static_cast<std::int32_t>(std::trunc(54.0f * maxhp / 100.0f));
        kills.exp += static_cast<std::int32_t>(std::trunc(5.0f * maxhp / 100.0f));
    }
    return kills;
}

TEST_F(WholeMissionTest, AStoryMissionWonByTouchPaysItsAwards) {
    engine::RandomStreams::setSeed(7);
    EncryptedPlayerPrefs::SetInt("cash", 30);
    EncryptedPlayerPrefs::SetInt("gold", 1000);
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 1);
    EncryptedPlayerPrefs::SetInt("bob_kills", 0);
    GameSystem_3Match& mgs = startMission(2);
    ASSERT_EQ(mgs._maxStage, 2);
    // A strong hero, so the win does not depend on the draw of the board.
    scenario->runFrames(2);
    Hero& hero = *mgs._hero;
    hero._rangeAttackPoint = 40.0f;
    hero._rangeAttackCrit = 0.0f;
    const float heroExpBefore = hero._exp;
    const std::int32_t rankBefore = hero._rank;

    std::vector<float> killed;
    engine::ComponentRef<Monster> seen;
    const int moves = playUntilEnd(mgs, 200, [&] {
        if (mgs._monster.valid() && !(mgs._monster == seen)) {
            seen = mgs._monster;
            killed.push_back(0.0f);
        }
        if (!killed.empty() && mgs._monster.valid()) {
            killed.back() = mgs._monster->_maxhp;
        }
        return false;
    });
    ASSERT_TRUE(mgs._gameEnd) << "after " << moves << " moves";
    // The last wave's death leads through GAME_WORK to the won routine.
    scenario->runUntil([&] { return mgs.isLevelWon; }, 600, "the won routine");
    waitForEndPopup();
    ASSERT_EQ(killed.size(), 2u);
    const Kills kills = bobFirstTryKills(killed);
    EXPECT_EQ(mgs.goldLoot, kills.gold);
    EXPECT_EQ(hero.currentExp, kills.exp);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_kills", 0), 2);

    GameEndPopup& popup = endPopup();
    EXPECT_EQ(popup.killsResult, kills.gold);
    EXPECT_EQ(popup.nonTouchResult, mgs.nonTouched ? kills.gold / 2 : 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("missionScore2", 0), mgs.missionRecord);
    EXPECT_GT(mgs.missionRecord, 0);

    const std::int32_t exp = static_cast<std::int32_t>(heroExpBefore) + kills.exp;
    const std::int32_t rank = Hero::GetRankByExperience(static_cast<float>(exp));
    std::int32_t gain = kills.gold + (mgs.nonTouched ? kills.gold / 2 : 0);
    if (rank > rankBefore) {
        gain += 100 * rank;
    }
    const StatParameters health = Hero::GetHeroHealth(hero._hpRank, HeroName::BOB);
    scenario->clickButton("EndPopupExit");
    scenario->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "_map");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 1000 + gain);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", 0), 30);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_exp", -1), exp);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0), 2);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("pointerMoved", -1), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_hp", -1), static_cast<std::int32_t>(health.at("health")));
}

TEST_F(WholeMissionTest, AStoryMissionLostThenRevivedForCashAndWon) {
    engine::RandomStreams::setSeed(11);
    EncryptedPlayerPrefs::SetInt("cash", 25);
    EncryptedPlayerPrefs::SetInt("gold", 500);
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 1);
    GameSystem_3Match& mgs = startMission(2);
    scenario->runFrames(2);
    Hero& hero = *mgs._hero;
    // A hero who cannot hurt the monster and falls to its first hit.
    hero._rangeAttackPoint = 0.0f;
    hero._rangeAttackCrit = 0.0f;
    hero._hp = 1.0f;
    playUntilEnd(mgs, 100);
    ASSERT_TRUE(mgs._gameEnd);
    EXPECT_FALSE(mgs.isLevelWon);
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(mgs.nonTouched);
    waitForEndPopup();
    EXPECT_EQ(endPopup().killsResult, 0);

    // 20 cash buys the revive at 70 %; the battle goes on with the same monster.
    scenario->clickButton("ReviveButton2");
    scenario->runFrames(2);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), 5);
    EXPECT_FALSE(mgs._gameEnd);
    EXPECT_FALSE(hero.isDead);
    EXPECT_EQ(hero._hp, 0.7f * hero._maxhp);
    hero._rangeAttackPoint = 60.0f;
    hero._hp = hero._maxhp = 1.0e6f;
    scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING; }, 600, "the battle goes on");
    playUntilEnd(mgs, 200);
    ASSERT_TRUE(mgs._gameEnd);
    scenario->runUntil([&] { return mgs.isLevelWon; }, 600, "the won routine");
    waitForEndPopup();
    const std::int32_t gold = mgs.goldLoot;
    EXPECT_GT(gold, 0);
    scenario->clickButton("EndPopupExit");
    scenario->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "_map");
    // A hit taken: no untouched bonus; the cash spent on the revive stays spent.
    EXPECT_GE(EncryptedPlayerPrefs::GetInt("gold", 0), 500 + gold);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), 5);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0), 2);
}

TEST_F(WholeMissionTest, AMoveLimitMissionBlowsUpItsMonsterAndAReviveGivesItsShareOfMoves) {
    engine::RandomStreams::setSeed(5);
    EncryptedPlayerPrefs::SetInt("cash", 100);
    PlayerPrefs::SetInt("hint_special_moves_shown", 1);
    GameSystem_3Match& mgs = startMission(19);
    ASSERT_EQ(mgs.playMode, PlayMode::MOVE_LIMIT);
    scenario->runFrames(2);
    Hero& hero = *mgs._hero;
    hero._rangeAttackPoint = 0.0f;
    hero._hp = 1.0f;
    // The counter starts once the tablet has arrived.
    scenario->runUntil([&] { return mgs.startCounter; }, 600, "the tablet is up");
    EXPECT_EQ(mgs.moveLimit, 22);
    const int moves = playUntilEnd(mgs, 60);
    // The 22nd move runs the limit out (a move already begun still counts); the blow-up kills.
    EXPECT_GE(moves, 22);
    EXPECT_LE(mgs.moveLimit, 0);
    EXPECT_TRUE(mgs._gameEnd);
    EXPECT_FALSE(mgs.isLevelWon);
    waitForEndPopup();
    scenario->clickButton("ReviveButton1");
    scenario->runFrames(2);
    EXPECT_EQ(mgs.moveLimit, 8);
    EXPECT_TRUE(mgs.startCounter);
    EXPECT_EQ(mgs._monster->_hp, mgs.lastMonsterHp);
}

// The gold that a hero's rank-up pays, when the awards' experience raises the rank.
std::int32_t rankUpGold(std::int32_t rankBefore, std::int32_t exp) {
    const std::int32_t rank = Hero::GetRankByExperience(static_cast<float>(exp));
    return rank > rankBefore ? 100 * rank : 0;
}

TEST_F(WholeMissionTest, ATimeLimitMissionRunsOutRevivesByVideoAndIsWonForItsFirstTryCash) {
    const mission_play::ShippedSettings settings;
    engine::RandomStreams::setSeed(3);
    EncryptedPlayerPrefs::SetInt("cash", 40);
    EncryptedPlayerPrefs::SetInt("gold", 300);
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 13);
    PlayerPrefs::SetInt("hint_special_time_shown", 1);
    GameSystem_3Match& mgs = startMission(14);
    ASSERT_EQ(mgs.playMode, PlayMode::TIME_LIMIT);
    EXPECT_FALSE(mgs.nonTouched);
    scenario->runFrames(2);
    Hero& hero = *mgs._hero;
    const float heroExpBefore = hero._exp;
    const std::int32_t rankBefore = hero._rank;
    hero._rangeAttackPoint = 0.0f;
    hero._rangeAttackCrit = 0.0f;
    hero._hp = 1.0f;
    scenario->runUntil([&] { return mgs.startCounter; }, 600, "the tablet is up");
    EXPECT_EQ(mgs.timeLimit, 90.0f);
    // The clock runs by itself; two seconds left, then the monster blows up on the hero.
    mgs.timeLimit = 2.0f;
    AdvertManager::Instance().OfferVideo(GameEndPopup::kVideoZone);
    scenario->runUntil([&] { return mgs._gameEnd; }, 900, "the time runs out and the blow-up kills");
    EXPECT_FALSE(mgs.isLevelWon);
    EXPECT_LE(mgs.timeLimit, 0.0f);
    EXPECT_EQ(mgs.lastMonsterHp, mgs._monster->_maxhp);
    waitForEndPopup();
    EXPECT_EQ(endPopup().killsResult, 0);

    // The zone's revive video (its reward comes at once): 40 % of the hero's health and of the 90 s.
    scenario->clickButton("EndPopupVideo");
    EXPECT_TRUE(endPopup().ressurected);
    EXPECT_FALSE(mgs._gameEnd);
    EXPECT_EQ(mgs.timeLimit, 36.0f);
    EXPECT_TRUE(mgs.startCounter);
    EXPECT_EQ(hero._hp, 0.4f * hero._maxhp);
    scenario->runFrames(2);

    hero._rangeAttackPoint = 1000.0f;
    const float maxhp = mgs._monster->_maxhp;
    scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING; }, 600, "the battle goes on");
    playUntilEnd(mgs, 100);
    ASSERT_TRUE(mgs._gameEnd);
    scenario->runUntil([&] { return mgs.isLevelWon; }, 600, "the won routine");
    EXPECT_GT(mgs.timeLimit, 0.0f);
    waitForEndPopup();
    // A first try at a limit mission pays 25 cash instead of gold.
    EXPECT_EQ(mgs.goldLoot, 0);
    EXPECT_EQ(mgs.cashLoot, 25);
    EXPECT_EQ(endPopup().killsResult, 25);
    EXPECT_EQ(endPopup().totalCashResult, 25);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("missionScore14", 0), mgs.missionRecord);

    const std::int32_t exp = static_cast<std::int32_t>(heroExpBefore) + hero.currentExp;
    EXPECT_EQ(hero.currentExp, bobFirstTryKills({maxhp}).exp);
    const StatParameters health = Hero::GetHeroHealth(hero._hpRank, HeroName::BOB);
    scenario->clickButton("EndPopupExit");
    scenario->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "_map");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), 40 + 25);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 300 + rankUpGold(rankBefore, exp));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_exp", -1), exp);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0), 14);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("pointerMoved", -1), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_hp", -1), static_cast<std::int32_t>(health.at("health")));
}

TEST_F(WholeMissionTest, ASurvivalRunCountsItsMonstersAndEndsLostWithEightyPercentOfItsGold) {
    engine::RandomStreams::setSeed(9);
    EncryptedPlayerPrefs::SetInt("gold", 200);
    EncryptedPlayerPrefs::SetInt("cash", 7);
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 20);
    EncryptedPlayerPrefs::SetInt("recordSurvivalMonsters", 1);
    EncryptedPlayerPrefs::SetInt("missionScore0", 0);
    EncryptedPlayerPrefs::SetInt("bob_kills", 4);
    GameSystem_3Match& mgs = startMission(0);
    ASSERT_EQ(mgs.playMode, PlayMode::SURVIVAL);
    EXPECT_EQ(stageText(), "stage 1/1300");
    scenario->runFrames(2);
    Hero& hero = *mgs._hero;
    const float heroExpBefore = hero._exp;
    const std::int32_t rankBefore = hero._rank;
    hero._rangeAttackPoint = 1000.0f;
    hero._rangeAttackCrit = 0.0f;
    hero._hp = hero._maxhp = 1.0e6f;

    // Two monsters beaten, each from the table in turn and one rank stronger.
    const std::vector<float>& maxhps = watchMonsters(mgs);
    const auto track = [&] { return mgs.survivalMonstersNum >= 2; };
    playUntilEnd(mgs, 200, track);
    ASSERT_EQ(mgs.survivalMonstersNum, 2);
    EXPECT_EQ(mgs.monsterIdSurvival, 3);
    EXPECT_EQ(mgs.monsterRankSurvival, 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0), 2);
    EXPECT_EQ(mgs.survivalKills->text(), "2");

    // The third one wins: the hero falls to its first hit.
    scenario->runUntil([&] { return mgs._monster.valid() && maxhps.size() == 3; }, 900,
                       "the third monster comes");
    EXPECT_EQ(stageText(), "stage 3/1300");
    hero._rangeAttackPoint = 0.0f;
    hero._hp = hero._maxhp = 1.0f;
    playUntilEnd(mgs, 100);
    ASSERT_TRUE(mgs._gameEnd);
    EXPECT_FALSE(mgs.isLevelWon);
    waitForEndPopup();
    ASSERT_EQ(maxhps.size(), 3u);
    // A survival run pays at the replay rates: 54 % gold and 1 % experience of each kill.
    std::int32_t gold = 0;
    std::int32_t killExp = 0;
    for (float maxhp : {maxhps[0], maxhps[1]}) {
        gold += static_cast<std::int32_t>(std::trunc(54.0f * maxhp / 100.0f));
        killExp += static_cast<std::int32_t>(std::trunc(1.0f * maxhp / 100.0f));
    }
    EXPECT_EQ(mgs.goldLoot, gold);
    EXPECT_EQ(hero.currentExp, killExp);
    EXPECT_EQ(endPopup().killsResult,
              static_cast<std::int32_t>(std::trunc(static_cast<float>(gold) * 80.0f / 100.0f)));
    // A survival run, always lost, still keeps its best score.
    EXPECT_GT(mgs.missionRecord, 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("missionScore0", -1), mgs.missionRecord);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_kills", 0), 6);

    scenario->clickButton("EndPopupExit");
    scenario->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "_map");
    const std::int32_t exp = static_cast<std::int32_t>(heroExpBefore) + killExp * 10 / 100;
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 200 + gold * 80 / 100 + rankUpGold(rankBefore, exp));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_exp", -1), exp);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_hp", -1), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0), 20);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0), 2);
}

}  // namespace

// The battle's book-keeping in the game's own battle scene: what each kill pays and counts, the
// awards written when the end popup is left, the penalty for quitting and the base revive.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "achievements/AchievementProgress.hpp"
#include "achievements/GPGSIds.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

using Achievement = GPGSIds::Achievement;
using AP = AchievementProgress;

// Plays battles up to a kill, an ending or a quit and checks the loot counters and the stored
// preferences. inPlay() stores the progress, starts a battle and waits for its first monster;
// kill() then sets that monster up and reports its death animation as finished, which is when
// loot, experience and kills are booked. Loot stays in the battle until GiveMissionAwards() pays
// it out and asks for the map scene. After kill() the battle has no current monster, so a second
// kill takes a new battle. Preferences outlive a battle, so cases reset keys they compare.
int Pref(const std::string& key) {
    return EncryptedPlayerPrefs::GetInt(key, 0);
}
int Progress(Achievement a) {
    return Pref(AP::ProgressKey(a));
}

// Monsters in the survival table of these tests.
constexpr std::size_t kSurvivalTableSize = 5;

class KillRewardsTest : public battle_scene::BattleSceneFixture {
  protected:
    // A battle of `level` with its first monster in play, after `lastLevelComplete` missions. A
    // survival run (level 0) is a story battle turned into one once its monster is in play, so that
    // these tests do not depend on the survival spawner.
    MainGameSystem& inPlay(int level, int lastLevelComplete, int hunterOrder = 0, int crashgirlOrder = 0) {
        const bool survival = level == 0;
        if (survival) {
            level = 2;
        }
        // The pointer is at least the played level and at least one past the last completed
        // mission: level 2 after 5 missions gives 6, level 14 after 13 gives 14.
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", std::max(level, lastLevelComplete + 1));
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", lastLevelComplete);
        EncryptedPlayerPrefs::SetInt("hunter_order", hunterOrder);
        EncryptedPlayerPrefs::SetInt("crashgirl_order", crashgirlOrder);
        EncryptedPlayerPrefs::SetString("active_hero", "bob");
        MainGameSystem& mgs = startBattle(level);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        // kill() and the tests go straight through these handles, so a battle without a hero or a
        // monster has to stop here with a message.
        if (!mgs._monster.valid() || !mgs._hero.valid()) {
            throw std::runtime_error("no actors in play");
        }
        // The table gets a fixed length of 5, so the tests know where the id cycle starts again.
        // currentLevel returns to 0 because the battle was started as level 2.
        if (survival) {
            mgs.playMode = PlayMode::SURVIVAL;
            mgs.monsterCollection.monsters.resize(kSurvivalTableSize);
            LevelManager::Instance().currentLevel = 0;
        }
        return mgs;
    }

    // The current monster dies as `name` with `maxhp`, last hit by `weapon`.
    void kill(MainGameSystem& mgs, MonsterName name, float maxhp = 100.0f, const std::string& weapon = "") {
        mgs._monster->_name = name;
        mgs._monster->_maxhp = maxhp;
        mgs._monster->lastHitBy = weapon;
        // No damage is dealt: the end of the death animation alone makes the battle book the kill,
        // so name, health and last hit must be set before it.
        mgs.OnFinishedMonsterAnim("die");
    }
};

// Gold and experience are shares of the monster's maximum health, cut to whole numbers: for 150
// and bob alone, 54 % gives 81 and 5 % gives 7.5, booked as 7. The hunter raises both, and
// crashgirl raises them further, with the same gold whether or not the hunter joined. A replay
// lowers only the experience, except in limit missions, where it also swaps the 25 cash for gold.
TEST_F(KillRewardsTest, EachKillPaysLootAndExperienceByTheJoinedHeroesAndTheMission) {
    struct Case {
        const char* title;
        int level, lastComplete, hunterOrder, crashgirlOrder;
        int gold, exp, cash;
    };
    const Case cases[] = {
        {"bob alone, new mission: 54 % and 5 % of 150", 2, 1, 0, 0, 81, 7, 0},
        {"bob alone, replay", 2, 5, 0, 0, 81, 1, 0},
        {"hunter joined", 2, 1, 1, 0, 85, 18, 0},
        {"hunter joined, replay", 2, 5, 1, 0, 85, 3, 0},
        {"crashgirl joined, hunter not", 2, 1, 0, 1, 93, 24, 0},
        {"crashgirl and hunter, replay", 2, 5, 1, 2, 93, 4, 0},
        {"survival uses the replay rate", 0, 1, 0, 0, 81, 1, 0},
        {"first try at a time limit: no gold, 25 cash", 14, 13, 0, 0, 0, 7, 25},
        {"first try at a move limit", 19, 18, 0, 0, 0, 7, 25},
        {"replayed time limit pays gold, no cash", 14, 20, 0, 0, 81, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MainGameSystem& mgs = inPlay(c.level, c.lastComplete, c.hunterOrder, c.crashgirlOrder);
        kill(mgs, MonsterName::FARMER, 150.0f);
        EXPECT_EQ(mgs.goldLoot, c.gold);
        EXPECT_EQ(mgs._hero->currentExp, c.exp);
        EXPECT_EQ(mgs.cashLoot, c.cash);
        EXPECT_FALSE(mgs._monster.valid());
        EXPECT_EQ(mgs._gameState, GameState::GAME_WORK);
    }
}

// The first clear of a limit mission sets the loot rather than adding to it.
TEST_F(KillRewardsTest, ALimitMissionsFirstTrySetsTheLootAtEveryKill) {
    MainGameSystem& mgs = inPlay(14, 13);
    // Earlier loot makes the difference visible: adding would give 85 cash, setting gives 25, and
    // the 40 gold becomes 0.
    mgs.goldLoot = 40;
    mgs.cashLoot = 60;
    kill(mgs, MonsterName::COOK, 150.0f);
    EXPECT_EQ(mgs.goldLoot, 0);
    EXPECT_EQ(mgs.cashLoot, 25);
}

// The achievement counts the kills of the heroes together: 99 by bob and 1 by the hunter make 100.
// Going from 99 to 100 crosses a goal, which clears the taken mark and lights the badge.
TEST_F(KillRewardsTest, KillsAreCountedPerHeroAndRaiseTheirAchievements) {
    EncryptedPlayerPrefs::SetInt("bob_kills", 98);
    EncryptedPlayerPrefs::SetInt("hunter_kills", 1);
    EncryptedPlayerPrefs::SetInt(AP::TakenKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER), 1);
    EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER), 99);
    MainGameSystem& mgs = inPlay(2, 1);
    kill(mgs, MonsterName::FARMER);
    EXPECT_EQ(Pref("bob_kills"), 99);
    EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_ZOMBIE_KILLER), 100);
    EXPECT_EQ(Pref(AP::TakenKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER)), 0);
    EXPECT_EQ(Pref(AP::newRewardKey), 1);

    // The next kill crosses nothing but still stores the sum and its push markers.
    EncryptedPlayerPrefs::SetInt(AP::newRewardKey, 0);
    EncryptedPlayerPrefs::SetInt(AP::TakenKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER), 1);
    MainGameSystem& again = inPlay(2, 1);
    kill(again, MonsterName::FARMER);
    EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_ZOMBIE_KILLER), 101);
    EXPECT_EQ(Pref(AP::TakenKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER)), 1);
    EXPECT_EQ(Pref(AP::newRewardKey), 0);
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(Pref(AP::TierWaitingKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER, tier)), 1);
        // One step from each of the two kills: 99 to 100 and 100 to 101.
        EXPECT_EQ(Pref(AP::TierIncrKey(Achievement::ACHIEVEMENT_ZOMBIE_KILLER, tier)), 2);
    }
}

// Three rules are checked in one table. A monster's own achievement advances in a story mission
// but not in survival or a limit mission, the sapper one also in survival, and a weapon's
// achievement goes by what hit last.
TEST_F(KillRewardsTest, StorySapperAndWeaponAchievementsFollowTheKilledMonsterAndTheLastHit) {
    struct Case {
        const char* title;
        int level;
        MonsterName monster;
        const char* weapon;
        Achievement achievement;
        int expected;
    };
    const Case cases[] = {
        {"forester in a story mission", 2, MonsterName::FORESTER, "",
         Achievement::ACHIEVEMENT_BYE_BYE_REDNECK, 1},
        {"butcher", 2, MonsterName::BUTCHER, "", Achievement::ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED, 1},
        {"professor", 2, MonsterName::PROFESSOR, "", Achievement::ACHIEVEMENT_I_LOVE_SCIENCE, 1},
        {"cop in survival: nothing", 0, MonsterName::COP, "", Achievement::ACHIEVEMENT_IM_NOT_A_CRIMINAL, 0},
        {"marine in a limit mission: nothing", 14, MonsterName::MARINE, "",
         Achievement::ACHIEVEMENT_SLEEP_WELL_SERGANT, 0},
        {"kamikaze", 2, MonsterName::KAMIKAZE, "", Achievement::ACHIEVEMENT_SAPPER, 1},
        {"fisherman in survival", 0, MonsterName::FISHERMAN, "", Achievement::ACHIEVEMENT_SAPPER, 1},
        {"rifle", 2, MonsterName::FARMER, "rifle", Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST, 1},
        {"ak74", 2, MonsterName::FARMER, "ak74", Achievement::ACHIEVEMENT_STORM_TROOPER, 1},
        {"advanced bow", 2, MonsterName::FARMER, "advanced_bow", Achievement::ACHIEVEMENT_ARCHER, 1},
        {"autocrossbow", 2, MonsterName::FARMER, "autocrossbow", Achievement::ACHIEVEMENT_CRUSADER, 1},
        {"thrown knife", 2, MonsterName::FARMER, "knife_range", Achievement::ACHIEVEMENT_NINJA, 1},
        {"chainsaw", 2, MonsterName::FARMER, "chainsaw", Achievement::ACHIEVEMENT_BUTCHER, 1},
        {"katana", 2, MonsterName::FARMER, "katana", Achievement::ACHIEVEMENT_SAMURAI, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Progress is kept between cases and the sapper achievement comes up twice, so each case
        // starts from 0.
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(c.achievement), 0);
        MainGameSystem& mgs = inPlay(c.level, c.level == 14 ? 13 : 1);
        kill(mgs, c.monster, 100.0f, c.weapon);
        EXPECT_EQ(Progress(c.achievement), c.expected);
    }

    // A second forester leaves the unlocked achievement as it is; the melee knife, an empty or an
    // unknown last hit advance no weapon achievement.
    EncryptedPlayerPrefs::SetInt(AP::WaitingKey(Achievement::ACHIEVEMENT_BYE_BYE_REDNECK), 0);
    MainGameSystem& mgs = inPlay(2, 1);
    kill(mgs, MonsterName::FORESTER, 100.0f, "knife_melee");
    EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_BYE_BYE_REDNECK), 1);
    EXPECT_EQ(Pref(AP::WaitingKey(Achievement::ACHIEVEMENT_BYE_BYE_REDNECK)), 0);
    // These stand at 1 from the table above. knife_melee must not move the ninja achievement,
    // which counts knife_range.
    for (Achievement weapon : {Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST, Achievement::ACHIEVEMENT_NINJA,
                               Achievement::ACHIEVEMENT_BUTCHER, Achievement::ACHIEVEMENT_SAMURAI}) {
        EXPECT_EQ(Progress(weapon), 1);
    }
}

// The goal is 300. The badge is put out before each kill and has to be lit both on reaching the
// goal and one kill past it, because the reward is unclaimed. The zombie killer above, with its
// reward marked as taken, leaves the badge dark past its goal.
TEST_F(KillRewardsTest, ASapperAtItsGoalLightsTheBadgeAtEveryKillWhileUnclaimed) {
    EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_SAPPER), 299);
    for (int expected : {300, 301}) {
        EncryptedPlayerPrefs::SetInt(AP::newRewardKey, 0);
        MainGameSystem& mgs = inPlay(2, 1);
        kill(mgs, MonsterName::KAMIKAZE);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_SAPPER), expected);
        EXPECT_EQ(Pref(AP::newRewardKey), 1);
    }
}

// Each kill adds one to the run, and the monster id and rank move on with it. The record and the
// survivor achievement follow only a longer run: 12 kills leave 15, 16 replace it. The rank starts
// again after 50, so 49 becomes 50 and 50 becomes 1.
TEST_F(KillRewardsTest, SurvivalKillsKeepTheBestRunAndCycleTheNextMonster) {
    struct Case {
        const char* title;
        int killsBefore, record;
        int lastComplete;
        int idBefore, rankBefore;
        int record_after, survivor_after;
        int rankAfter;
    };
    const Case cases[] = {
        {"short run leaves the best", 11, 15, 1, 1, 1, 15, 15, 2},
        {"the 16th kill beats 15", 15, 15, 1, 1, 49, 16, 16, 50},
        {"rank 50 starts again", 16, 16, 1, 1, 50, 17, 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("recordSurvivalMonsters", c.record);
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_SURVIVOR), c.record);
        MainGameSystem& mgs = inPlay(0, c.lastComplete);
        mgs.survivalMonstersNum = c.killsBefore;
        mgs.monsterIdSurvival = c.idBefore;
        mgs.monsterRankSurvival = c.rankBefore;
        kill(mgs, MonsterName::FARMER);
        EXPECT_EQ(mgs.survivalMonstersNum, c.killsBefore + 1);
        // The kill label may be absent, as the battle was started as a story mission.
        if (mgs.survivalKills) {
            EXPECT_EQ(mgs.survivalKills->text(), std::to_string(c.killsBefore + 1));
        }
        EXPECT_EQ(Pref("recordSurvivalMonsters"), c.record_after);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_SURVIVOR), c.survivor_after);
        EXPECT_EQ(mgs.monsterIdSurvival, c.idBefore + 1);
        EXPECT_EQ(mgs.monsterRankSurvival, c.rankAfter);
    }

    // The id cycle is one shorter until mission 260 is completed.
    for (int lastComplete : {259, 260}) {
        SCOPED_TRACE(lastComplete);
        MainGameSystem& mgs = inPlay(0, lastComplete);
        const int n = static_cast<int>(mgs.monsterCollection.monsters.size());
        // With a table of 5 the id starts at 4. Once mission 260 is completed the kill moves it to
        // 5; before that it goes back to 1, so the last entry stays out of the cycle.
        mgs.monsterIdSurvival = n - 1;
        kill(mgs, MonsterName::FARMER);
        EXPECT_EQ(mgs.monsterIdSurvival, lastComplete == 260 ? n : 1);
    }
}

// The end of an attack hands the turn back only out of GAME_MONSTER_ANIMATING; in GAME_BUSY it
// changes nothing, so the battle's own work is not cut short.
TEST_F(KillRewardsTest, AnAttackEndGivesThePlayerBackOnlyWhileTheMonsterAnimates) {
    MainGameSystem& mgs = inPlay(2, 1);
    mgs._gameState = GameState::GAME_BUSY;
    mgs.OnFinishedMonsterAnim("melee_attack");
    EXPECT_EQ(mgs._gameState, GameState::GAME_BUSY);
    mgs.OnFinishedMonsterAnim("hurt");
    EXPECT_EQ(mgs._gameState, GameState::GAME_BUSY);
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs._hero->setIdle = false;
    mgs.OnFinishedMonsterAnim("range_attack");
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
    EXPECT_TRUE(mgs._hero->setIdle);

    // With no monster every end is ignored.
    mgs.OnFinishedMonsterAnim("die");
    // Read after the first death, which pays. A second report of the same animation must not pay
    // again.
    const int gold = mgs.goldLoot;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.OnFinishedMonsterAnim("die");
    mgs.OnFinishedMonsterAnim("melee_attack");
    EXPECT_EQ(mgs.goldLoot, gold);
    EXPECT_EQ(mgs._gameState, GameState::GAME_MONSTER_ANIMATING);
}

// ---- awards ----

struct AwardCase {
    const char* title;
    int level, lastComplete;
    bool won, untouched;
    int goldLoot, cashLoot;
    int goldGain;
};

// The result decides the share of the loot: all of it for a win, a tenth for a loss, 80 % for a
// lost survival run. An untouched hero adds half of the whole loot, not of the reduced one, so
// losing 95 gives 9 + 47 = 56.
TEST_F(KillRewardsTest, AwardsPayTheGoldLootByResultAndTheCashLootAlways) {
    const AwardCase cases[] = {
        {"won", 2, 1, true, false, 95, 0, 95},
        {"lost story mission: a tenth", 2, 1, false, false, 95, 0, 9},
        {"lost survival run: 80 %", 0, 1, false, false, 95, 0, 76},
        {"won untouched: half more", 2, 1, true, true, 7, 0, 10},
        {"lost untouched: half of the whole loot", 2, 1, false, true, 95, 0, 56},
        {"limit first try won", 14, 13, true, false, 0, 25, 0},
        {"limit first try lost", 14, 13, false, false, 0, 25, 0},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("gold", 1000);
        EncryptedPlayerPrefs::SetInt("cash", 10);
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_MILLIONAIRE), 0);
        MainGameSystem& mgs = inPlay(c.level, c.lastComplete);
        mgs.isLevelWon = c.won;
        mgs.nonTouched = c.untouched;
        mgs.goldLoot = c.goldLoot;
        mgs.cashLoot = c.cashLoot;
        // At rank 1 with no experience a rank-up cannot add its gold, so the rise comes from the
        // loot alone.
        mgs._hero->_exp = 0.0f;
        mgs._hero->_rank = 1;
        mgs._hero->currentExp = 0;
        mgs.GiveMissionAwards();
        EXPECT_EQ(Pref("gold"), 1000 + c.goldGain);
        EXPECT_EQ(Pref("cash"), 10 + c.cashLoot);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_MILLIONAIRE), c.goldGain);
        EXPECT_EQ(engine().pendingScene().value_or(""), "_map");
    }
}

// A loss keeps a tenth of the experience, 1 of 15. Rank 11 pays 1100 gold and rank 50 pays 5000,
// in both cases 100 times the new rank. In the last case the experience already reaches rank 50
// while the rank is still 49, and the awards catch up although nothing new was gained.
TEST_F(KillRewardsTest, AwardsStoreExperienceAndPayARankUp) {
    struct Case {
        const char* title;
        bool won;
        int rank;
        float exp;
        int currentExp;
        int storedExp, storedRank, rankNew, goldGain, upgraded;
    };
    const float rank11 = Hero::GetExperienceByRank(11);
    const float rank50 = Hero::GetExperienceByRank(50);
    const Case cases[] = {
        {"won adds all", true, 1, 0.0f, 15, 15, 1, 0, 0, 0},
        {"lost adds a tenth", false, 1, 0.0f, 15, 1, 1, 0, 0, 0},
        {"rank 10 to 11 pays 1100", true, 10, rank11 - 5.0f, 5, static_cast<int>(rank11), 11, 1, 1100, 0},
        {"rank 50 unlocks upgraded", true, 49, rank50, 0, static_cast<int>(rank50), 50, 1, 5000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("gold", 0);
        EncryptedPlayerPrefs::SetInt("bob_rank", c.rank);
        EncryptedPlayerPrefs::SetInt("bob_rank_new", 0);
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_UPGRADED), 0);
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_MILLIONAIRE), 0);
        MainGameSystem& mgs = inPlay(2, 1);
        mgs.isLevelWon = c.won;
        mgs.nonTouched = false;
        mgs.goldLoot = 0;
        mgs._hero->_rank = c.rank;
        mgs._hero->_exp = c.exp;
        // Stored as well as set on the hero, because the awards add to the stored experience.
        EncryptedPlayerPrefs::SetInt("bob_exp", static_cast<std::int32_t>(c.exp));
        mgs._hero->currentExp = c.currentExp;
        mgs.GiveMissionAwards();
        EXPECT_EQ(Pref("bob_exp"), c.storedExp);
        EXPECT_EQ(Pref("bob_rank"), c.storedRank);
        EXPECT_EQ(Pref("bob_rank_new"), c.rankNew);
        EXPECT_EQ(Pref("gold"), c.goldGain);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_MILLIONAIRE), c.goldGain);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_UPGRADED), c.upgraded);
    }
}

// The hero in the battle still has 0 experience while the store has 200. The result is 200 + 15 =
// 215; writing the hero's own sum would store 15 and lose the restored progress.
TEST_F(KillRewardsTest, AwardsAddToTheStoredExperienceSoARestoreOnTheEndPopupStays) {
    EncryptedPlayerPrefs::SetInt("bob_rank", 1);
    MainGameSystem& mgs = inPlay(2, 1);
    mgs.isLevelWon = true;
    mgs._hero->_rank = 1;
    mgs._hero->_exp = 0.0f;
    mgs._hero->currentExp = 15;
    // A backup restored while the end popup shows writes the account's experience.
    EncryptedPlayerPrefs::SetInt("bob_exp", 200);
    mgs.GiveMissionAwards();
    EXPECT_EQ(Pref("bob_exp"), 215);
}

// A living hero leaves with the full health of his health rank, a dead one with 0. A narrow escape
// means at most 5 % of the maximum left: 50 of 1000 counts, 51 does not.
TEST_F(KillRewardsTest, AwardsRestoreALivingHeroToFullHealthAndNoteANarrowEscape) {
    struct Case {
        const char* title;
        float hp, maxhp;
        bool dead;
        bool onTheEdge;
    };
    const Case cases[] = {
        {"50 of 1000 left", 50.0f, 1000.0f, false, true},
        {"51 of 1000 left", 51.0f, 1000.0f, false, false},
        {"dead", 0.0f, 1000.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt(AP::ProgressKey(Achievement::ACHIEVEMENT_ON_THE_EDGE), 0);
        MainGameSystem& mgs = inPlay(2, 1);
        Hero& hero = *mgs._hero;
        hero._hp = c.hp;
        hero._maxhp = c.maxhp;
        hero.isDead = c.dead;
        // Taken from the health table, because the case overwrites _maxhp with a value that only
        // sets the share.
        const int full = static_cast<int>(Hero::GetHeroHealth(hero._hpRank, hero._name).at("health"));
        mgs.GiveMissionAwards();
        EXPECT_EQ(Pref("bob_hp"), c.dead ? 0 : full);
        EXPECT_EQ(Progress(Achievement::ACHIEVEMENT_ON_THE_EDGE), c.onTheEdge ? 1 : 0);
    }
}

// Winning mission 3 after mission 2 raises the stored mission to 3, clears pointerMoved and frees
// the map. Winning it again after 5 must not lower the 5, and a loss changes none of the three.
TEST_F(KillRewardsTest, OnlyAFirstWinMovesTheLastCompletedMissionAndFreesTheMap) {
    struct Case {
        const char* title;
        int lastComplete;
        bool won;
        int storedAfter;
        bool newMission;
    };
    const Case cases[] = {
        {"first win", 2, true, 3, true},
        {"won again", 5, true, 5, false},
        {"lost first try", 2, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("pointerMoved", 1);
        MainGameSystem& mgs = inPlay(3, c.lastComplete);
        LevelManager::Instance().isMapBusy = true;
        mgs.isLevelWon = c.won;
        mgs.GiveMissionAwards();
        EXPECT_EQ(Pref("lastLevelComplete"), c.storedAfter);
        EXPECT_EQ(Pref("pointerMoved"), c.newMission ? 0 : 1);
        EXPECT_EQ(LevelManager::Instance().isMapBusy, !c.newMission);
        EXPECT_EQ(engine().pendingScene().value_or(""), "_map");
    }
}

// ---- quitting and revive ----

TEST_F(KillRewardsTest, QuittingCostsAQuarterOfTheMaximumHealthAndPaysNothing) {
    struct Case {
        const char* title;
        float hp, maxhp;
        int storedHp;
        bool dead;
    };
    // A quarter of the maximum is taken from the current health. 200 - 250 falls below 0, so 0 is
    // stored and the hero dies; 900 - 750 leaves 150; 1000.5 - 250 = 750.5 is stored as 750.
    const Case cases[] = {
        {"20 % left kills", 200.0f, 1000.0f, 0, true},
        {"30 % of 3000 leaves 150", 900.0f, 3000.0f, 150, false},
        {"a fraction is truncated", 1000.5f, 1000.0f, 750, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("gold", 100);
        MainGameSystem& mgs = inPlay(2, 1);
        mgs.goldLoot = 500;
        mgs._hero->_hp = c.hp;
        mgs._hero->_maxhp = c.maxhp;
        mgs.SaveParamsBeforeExit();
        EXPECT_EQ(Pref("bob_hp"), c.storedHp);
        EXPECT_EQ(mgs._hero->isDead, c.dead);
        EXPECT_EQ(Pref("gold"), 100);
        EXPECT_EQ(Pref("lastLevelComplete"), 1);
        EXPECT_EQ(engine().pendingScene().value_or(""), "_map");
    }
}

TEST_F(KillRewardsTest, ARevivedHeroComesBackWithItsShareOfHealthAndTheBattleGoesOn) {
    struct Case {
        const char* title;
        int percent;
        bool monsterLeft;
        MonsterName monster;
        GameState stateAfter;
    };
    // The share is of the maximum, 500 here, so 40 % gives 200. With a monster left the player's
    // turn goes on; with none the battle moves to GAME_WORK.
    const Case cases[] = {
        {"40 % against a walker", 40, true, MonsterName::FARMER, GameState::GAME_PLAYING},
        {"full revive after a blast", 100, true, MonsterName::KAMIKAZE, GameState::GAME_PLAYING},
        {"no monster left: next stage", 70, false, MonsterName::FARMER, GameState::GAME_WORK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MainGameSystem& mgs = inPlay(2, 1);
        mgs._monster->_name = c.monster;
        mgs._monster->_hp = 0.0f;
        // A kamikaze gets back the health kept in _lasthp, so its 0 becomes 33, while the farmer
        // keeps the 0 he has.
        mgs._monster->_lasthp = 33.0f;
        const float monsterHp = mgs._monster->_hp;
        if (!c.monsterLeft) {
            kill(mgs, MonsterName::FARMER);
        }
        Hero& hero = *mgs._hero;
        hero._maxhp = 500.0f;
        hero._hp = 0.0f;
        hero.isDead = true;
        hero.isDying = true;
        mgs._gameEnd = true;
        // Set after the kill, which leaves the state at GAME_WORK, so the state checked below is
        // the work of ResurrectHero().
        mgs._gameState = GameState::GAME_PLAYING;
        mgs.ResurrectHero(c.percent);
        EXPECT_FLOAT_EQ(hero._hp, c.percent * 5.0f);
        EXPECT_FALSE(hero.isDead);
        EXPECT_FALSE(hero.isDying);
        EXPECT_FALSE(mgs._gameEnd);
        EXPECT_EQ(mgs._gameState, c.stateAfter);
        // The hero must stand at the spawn point again, shifted by his own correction and the
        // battle's depth offset.
        EXPECT_EQ(hero.gameObject().transform().localPosition(),
                  ui()._heroSpawnPoint->transform().localPosition() + hero.posCorrection +
                      engine::Vec3(0.0f, 0.0f, mgs.zIndexHero));
        if (c.monsterLeft) {
            EXPECT_FLOAT_EQ(mgs._monster->_hp, c.monster == MonsterName::KAMIKAZE ? 33.0f : monsterHp);
        }
    }
}

}  // namespace

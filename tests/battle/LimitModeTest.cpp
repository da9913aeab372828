// The time- and move-limit layer on the real battle scene: what holds the clock, the countdown's
// sounds and the tablet's looks, a medkit's extra time, and the last move of a move-limit mission
// (killing the monster wins, a move that destroys nothing sets off the blow-up); survival spawning
// in the table's order with at most three monsters kept on screen.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/PausePopup.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/label.hpp"
#include "tests/battle/MissionPlayFixture.hpp"

namespace {

// Steps a live GameSystem_3Match frame by frame and writes its limits straight into the running
// battle, so that each case begins just short of the moment it checks. The inherited startMission
// brings a mission to the player's turn, and limitMission goes on until startCounter holds, the
// point from which the tests change timeLimit or moveLimit. The hint preferences are written
// before the mission starts, because they decide whether a popup opens with the tablet and holds
// the clock. Results are read from the battle's fields, the tablet label and the LevelManager's
// record of clips.
class LimitModeTest : public mission_play::MissionPlayFixture {
  protected:
    // A limit mission with its tablet up and the clock or the move count running.
    GameSystem_3Match& limitMission(int level) {
        GameSystem_3Match& mgs = startMission(level);
        scenario->runFrames(2);
        // Health far beyond a normal hit keeps the hero alive, so that the limit decides how the
        // battle goes.
        mgs._hero->_hp = mgs._hero->_maxhp = 1.0e6f;
        scenario->runUntil([&] { return mgs.startCounter; }, 600, "the tablet is up");
        return mgs;
    }
    engine::Label& tablet() { return *ui()._tabletLabel; }
    PopupsContainer& popups() { return *PopupsContainer::OfScene(scenario->world()); }
};

TEST_F(LimitModeTest, TheClockHoldsForTheHintThePauseAndAFrozenMonster) {
    PlayerPrefs::SetInt("hint_special_time_shown", 0);
    GameSystem_3Match& mgs = startMission(14);
    // The tablet comes 3 s in, with the one-time hint, which holds the clock while it is open.
    scenario->runUntil([&] { return mgs.startCounter; }, 600, "the tablet is up");
    EXPECT_EQ(popups().current, PopupsContainer::PopupType::TUTORIAL_POPUP);
    EXPECT_EQ(PlayerPrefs::GetInt("hint_special_time_shown", 0), 1);
    scenario->runSeconds(1.0f);
    EXPECT_EQ(mgs.timeLimit, 90.0f);
    // Closing the hint releases the clock: one second later 90 has become about 89, with the
    // tolerance covering a frame's error.
    popups().messagePopup->show(false);
    scenario->runSeconds(1.0f);
    EXPECT_NEAR(mgs.timeLimit, 89.0f, 0.02f);

    mgs.OnPauseClick();
    scenario->runFrames(1);
    // The value is taken a frame after the pause, so the exact comparison covers only time spent
    // paused.
    const float paused = mgs.timeLimit;
    scenario->runSeconds(1.0f);
    EXPECT_EQ(mgs.timeLimit, paused);
    popups().pausePopup->show(false);

    mgs._monster->isFrozen(true);
    scenario->runFrames(1);
    const float frozen = mgs.timeLimit;
    scenario->runSeconds(1.0f);
    EXPECT_EQ(mgs.timeLimit, frozen);
    mgs._monster->isFrozen(false);
}

TEST_F(LimitModeTest, TheCountdownTicksAlertsAndAlarmsAndTheTabletTurnsYellowThenRed) {
    PlayerPrefs::SetInt("hint_special_time_shown", 1);
    GameSystem_3Match& mgs = limitMission(14);
    const LevelData& data = *LevelManager::Instance().levelData;
    const std::vector<std::string> clips{data.countdownTick, data.countdownAlert, data.coundownAlarm,
                                         data.coundownZero};
    mgs.timeLimit = 12.5f;
    // With no previous second on record, the next frame counts 12.5 as a new second, 13 when
    // rounded up, which gives the first of the three ticks.
    mgs.prevTimeLimit = 0;
    std::map<std::string, int> played;
    // A copy, not a reference: a clip counts as played when its live entry differs from the one
    // remembered here.
    std::map<std::string, float> last = LevelManager::Instance().audioClips;
    std::string textAt995;
    engine::Color colourAt995{};
    bool blinkingAt995 = false;
    std::string textAt005;
    engine::Color colourAt005{};
    scenario->runUntil(
        [&] {
            for (const std::string& clip : clips) {
                // A clip that has not played yet gets a zero entry in both maps, so it adds
                // nothing to the count.
                const float at = LevelManager::Instance().audioClips[clip];
                if (at != last[clip]) {
                    ++played[clip];
                    last[clip] = at;
                }
            }
            // The empty string doubles as a "not taken yet" flag, so text, colour and blinking all
            // come from the first check at or below 9.95.
            if (textAt995.empty() && mgs.timeLimit <= 9.95f) {
                textAt995 = tablet().text();
                colourAt995 = tablet().color();
                blinkingAt995 = mgs.isTabletBlinking;
            }
            if (textAt005.empty() && mgs.timeLimit <= 0.05f) {
                textAt005 = tablet().text();
                colourAt005 = tablet().color();
            }
            return !mgs.startCounter;
        },
        900, "the time runs out");
    // 13, 12 and 11 tick; 10 to 6 alert; 5 to 1 alarm; 0 once.
    EXPECT_EQ(played[data.countdownTick], 3);
    EXPECT_EQ(played[data.countdownAlert], 5);
    EXPECT_EQ(played[data.coundownAlarm], 5);
    EXPECT_EQ(played[data.coundownZero], 1);
    EXPECT_EQ(textAt995, "00:09.9");
    // Yellow is full red and green with hardly any blue; in the later sample green has dropped out
    // too, leaving red.
    EXPECT_GT(colourAt995.r, 0.9f);
    EXPECT_GT(colourAt995.g, 0.9f);
    EXPECT_LT(colourAt995.b, 0.1f);
    EXPECT_TRUE(blinkingAt995);
    EXPECT_EQ(textAt005, "00:00.0");
    EXPECT_GT(colourAt005.r, 0.9f);
    EXPECT_LT(colourAt005.g, 0.1f);
    EXPECT_EQ(tablet().text(), "00:00.0");
}

TEST_F(LimitModeTest, AMedkitGivesFifteenSecondsUpToNinetyAndANewTickAtOnce) {
    PlayerPrefs::SetInt("hint_special_time_shown", 1);
    GameSystem_3Match& mgs = limitMission(14);
    // 83.2 + 15 would be 98.2, so this start shows the cap at 90; the later 40 + 15 = 55 stays
    // under it and shows the full gift.
    mgs.timeLimit = 83.2f;
    scenario->runFrames(2);
    const float tickBefore =
        LevelManager::Instance().audioClips[LevelManager::Instance().levelData->countdownTick];
    mgs.RestoreLimitPoints();
    EXPECT_EQ(mgs.timeLimit, 90.0f);
    // Forgetting the previous second is what makes the next frame sound a tick straight away.
    EXPECT_EQ(mgs.prevTimeLimit, 0);
    scenario->runFrames(1);
    EXPECT_GT(LevelManager::Instance().audioClips[LevelManager::Instance().levelData->countdownTick],
              tickBefore);
    mgs.timeLimit = 40.0f;
    mgs.RestoreLimitPoints();
    EXPECT_EQ(mgs.timeLimit, 55.0f);
}

TEST_F(LimitModeTest, OnTheLastMoveAKillWinsAndAMoveThatDestroysNothingSetsOffTheBlowUp) {
    PlayerPrefs::SetInt("hint_special_moves_shown", 1);
    {
        GameSystem_3Match& mgs = limitMission(19);
        mgs.moveLimit = 1;
        // One ranged hit of this size is enough to kill the monster within the single move left.
        mgs._hero->_rangeAttackPoint = 1.0e6f;
        playMove(mgs);
        scenario->runUntil([&] { return mgs.isLevelWon; }, 900, "the battle is won");
        // The winning move is not taken off the count, so the limit never reaches zero and no
        // blow-up is marked.
        EXPECT_EQ(mgs.moveLimit, 1);
        EXPECT_FALSE(mgs.monsterBlowsUp);
    }
    {
        GameSystem_3Match& mgs = limitMission(19);
        mgs.moveLimit = 1;
        paint(mgs);
        busyBoard(mgs);
        // The move is set by hand because playMove prefers a swap that lines up three tiles, which
        // would destroy them.
        mgs._playerAction = PlayerActions::MOVING;
        scenario->runFrames(1);
        // The counter, later in the same frame, marks the blow-up and stops.
        EXPECT_EQ(mgs.moveLimit, 0);
        EXPECT_FALSE(mgs.startCounter);
        EXPECT_TRUE(mgs.monsterBlowsUp);
        EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
        scenario->runFrames(1);
        // The mark lasts one frame: the next one hands the turn to the monster, clears
        // monsterBlowsUp and notes the monster's health in lastMonsterHp.
        EXPECT_EQ(mgs._gameState, GameState::GAME_MONSTER_ANIMATING);
        EXPECT_FALSE(mgs.monsterBlowsUp);
        EXPECT_EQ(mgs.lastMonsterHp, mgs._monster->_hp);
    }
}

TEST_F(LimitModeTest, SurvivalSpawnsTheTablesMonstersInTurnAndKeepsTheLastThree) {
    GameSystem_3Match& mgs = startMission(0);
    scenario->runFrames(2);
    // The loop reads the table up to index 3, so a shorter table has to stop the test here.
    ASSERT_GE(mgs.monsterCollection.monsters.size(), 4u);
    // Component references can be asked whether their monster still exists, which a plain pointer
    // could not answer once the first one is removed.
    std::vector<engine::ComponentRef<Monster>> made{mgs._monster};
    for (int id = 2; id <= 4; ++id) {
        // Ids count from 1 while the table counts from 0, so id 2 must produce the entry at index
        // 1.
        mgs.monsterIdSurvival = id;
        mgs.monsterRankSurvival = id;
        engine::GameObject* object = mgs.createMonster(0);
        ASSERT_NE(object, nullptr);
        made.emplace_back(object->getComponent<Monster>());
        // A monster takes its stats a frame after it appears, so its name and rank are read only
        // then.
        scenario->runFrames(1);
        EXPECT_EQ(made.back()->specialEnemy.Name, mgs.monsterCollection.monsters[id - 1].Name);
        EXPECT_EQ(made.back()->monsterRankSurvival, id);
    }
    // The fourth monster takes the first one's place on screen.
    scenario->runFrames(1);
    EXPECT_FALSE(made[0].valid());
    EXPECT_TRUE(made[1].valid());
    EXPECT_EQ(mgs._monsters.size(), 3u);
    // The list runs from oldest to newest: after four monsters it holds the second, third and
    // fourth, with the second in front.
    EXPECT_EQ(mgs._monsters.front(), made[1]);
}

}  // namespace

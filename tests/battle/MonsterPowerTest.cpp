// The monster's power against the board on the real battle scene: targets picked among open tiles
// of its colour, none twice; a search without candidates ends the cycle; heal shares round to even
// and never pass the maximum; a fixed stone takes its target's cell at once.

#include <gtest/gtest.h>

#include <set>

#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/util/random.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using MonsterPowerTest = board_test::BoardFixture;

TEST_F(MonsterPowerTest, TargetsAreDistinctOpenTilesOfThePowersColour) {
    engine::RandomStreams::setSeed(3);
    auto& mgs = playableBoard();
    paint(mgs, {"RRGRR", "G", "", "", "", "", "R"});
    mgs.monsterTargets = true;
    mgs.monsterPowerStarted = true;
    mgs.MonsterTargetBlocks(PowerStrikePower::RED, 3);
    mgs.MonsterTargetBlocks(PowerStrikePower::RED, 3);
    std::set<BoardTile*> picked;
    for (const auto& tile : mgs.targetBlocks) {
        ASSERT_TRUE(tile.valid());
        EXPECT_EQ(tile->_type, CommonBlock::RED);
        picked.insert(tile.get());
    }
    // Five red tiles: the second search adds the two left, none twice.
    EXPECT_EQ(mgs.targetBlocks.size(), 5u);
    EXPECT_EQ(picked.size(), 5u);
    EXPECT_FALSE(mgs.monsterPowerStarted);

    // With nothing left to aim at the cycle ends, the release flag too.
    mgs.monsterPowerStarted = true;
    mgs.MonsterTargetBlocks(PowerStrikePower::RED, 1);
    EXPECT_FALSE(mgs.monsterTargets);
    EXPECT_FALSE(mgs.monsterAttacks);
    EXPECT_FALSE(mgs.monsterPowerStarted);
}

TEST_F(MonsterPowerTest, HealSharesRoundToEvenAndAFixedStoneTakesItsCell) {
    auto& mgs = playableBoard();
    paint(mgs, {"GGRGG"});
    Monster& monster = *mgs._monster;
    monster._maxhp = 50.0f;
    monster._hp = 45.0f;
    for (int x : {0, 1, 3}) {
        mgs.targetBlocks.emplace_back(mgs.blockAt(x, 0));
    }
    mgs.monsterAttacks = true;
    mgs.monsterPowerStarted = true;
    mgs.MonsterUsePower(MonsterPower::HEAL);
    // Three shares of 2 (2.5 to even), capped at the maximum.
    EXPECT_EQ(monster._hp, 50.0f);
    EXPECT_TRUE(mgs.targetBlocks.empty());
    EXPECT_FALSE(mgs.monsterAttacks);
    EXPECT_FALSE(mgs.monsterPowerStarted);

    monster._hp = 40.0f;
    mgs.targetBlocks.emplace_back(mgs.blockAt(0, 0));
    mgs.targetBlocks.emplace_back(mgs.blockAt(1, 0));
    mgs.MonsterUsePower(MonsterPower::HEAL);
    EXPECT_EQ(monster._hp, 44.0f);

    const engine::ComponentRef<Block> old = mgs.blockAt(3, 0);
    mgs.targetBlocks.emplace_back(old.get());
    mgs.MonsterUsePower(MonsterPower::FIXED);
    Block* stone = mgs.blockAt(3, 0);
    ASSERT_NE(stone, nullptr);
    EXPECT_FALSE(old.valid());
    EXPECT_EQ(stone->_closedType, ClosedBlock::FIXED);
    EXPECT_EQ(stone->_posInBoard, engine::Vec2(3.0f, 0.0f));

    // Slime and chain cover their targets in place.
    Block* slimed = mgs.blockAt(0, 0);
    Block* chained = mgs.blockAt(1, 0);
    mgs.targetBlocks.emplace_back(slimed);
    mgs.MonsterUsePower(MonsterPower::DIRTY);
    mgs.targetBlocks.emplace_back(chained);
    mgs.MonsterUsePower(MonsterPower::CHAINED);
    EXPECT_EQ(slimed->_closedType, ClosedBlock::DIRTY);
    EXPECT_EQ(chained->_closedType, ClosedBlock::CHAINED);
    EXPECT_NE(slimed->gameObject().childNamed("Slime(Clone)"), nullptr);
}

int blinkOf(const engine::ComponentRef<BoardTile>& tile) {
    return tile->gameObject().getComponent<engine::AnimatorComponent>()->animator().integer("blink");
}

// One monster turn: a step along its path (from the spawn point, so it never reaches the hero), the
// after-step decision at its arrival, and the still frames that follow.
void monsterTurn(GameSystem_3Match& mgs, engine::Scenario& scenario) {
    mgs._monster->_currentStep = 0;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.StartMonsterAttack();
    scenario.runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING; }, 600, "the monster's step");
    scenario.runFrames(2);
}

TEST_F(MonsterPowerTest, APowerBlinksForFourTurnsActsAtTheFifthAndOneTurnLaterInTheNextCycle) {
    engine::RandomStreams::setSeed(4);
    auto& mgs = playableBoard();
    paint(mgs, {"RRGRR"});
    mgs._hero->_hp = mgs._hero->_maxhp = 1.0e6f;
    Monster& monster = *mgs._monster;
    monster._monsterPower = MonsterPower::DIRTY;
    monster._tempPower = MonsterPower::NONE;
    monster._monsterBlock = PowerStrikePower::RED;
    monster._powerBlocksNum = 2;
    monster._monsterBlockMax = 3.0f;
    monster._rangedAttackPoint = 0.0f;

    for (const int cycle : {1, 2}) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        monster._monsterBlockCurrent = 3.0f;
        // Turn A: the full gauge aims; the next still frame picks two red targets.
        monsterTurn(mgs, *scenario);
        ASSERT_EQ(mgs.targetBlocks.size(), 2u);
        EXPECT_EQ(monster._monsterBlockCurrent, 0.0f);
        const std::vector<engine::ComponentRef<BoardTile>> targets = mgs.targetBlocks;
        std::vector<int> blinks;
        for (int turn = 0; turn < 6 && targets[0]->_closedType != ClosedBlock::DIRTY; ++turn) {
            blinks.push_back(blinkOf(targets[0]));
            monsterTurn(mgs, *scenario);
        }
        // After a use the count starts from -1: the second cycle shows "1" once more.
        const std::vector<int> expected =
            cycle == 1 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 1, 2, 3, 4};
        EXPECT_EQ(blinks, expected);
        for (const auto& target : targets) {
            EXPECT_EQ(target->_closedType, ClosedBlock::DIRTY);
            EXPECT_EQ(blinkOf(target), 0);
        }
        EXPECT_TRUE(mgs.targetBlocks.empty());
        EXPECT_FALSE(mgs.monsterTargets);
        EXPECT_FALSE(mgs.monsterAttacks);
        paint(mgs, {"RRGRR"});
    }

    // Targets the player destroys are dropped at the next turn; with none left the cycle ends.
    monster._monsterBlockCurrent = 3.0f;
    monsterTurn(mgs, *scenario);
    ASSERT_EQ(mgs.targetBlocks.size(), 2u);
    for (const auto& target : mgs.targetBlocks) {
        target->isDestroying = true;
    }
    monsterTurn(mgs, *scenario);
    EXPECT_TRUE(mgs.targetBlocks.empty());
    EXPECT_FALSE(mgs.monsterTargets);
    EXPECT_FALSE(mgs.monsterAttacks);
    EXPECT_EQ(mgs.monsterAttackIncr, 0);
}

}  // namespace

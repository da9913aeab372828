// The monster's power against the board on the real battle scene: targets picked among open tiles
// of its colour, none twice; a search without candidates ends the cycle; heal shares round to even
// and never pass the maximum; a fixed stone takes its target's cell at once.

#include <gtest/gtest.h>

#include <set>

#include "battle/Monster.hpp"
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

}  // namespace

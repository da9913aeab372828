// The run scan: which group a pass destroys, what it counts and which special it leaves; and a
// whole move from the battle's start.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "battle/Monster.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;
using Cell = std::pair<int, int>;

// The special a pass leaves behind: where it stands, what it is and the sprite name it must show.
struct Special {
    Cell cell;
    SpecialBlock kind;
    const char* sprite;  // nullptr: the template's own
};

// `count` includes the tile that turns into the special, while `emptied` leaves it out, so a case
// with a special has one more in `count` than in `emptied`. Row strings follow `paint`: an empty
// string or a '.' keeps the base colour.
struct ScanCase {
    const char* name;
    std::vector<std::string> rows;
    int count;
    std::vector<Cell> emptied;
    std::optional<Special> special;
};

// Prepares one pass on a painted board: the move under way, nothing filling.
void startPass(GameSystem_3Match& mgs) {
    mgs._gameState = GameState::GAME_BUSY;
    mgs._playerAction = PlayerActions::WAITING;
    // Cleared so that a true value after the pass can only come from the pass itself.
    mgs._isFilling = false;
    mgs.isSpecialActivated = false;
    // Starts the count at zero, so the number read afterwards belongs to this pass alone.
    mgs.blockAfterAttackNum = 0;
}

// The special takes the place of the run's second tile: a column over rows 1 to 4 leaves it in row
// 2. Direction picks the kind for four in a line, an L of 3 and 3 gives the cross, and five in a
// line gives the colour bomb even when another run crosses it. A shared corner or crossing tile
// counts once: 3 + 3 - 1 = 5 and 5 + 3 - 1 = 7.
TEST_F(BoardFixture, APassDestroysOneGroupAndLeavesItsSpecial) {
    const ScanCase cases[] = {
        {"row of 3", {"", "", "", "", "", "", "RRR"}, 3, {{0, 6}, {1, 6}, {2, 6}}, std::nullopt},
        {"column of 4",
         {"", ".....R", ".....R", ".....R", ".....R"},
         4,
         {{5, 1}, {5, 3}, {5, 4}},
         Special{{5, 2}, SpecialBlock::MATCHED_4_VER, "block_red_ver"}},
        {"row of 4",
         {"", "", ".RRRR"},
         4,
         {{1, 2}, {3, 2}, {4, 2}},
         Special{{2, 2}, SpecialBlock::MATCHED_4_HOR, "block_red_hor"}},
        {"row of 5",
         {"RRRRR"},
         5,
         {{0, 0}, {2, 0}, {3, 0}, {4, 0}},
         Special{{1, 0}, SpecialBlock::MATCHED_5, "block_match5"}},
        {"L of 3 and 3",
         {"", "", "", "", "R", "R", "RRR"},
         5,
         {{0, 4}, {0, 6}, {1, 6}, {2, 6}},
         Special{{0, 5}, SpecialBlock::MATCHED_CROSS, "block_red_cross"}},
        {"5 crossing 3",
         {"...R", "...R", "..RRR", "...R", "...R"},
         7,
         {{3, 0}, {3, 2}, {3, 3}, {3, 4}, {2, 2}, {4, 2}},
         Special{{3, 1}, SpecialBlock::MATCHED_5, "block_match5"}},
        // Only the first of two separate runs goes in one pass: rows are scanned from the top.
        {"two runs", {"RRR", "", "", "", "", "", "RRR"}, 3, {{0, 0}, {1, 0}, {2, 0}}, std::nullopt},
    };
    auto& mgs = playableBoard();
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs, c.rows);
        startPass(mgs);
        // Called directly rather than by running frames, so the checks below see the result of
        // exactly one pass, before anything falls or refills.
        mgs.updateThreeMatching();
        EXPECT_EQ(mgs.blockAfterAttackNum, c.count);
        EXPECT_TRUE(mgs._isFilling);
        // The action stays WAITING after a pass that found a run; a pass that finds none sets
        // MOVING, as `APassWithoutARunEndsTheMove` checks.
        EXPECT_EQ(mgs._playerAction, PlayerActions::WAITING);
        for (const auto& [x, y] : c.emptied) {
            EXPECT_EQ(mgs.blockAt(x, y), nullptr) << x << "," << y;
        }
        // Counts specials over the whole board, so one left in the wrong cell, or a second one,
        // fails the case too. The destroyed cells are holes by now, hence the null check.
        int specials = 0;
        for (int x = 0; x < mgs.columns(); ++x) {
            for (int y = 0; y < mgs.rows(); ++y) {
                const Block* tile = mgs.blockAt(x, y);
                specials += tile != nullptr && tile->_specialType != SpecialBlock::NONE ? 1 : 0;
            }
        }
        EXPECT_EQ(specials, c.special ? 1 : 0);
        if (c.special) {
            const Block* made = mgs.blockAt(c.special->cell.first, c.special->cell.second);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->_specialType, c.special->kind);
            // A colour bomb gives up its colour, while the other specials keep the red of their
            // run.
            EXPECT_EQ(made->_type,
                      c.special->kind == SpecialBlock::MATCHED_5 ? CommonBlock::NONE : CommonBlock::RED);
            EXPECT_EQ(made->_posInBoard, engine::Vec2(static_cast<float>(c.special->cell.first),
                                                      static_cast<float>(c.special->cell.second)));
            EXPECT_EQ(made->gameObject().getComponent<engine::Sprite>()->spriteName(), c.special->sprite);
        }
        // Let the destroyed tiles go and the holes fill before the next case.
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
}

TEST_F(BoardFixture, CoversAndBusyTilesShapeTheRuns) {
    auto& mgs = playableBoard();
    {
        SCOPED_TRACE("a chained tile matches, loses its chain and stays");
        paint(mgs, {"", "", "", "", "", "", "RRR"});
        // The pointer is kept to tell the same tile surviving apart from a new tile standing in
        // its cell.
        Block* chained = mgs.blockAt(1, 6);
        chained->_closedType = ClosedBlock::CHAINED;
        startPass(mgs);
        mgs.updateThreeMatching();
        EXPECT_EQ(mgs.blockAfterAttackNum, 3);
        EXPECT_EQ(mgs.blockAt(1, 6), chained);
        EXPECT_EQ(chained->_closedType, ClosedBlock::NONE);
        EXPECT_EQ(mgs.blockAt(0, 6), nullptr);
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
    {
        SCOPED_TRACE("slime ends a run, never joins it, and the run cleans it");
        paint(mgs, {"", "", "", "", "", "", "RRRR"});
        // Four reds lie in the row, but the slime on the fourth limits the run to columns 0 to 2,
        // so the count is 3. The slimed tile only touches the run: it loses its cover and keeps
        // its place.
        Block* slimed = mgs.blockAt(3, 6);
        slimed->_closedType = ClosedBlock::DIRTY;
        startPass(mgs);
        mgs.updateThreeMatching();
        EXPECT_EQ(mgs.blockAfterAttackNum, 3);
        EXPECT_EQ(mgs.blockAt(3, 6), slimed);
        EXPECT_EQ(slimed->_closedType, ClosedBlock::NONE);
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
    {
        SCOPED_TRACE("a busy tile drops the run before it");
        paint(mgs, {"", "", "", "", "", "", "RRRRR"});
        // The busy tile splits five reds into a single one at column 0 and a run over columns 2 to
        // 4. Only the latter is long enough to go.
        mgs.blockAt(1, 6)->isBusy = true;
        startPass(mgs);
        mgs.updateThreeMatching();
        EXPECT_EQ(mgs.blockAfterAttackNum, 3);
        EXPECT_NE(mgs.blockAt(0, 6), nullptr);
        EXPECT_NE(mgs.blockAt(1, 6), nullptr);
        EXPECT_EQ(mgs.blockAt(2, 6), nullptr);
        // The test raised this flag itself, so it lowers it before the board plays on.
        mgs.blockAt(1, 6)->isBusy = false;
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
    {
        SCOPED_TRACE("three colour bombs in a line are a run and all go off");
        paint(mgs);
        // Bombs have no colour, so this run is made of three NONE tiles. The board has 7 * 7 = 49
        // tiles, which leaves 46 besides the three bombs.
        for (int x = 0; x < 3; ++x) {
            mgs.blockAt(x, 6)->_type = CommonBlock::NONE;
            mgs.blockAt(x, 6)->_specialType = SpecialBlock::MATCHED_5;
        }
        startPass(mgs);
        mgs.updateThreeMatching();
        // The run of three, then the first bomb's wipe through its bomb neighbour: every other
        // tile of the board (the bombs fire in turn and are FIXED by then).
        EXPECT_EQ(mgs.blockAfterAttackNum, 3 + 46);
        EXPECT_TRUE(mgs.isSpecialActivated);
        // Unlike ordinary tiles of a run, the bombs are still on the board after the pass, marked
        // busy while they go off.
        for (int x = 0; x < 3; ++x) {
            ASSERT_NE(mgs.blockAt(x, 6), nullptr);
            EXPECT_TRUE(mgs.blockAt(x, 6)->isBusy);
        }
        // The whole board refills, one tile per 0.05 s.
        scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING; }, 1800, "the move ends");
    }
}

// The base pattern has no three equal colours in a line, so the pass finds nothing, asks for no
// refill and moves the action on to MOVING, which lets the move finish.
TEST_F(BoardFixture, APassWithoutARunEndsTheMove) {
    auto& mgs = playableBoard();
    paint(mgs);
    startPass(mgs);
    mgs.updateThreeMatching();
    EXPECT_EQ(mgs._playerAction, PlayerActions::MOVING);
    EXPECT_EQ(mgs.blockAfterAttackNum, 0);
    EXPECT_FALSE(mgs._isFilling);
}

// Each destroyed tile of the monster's colour adds 1 to the gauge, so three reds feed 3.0. While
// the monster is targeting or attacking, the same run adds nothing.
TEST_F(BoardFixture, TheMonstersColourFeedsItsGaugeUnlessItIsBusy) {
    struct Case {
        const char* name;
        bool targets;
        bool attacks;
        float fed;
    };
    const Case cases[] = {
        {"idle monster", false, false, 3.0f},
        {"targeting", true, false, 0.0f},
        {"attacking", false, true, 0.0f},
    };
    auto& mgs = playableBoard();
    ASSERT_TRUE(mgs.hasMonster());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs, {"", "", "", "", "", "", "RRR"});
        mgs._monster->_monsterBlock = PowerStrikePower::RED;
        mgs._monster->_monsterBlockCurrent = 0.0f;
        mgs.monsterTargets = c.targets;
        mgs.monsterAttacks = c.attacks;
        startPass(mgs);
        mgs.updateThreeMatching();
        EXPECT_FLOAT_EQ(mgs._monster->_monsterBlockCurrent, c.fed);
        // The case's settings are undone before the move plays on, so they affect only the one
        // pass checked above.
        mgs.monsterTargets = false;
        mgs.monsterAttacks = false;
        mgs._monster->_monsterBlock = PowerStrikePower::NONE;
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
}

// Each pass that destroys a run moves the index on by one, from 0 to 1 and from 6 to 7. From 7 or
// anything higher it goes back to 1, not to 0.
TEST_F(BoardFixture, ComboClipsCycleThroughSeven) {
    const std::pair<int, int> cases[] = {{0, 1}, {6, 7}, {7, 1}, {9, 1}};
    auto& mgs = playableBoard();
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        paint(mgs, {"", "", "", "", "", "", "RRR"});
        startPass(mgs);
        // Set right before the pass in each case, because the move that ended the previous case
        // may have changed the index.
        mgs.comboSoundIndex = before;
        mgs.updateThreeMatching();
        EXPECT_EQ(mgs.comboSoundIndex, after);
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
    }
}

TEST_F(BoardFixture, FromTheBattlesStartToAFinishedMove) {
    auto& mgs = playableBoard();
    // Dragging (2, 5) down makes the bottom row red, red, red.
    paint(mgs, {"", "", "", "", "", "..R", "RR"});
    // Turns to spare, so that the monster does not take its turn after this move.
    mgs._monster->_turn = 5;
    const int turnBefore = mgs._monster->_turn;
    // Keeps the highest count seen over the frames, since the counter may be back at zero when the
    // move is over.
    int counted = 0;
    // Latches the MOVING phase, so the wait ends at the GAME_PLAYING that follows the move.
    bool ended = false;
    drag(mgs, 2, 5, 2, 6);
    scenario->runUntil(
        [&] {
            counted = std::max(counted, mgs.blockAfterAttackNum);
            ended = ended || mgs._playerAction == PlayerActions::MOVING;
            return ended && mgs._gameState == GameState::GAME_PLAYING;
        },
        600, "the move is destroyed, refilled and finished");
    // The swap itself destroys three tiles. The bound is open upwards because falling and new
    // tiles can line up again.
    EXPECT_GE(counted, 3);
    EXPECT_EQ(mgs._monster->_turn, std::max(0, turnBefore - 1));
    EXPECT_FALSE(mgs._isFilling);
    // At rest the board must be full, and each tile's grid cell, `_posInBoard` and transform must
    // agree with nothing still moving.
    for (int x = 0; x < mgs.columns(); ++x) {
        for (int y = 0; y < mgs.rows(); ++y) {
            const Block* tile = mgs.blockAt(x, y);
            ASSERT_NE(tile, nullptr) << x << "," << y;
            EXPECT_EQ(tile->_posInBoard, engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
            EXPECT_EQ(tile->gameObject().transform().localPosition().xy(), mgs.tilePos(x, y));
            EXPECT_FALSE(tile->isAnimating());
        }
    }
}

// Sets off the flash on the tile's animator alone, without any run. After 0.7 s the tile is marked
// as being destroyed but still exists; 1.1 s later its object is gone.
TEST_F(BoardFixture, AFlashedTileIsHandedToTheControllerWhenItsClipEnds) {
    auto& mgs = playableBoard();
    // A component reference can be asked whether its tile still exists; a raw pointer would dangle
    // once the tile is destroyed.
    const engine::ComponentRef<Block> tile(mgs.blockAt(0, 0));
    tile->gameObject().getComponent<engine::AnimatorComponent>()->animator().setTrigger("flash");
    scenario->runSeconds(0.7f);
    ASSERT_TRUE(tile.valid());
    EXPECT_TRUE(tile->isDestroying);
    scenario->runSeconds(1.1f);
    EXPECT_FALSE(tile.valid());
}

}  // namespace

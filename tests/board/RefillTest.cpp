// The refill: open tiles fall past covered ones into the holes below them, the holes left at the
// top are queued lowest first, and the queue drops one new tile per 0.05 s.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "board/BoardRefill.hpp"
#include "engine/util/random.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;
using Cell = std::pair<int, int>;

// One gravity step: `holes` are emptied and `covers` laid on before it, `falls` and `queued` are
// what it must produce. Each hole ends up as one queued cell, so both lists have the same length.
struct GravityCase {
    const char* name;
    std::vector<Cell> holes;
    std::vector<std::pair<Cell, ClosedBlock>> covers;
    // Tile moves: from cell -> to cell.
    std::vector<std::pair<Cell, Cell>> falls;
    // The queue, in order.
    std::vector<Cell> queued;
};

// An open tile drops to the lowest hole below it, passing covered tiles, which keep their cells.
// In the chain case the tile of row 4 skips the chained row 5 and lands in row 6, then row 3 moves
// to row 4. Row 3 is then the hole to refill, although fixed tiles stand above it.
TEST_F(BoardFixture, GravityLetsOpenTilesFallAndQueuesTheTopHoles) {
    const GravityCase cases[] = {
        {"a hole in row 0 gets a new tile", {{3, 0}}, {}, {}, {{3, 0}}},
        {"an open tile falls past a chain; the top of the column gets a new tile",
         {{2, 6}},
         {{{2, 0}, ClosedBlock::FIXED},
          {{2, 1}, ClosedBlock::FIXED},
          {{2, 2}, ClosedBlock::FIXED},
          {{2, 5}, ClosedBlock::CHAINED}},
         {{{2, 4}, {2, 6}}, {{2, 3}, {2, 4}}},
         {{2, 3}}},
        {"three holes at the top are queued lowest first",
         {{4, 0}, {4, 1}, {4, 2}},
         {},
         {},
         {{4, 2}, {4, 1}, {4, 0}}},
        {"slimed and chained tiles never fall; the tiles above them do",
         {{1, 6}, {1, 5}},
         {{{1, 4}, ClosedBlock::DIRTY}, {{1, 3}, ClosedBlock::CHAINED}},
         {{{1, 2}, {1, 6}}, {{1, 1}, {1, 5}}, {{1, 0}, {1, 2}}},
         {{1, 1}, {1, 0}}},
        {"holes in two columns: left column first",
         {{5, 3}, {0, 6}},
         {},
         {{{0, 5}, {0, 6}},
          {{0, 4}, {0, 5}},
          {{0, 3}, {0, 4}},
          {{0, 2}, {0, 3}},
          {{0, 1}, {0, 2}},
          {{0, 0}, {0, 1}},
          {{5, 2}, {5, 3}},
          {{5, 1}, {5, 2}},
          {{5, 0}, {5, 1}}},
         {{0, 0}, {5, 0}}},
    };
    auto& mgs = playableBoard();
    for (const GravityCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        for (const auto& [cell, cover] : c.covers) {
            mgs.blockAt(cell.first, cell.second)->_closedType = cover;
        }
        // Taken before the holes are made, so it still holds pointers to tiles that are then
        // destroyed. Those entries are replaced by null in `expected`, and no case lists a hole as
        // the start of a fall, so they are not dereferenced.
        std::map<Cell, Block*> before;
        for (int x = 0; x < mgs.columns(); ++x) {
            for (int y = 0; y < mgs.rows(); ++y) {
                before[{x, y}] = mgs.blockAt(x, y);
            }
        }
        empty(mgs, c.holes);
        busyBoard(mgs);
        // `busyBoard` clears this flag, so it has to be set afterwards.
        mgs._isFilling = true;
        mgs.updateEmptyFill();
        EXPECT_TRUE(mgs._isPushing);
        std::map<Cell, Block*> expected = before;
        for (const Cell& hole : c.holes) {
            expected[hole] = nullptr;
        }
        // The falls of a column must be listed lowest first. With 4 -> 6 and then 3 -> 4, row 4 is
        // emptied and then filled again; the other way round, the last step would clear the tile
        // that had just arrived.
        for (const auto& [from, to] : c.falls) {
            expected[to] = before[from];
            expected[from] = nullptr;
        }
        for (const Cell& cell : c.queued) {
            expected[cell] = nullptr;
        }
        for (const auto& [cell, tile] : expected) {
            EXPECT_EQ(mgs.blockAt(cell.first, cell.second), tile) << cell.first << "," << cell.second;
            if (tile != nullptr) {
                EXPECT_EQ(tile->_posInBoard,
                          engine::Vec2(static_cast<float>(cell.first), static_cast<float>(cell.second)));
            }
        }
        // The grid already holds the tiles in their new cells while their objects are still on the
        // way down.
        for (const auto& [from, to] : c.falls) {
            EXPECT_TRUE(before[from]->isAnimating());
        }
        ASSERT_EQ(mgs.blocksQueue.size(), c.queued.size());
        for (std::size_t i = 0; i < c.queued.size(); ++i) {
            EXPECT_EQ(static_cast<int>(mgs.blocksQueue[i].x), c.queued[i].first) << i;
            EXPECT_EQ(static_cast<int>(mgs.blocksQueue[i].y), c.queued[i].second) << i;
            // The queued colour is a number from 0 up to, but not including, 5.
            EXPECT_GE(mgs.blocksQueue[i].index, 0.0f);
            EXPECT_LT(mgs.blocksQueue[i].index, 5.0f);
        }
        // The gravity step runs once per refill: a second call while pushing changes nothing.
        mgs.updateEmptyFill();
        EXPECT_EQ(mgs.blocksQueue.size(), c.queued.size());
        // Covered tiles did not move, so each cover is still found in the cell where the case put
        // it.
        for (const auto& [cell, cover] : c.covers) {
            mgs.blockAt(cell.first, cell.second)->_closedType = ClosedBlock::NONE;
        }
        runUntilState(mgs, GameState::GAME_PLAYING, "the refill lands and the move ends");
    }
}

// Each case holds gravity back by one condition only. The open tile above the hole at (3, 6) would
// fall if the step ran, so the hole staying empty and the queue staying empty show that it did
// not.
TEST_F(BoardFixture, GravityWaitsForTheSpecialPhaseAndABusyBoard) {
    struct Case {
        const char* name;
        bool specialPhase;
        bool pushing;
        GameState state;
    };
    const Case cases[] = {
        {"special phase", true, false, GameState::GAME_BUSY},
        {"already pushing", false, true, GameState::GAME_BUSY},
        {"monster's turn", false, false, GameState::GAME_MONSTER_ANIMATING},
    };
    auto& mgs = playableBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        empty(mgs, {{3, 6}});
        busyBoard(mgs);
        mgs._isFilling = true;
        // The case's conditions go on after `busyBoard`, which would reset all three of them.
        mgs.isSpecialActivated = c.specialPhase;
        mgs._isPushing = c.pushing;
        mgs._gameState = c.state;
        mgs.updateEmptyFill();
        EXPECT_TRUE(mgs.blocksQueue.empty());
        EXPECT_NE(mgs.blockAt(3, 5), nullptr);
        EXPECT_EQ(mgs.blockAt(3, 6), nullptr);
        // With the condition lifted the same hole fills, which shows that nothing else was holding
        // it back.
        busyBoard(mgs);
        mgs._isFilling = true;
        runUntilState(mgs, GameState::GAME_PLAYING, "the hole is filled");
    }
}

// All ten holes lie at the top of their columns, so no old tile falls into them and a filled cell
// means that a new tile has entered. Columns go left to right and lowest hole first, so the queue
// runs (0, 1), (0, 0), (1, 1) and so on to (6, 0).
TEST_F(BoardFixture, TenNewTilesEnterOneEveryTwentiethOfASecondAndLandHalfASecondLater) {
    auto& mgs = playableBoard();
    paint(mgs);
    std::vector<Cell> holes;
    for (int x = 0; x < 7; ++x) {
        holes.push_back({x, 0});
    }
    holes.insert(holes.end(), {{0, 1}, {1, 1}, {2, 1}});
    empty(mgs, holes);
    busyBoard(mgs);
    mgs._isFilling = true;
    const double start = scenario->clock().timeExact();
    // A negative time means that the event has not been seen yet.
    double lastEntered = -1.0;
    double lastLanded = -1.0;
    engine::ComponentRef<Block> last;
    int perFrameMax = 0;
    int previous = 0;
    std::size_t queued = 0;
    scenario->runUntil(
        [&] {
            const double now = scenario->clock().timeExact();
            // Keeps the first size that is not zero, because the queue shrinks as tiles enter.
            if (queued == 0) {
                queued = mgs.blocksQueue.size();
            }
            int inGrid = 0;
            for (const Cell& cell : holes) {
                inGrid += mgs.blockAt(cell.first, cell.second) != nullptr ? 1 : 0;
            }
            // The largest number of tiles to enter within one frame; 1 means that the drops are
            // spread out and do not come in bursts.
            perFrameMax = std::max(perFrameMax, inGrid - previous);
            previous = inGrid;
            if (inGrid == 10 && lastEntered < 0.0) {
                lastEntered = now;
                // The last entry of the queue: the rightmost column's only hole.
                last = mgs.blockAt(6, 0);
            }
            if (lastEntered >= 0.0 && last && !last->isAnimating() && lastLanded < 0.0) {
                lastLanded = now;
            }
            return lastLanded >= 0.0;
        },
        600, "ten new tiles enter and land");
    EXPECT_EQ(queued, 10u);
    EXPECT_EQ(perFrameMax, 1);
    const float frame = scenario->stepSeconds();
    // The gravity frame already counts towards the first drop.
    EXPECT_GE(lastEntered - start, 0.5 - frame - 1e-4);
    // Both times are sampled once per frame, so their difference may be off by one frame either
    // way. The entry check above rests on 10 * 0.05 = 0.5 s, less one frame.
    EXPECT_NEAR(lastLanded - lastEntered, 0.5, frame + 1e-4);
    EXPECT_FALSE(mgs._isPushing);
}

// Colours and cosmetic effects draw from separate random streams, so 37 extra effect draws must
// not shift the colours that the same seed gives.
TEST_F(BoardFixture, TheNewColoursFollowTheSeedWhateverTheEffectsDraw) {
    auto& mgs = playableBoard();
    // The colours queued for a whole empty top row, after `effectDraws` cosmetic draws.
    const auto queuedColours = [&](int effectDraws) {
        // Seeding comes first in each call, so both calls start from the same state whatever the
        // battle has drawn before.
        engine::RandomStreams::setSeed(11);
        for (int i = 0; i < effectDraws; ++i) {
            engine::RandomStreams::stream(GameSystem_3Match::kEffectsStream).range(0, 400);
        }
        paint(mgs);
        std::vector<Cell> holes;
        for (int x = 0; x < mgs.columns(); ++x) {
            holes.push_back({x, 0});
        }
        empty(mgs, holes);
        busyBoard(mgs);
        mgs._isFilling = true;
        mgs.updateEmptyFill();
        // Copied before `settle`, which empties the queue.
        std::vector<float> colours;
        for (const auto& entry : mgs.blocksQueue) {
            colours.push_back(entry.index);
        }
        // The next call paints the board again, and `paint` requires a tile in each cell.
        settle(mgs);
        return colours;
    };
    const std::vector<float> quiet = queuedColours(0);
    // Makes sure that the comparison below is not between two empty lists.
    EXPECT_EQ(quiet.size(), 7u);
    EXPECT_EQ(queuedColours(37), quiet);
}

}  // namespace

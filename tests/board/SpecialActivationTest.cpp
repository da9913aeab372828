// Fired special tiles: line blasts, colour wipes through the first open neighbour, chains of
// specials and the end of the special phase, score and achievement steps.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "achievements/AchievementProgress.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;
using Cell = std::pair<int, int>;
using Achievement = GPGSIds::Achievement;

// Fires special tiles on a board and checks what a blast takes, when it takes it and what it pays.
// The table tests reuse one board for all their cases: a case paints it, places covers, specials
// and holes, fires, steps simulated time and calls settle before the next case paints. Score and
// stored counters carry over between cases, so they are compared with baselines read just before
// firing. Tiles that may be destroyed during a wait are followed through component references.
struct LineCase {
    const char* name;
    Cell at;
    SpecialBlock kind;
    std::vector<std::pair<Cell, ClosedBlock>> covers;
    std::vector<Cell> holes;
    int count;
    std::vector<Cell> emptied;
    // Covered tiles that lose their cover and stay.
    std::vector<Cell> stripped;
};

// The counts are the line's cells less the fired special, holes and FIXED tiles. The bottom row
// gives 7 - 1 - 1 - 1 = 4, where the DIRTY and CHAINED tiles count although they stay; the first
// column gives 7 - 2 = 5, and the corner cross 6 + 6 = 12.
TEST_F(BoardFixture, ALineSpecialBlastsItsWholeLineHalfASecondAfterFiring) {
    const LineCase cases[] = {
        {"row special on the bottom row",
         {3, 6},
         SpecialBlock::MATCHED_4_HOR,
         {{{0, 6}, ClosedBlock::FIXED}, {{1, 6}, ClosedBlock::DIRTY}, {{5, 6}, ClosedBlock::CHAINED}},
         {{6, 6}},
         4,
         {{2, 6}, {4, 6}},
         {{1, 6}, {5, 6}}},
        {"column special on the first column",
         {0, 2},
         SpecialBlock::MATCHED_4_VER,
         {{{0, 0}, ClosedBlock::FIXED}, {{0, 1}, ClosedBlock::DIRTY}, {{0, 3}, ClosedBlock::DIRTY}},
         {},
         5,
         {{0, 4}, {0, 5}, {0, 6}},
         {{0, 1}, {0, 3}}},
        {"cross in the top right corner",
         {6, 0},
         SpecialBlock::MATCHED_CROSS,
         {},
         {},
         12,
         {{0, 0}, {5, 0}, {6, 1}, {6, 6}},
         {}},
    };
    auto& mgs = playableBoard();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        for (const auto& [cell, cover] : c.covers) {
            mgs.blockAt(cell.first, cell.second)->_closedType = cover;
        }
        Block& special = makeSpecial(mgs, c.at.first, c.at.second, c.kind);
        // A case with a FIXED cover must list it first, since only covers[0] is remembered.
        // Without covers the reference is empty, and the loop that reads it does not run.
        const engine::ComponentRef<Block> fixedTile(
            c.covers.empty() ? nullptr : mgs.blockAt(c.covers[0].first.first, c.covers[0].first.second));
        empty(mgs, c.holes);
        busyBoard(mgs);
        const int score = mgs.missionRecord;
        const int arrows = stored("ACHIEVEMENT_ARROW_DESTROYER");
        fire(mgs, c.at.first, c.at.second);
        // The first step: fired at once, nothing destroyed yet.
        EXPECT_EQ(mgs.missionRecord, score + 500);
        EXPECT_EQ(stored("ACHIEVEMENT_ARROW_DESTROYER"), arrows + 1);
        EXPECT_TRUE(mgs.isSpecialActivated);
        EXPECT_TRUE(special.isBusy);
        EXPECT_EQ(special._closedType, ClosedBlock::FIXED);
        EXPECT_EQ(mgs.blockAfterAttackNum, 0);
        // The readings at 0.45 s and 0.45 + 0.1 = 0.55 s bracket the half second: an early blast
        // fails the first, a late one the second.
        scenario->runSeconds(0.45f);
        EXPECT_EQ(mgs.blockAfterAttackNum, 0);
        scenario->runSeconds(0.1f);
        EXPECT_EQ(mgs.blockAfterAttackNum, c.count);
        // For the cross these are samples; the count vouches for the other eight cells.
        for (const Cell& cell : c.emptied) {
            EXPECT_EQ(mgs.blockAt(cell.first, cell.second), nullptr) << cell.first << "," << cell.second;
        }
        for (const Cell& cell : c.stripped) {
            const Block* tile = mgs.blockAt(cell.first, cell.second);
            ASSERT_NE(tile, nullptr) << cell.first << "," << cell.second;
            EXPECT_EQ(tile->_closedType, ClosedBlock::NONE);
        }
        for (const auto& [cell, cover] : c.covers) {
            if (cover == ClosedBlock::FIXED) {
                EXPECT_EQ(mgs.blockAt(cell.first, cell.second), fixedTile.get());
                EXPECT_EQ(fixedTile->_closedType, ClosedBlock::FIXED);
            }
        }
        // The blast does not take its own source, and the phase stays open while that tile is
        // still on the board.
        EXPECT_EQ(mgs.blockAt(c.at.first, c.at.second), &special);
        EXPECT_TRUE(mgs.isSpecialActivated);
        // The blast leaves this cover on, so it is taken off by hand before the board settles.
        if (fixedTile) {
            fixedTile->_closedType = ClosedBlock::NONE;
        }
        settle(mgs);
    }
}

// The row's blast reaches the column special at half a second, and the column's own blast follows
// half a second later. The phase has to stay open across both.
TEST_F(BoardFixture, ASpecialInABlastFiresInTurnAndEndsThePhase) {
    auto& mgs = playableBoard();
    paint(mgs);
    Block& row = makeSpecial(mgs, 1, 6, SpecialBlock::MATCHED_4_HOR);
    Block& column = makeSpecial(mgs, 4, 6, SpecialBlock::MATCHED_4_VER, CommonBlock::GREEN);
    // Both specials are destroyed before the test ends, so the waits below need references that
    // can report a tile as gone.
    const engine::ComponentRef<Block> rowRef(&row);
    const engine::ComponentRef<Block> columnRef(&column);
    busyBoard(mgs);
    const int score = mgs.missionRecord;
    const int arrows = stored("ACHIEVEMENT_ARROW_DESTROYER");
    fire(mgs, 1, 6);
    scenario->runSeconds(0.55f);
    // The row's blast reached the column special: it fired with its own score and step.
    EXPECT_TRUE(column.isBusy);
    EXPECT_EQ(column._closedType, ClosedBlock::FIXED);
    // The deny mark decides whose removal closes the phase: the row special, which set off
    // another, carries it, and the column special, last in the chain, does not.
    EXPECT_TRUE(row.denySpecialActivation);
    EXPECT_FALSE(column.denySpecialActivation);
    EXPECT_EQ(mgs.missionRecord, score + 1000);
    EXPECT_EQ(stored("ACHIEVEMENT_ARROW_DESTROYER"), arrows + 2);
    // Seven cells less the row special; the column special counts as hit although it stays to
    // fire.
    EXPECT_EQ(mgs.blockAfterAttackNum, 6);
    // 0.55 + 0.5 = 1.05 s is just past the second blast, which adds (4, 0) to (4, 5).
    scenario->runSeconds(0.5f);
    EXPECT_EQ(mgs.blockAfterAttackNum, 6 + 6);
    // The row special leaves first; with its deny mark the phase goes on.
    scenario->runUntil([&] { return !rowRef || rowRef->isDestroying; }, 120, "the row special leaves");
    EXPECT_EQ(mgs.blockAt(1, 6), nullptr);
    EXPECT_TRUE(mgs.isSpecialActivated);
    scenario->runUntil([&] { return !columnRef || columnRef->isDestroying; }, 120,
                       "the column special leaves");
    EXPECT_FALSE(mgs.isSpecialActivated);
    EXPECT_TRUE(mgs._isFilling);
    settle(mgs);
}

struct BombCase {
    const char* name;
    // Rows painted over the base board; the bomb is at (3, 3).
    std::vector<std::string> rows;
    std::vector<std::pair<Cell, ClosedBlock>> covers;
    std::vector<std::pair<Cell, SpecialBlock>> specials;
    // A deny mark left on the bomb by an earlier phase.
    bool staleDeny;
    // Read right after firing: a plain neighbour's colour goes without delay, while next to a line
    // special nothing has gone yet.
    int countAtOnce;
    // Read 0.55 s after firing. Next to the row special, the row gives 7 less that special and the
    // bomb, and the colour list adds (0, 0) and (5, 3), so a tile in both lists counts twice: 5 +
    // 2 = 7.
    int countAfterWait;
    std::vector<Cell> emptied;
    // Cells that must hold the very tile they held before firing, so a new tile in the cell would
    // fail.
    std::vector<Cell> kept;
};

// A neighbour is open when it has no cover. Left wins over right, and above over below once both
// sides are covered. Beside another bomb the whole board is hit: 49 cells less the two bombs is
// 47, with the slimed tile counted though it stays.
TEST_F(BoardFixture, AColourBombWipesTheColourOfItsFirstOpenNeighbour) {
    // The four neighbours of (3, 3) under a mix of covers, none of which may pass as open. The
    // bomb then wipes nothing but still scores and leaves.
    const std::vector<std::pair<Cell, ClosedBlock>> allCovered = {{{2, 3}, ClosedBlock::DIRTY},
                                                                  {{4, 3}, ClosedBlock::CHAINED},
                                                                  {{3, 2}, ClosedBlock::FIXED},
                                                                  {{3, 4}, ClosedBlock::DIRTY}};
    const BombCase cases[] = {
        {"no open neighbour", {}, allCovered, {}, false, 0, 0, {}, {{2, 3}, {4, 3}, {3, 4}}},
        {"no open neighbour, deny mark from an earlier phase", {}, allCovered, {}, true, 0, 0, {}, {}},
        {"left before right", {"R", "", "", "..RxG"}, {}, {}, false, 2, 2, {{0, 0}, {2, 3}}, {{4, 3}}},
        {"above before below when both sides are covered",
         {"", "", "...R", "..GxG", "...G", "", "R"},
         {{{2, 3}, ClosedBlock::DIRTY}, {{4, 3}, ClosedBlock::DIRTY}},
         {},
         true,
         2,
         2,
         {{3, 2}, {0, 6}},
         {{3, 4}}},
        // Every tile that is neither FIXED nor a bomb; the neighbouring bomb stays, a slimed tile
        // only loses its slime.
        {"next to a bomb",
         {},
         {{{2, 3}, ClosedBlock::DIRTY}},
         {{{4, 3}, SpecialBlock::MATCHED_5}},
         false,
         47,
         47,
         {{0, 0}, {6, 6}},
         {{4, 3}, {2, 3}}},
        // The row of the line special, then its colour from before the wait: (5, 3) twice.
        {"next to a row special",
         {"R", "", "", "..RxxR"},
         {},
         {{{2, 3}, SpecialBlock::MATCHED_4_HOR}},
         false,
         0,
         5 + 2,
         {{0, 0}, {5, 3}, {0, 3}, {6, 3}},
         {{2, 3}}},
        {"next to a row special, a slimed tile in both lists",
         {"R", "", "", "..RxxR"},
         {{{5, 3}, ClosedBlock::DIRTY}},
         {{{2, 3}, SpecialBlock::MATCHED_4_HOR}},
         false,
         0,
         5 + 2,
         {{0, 0}, {5, 3}},
         {{2, 3}}},
    };
    auto& mgs = playableBoard();
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 'x' marks cells that keep the base colour next to the bomb but differ from red.
        std::vector<std::string> rows = c.rows;
        // The case table is const, so letters are changed in a copy: "..RxxR" becomes "..RPPR".
        for (std::string& row : rows) {
            for (char& letter : row) {
                letter = letter == 'x' ? 'P' : letter;
            }
        }
        paint(mgs, rows);
        for (const auto& [cell, cover] : c.covers) {
            mgs.blockAt(cell.first, cell.second)->_closedType = cover;
        }
        for (const auto& [cell, kind] : c.specials) {
            // The special keeps the colour painted in its cell, so the row special in "..RxxR"
            // still gives the bomb red to wipe.
            makeSpecial(mgs, cell.first, cell.second, kind, mgs.blockAt(cell.first, cell.second)->_type);
        }
        Block& bomb = makeSpecial(mgs, 3, 3, SpecialBlock::MATCHED_5);
        // A stale mark must not hold this phase open: the check after the bomb leaves expects it
        // closed for either value.
        bomb.denySpecialActivation = c.staleDeny;
        const engine::ComponentRef<Block> bombRef(&bomb);
        std::vector<engine::ComponentRef<Block>> kept;
        for (const Cell& cell : c.kept) {
            // Filled in the order of c.kept, because the check below pairs the two lists by index.
            kept.emplace_back(mgs.blockAt(cell.first, cell.second));
        }
        busyBoard(mgs);
        const int score = mgs.missionRecord;
        const int bulls = stored("ACHIEVEMENT_BULLS_EYE");
        fire(mgs, 3, 3);
        EXPECT_EQ(mgs.missionRecord, score + 500);
        EXPECT_EQ(stored("ACHIEVEMENT_BULLS_EYE"), bulls + 1);
        EXPECT_EQ(mgs.blockAfterAttackNum, c.countAtOnce);
        scenario->runSeconds(0.55f);
        EXPECT_EQ(mgs.blockAfterAttackNum, c.countAfterWait);
        for (const Cell& cell : c.emptied) {
            EXPECT_EQ(mgs.blockAt(cell.first, cell.second), nullptr) << cell.first << "," << cell.second;
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(mgs.blockAt(c.kept[i].first, c.kept[i].second), kept[i].get()) << i;
        }
        // The bomb's own removal ends the phase.
        scenario->runUntil([&] { return !bombRef || bombRef->isDestroying; }, 120, "the bomb leaves");
        EXPECT_FALSE(mgs.isSpecialActivated);
        // Covers set by hand come off before the board settles. A cell may be empty by now, as (5,
        // 3) is once the row has stripped its slime and the colour wipe has removed it, hence the
        // null test.
        for (const auto& [cell, cover] : c.covers) {
            if (Block* tile = mgs.blockAt(cell.first, cell.second)) {
                tile->_closedType = ClosedBlock::NONE;
            }
        }
        settle(mgs);
    }
}

// Progress starts one short of the goal with the reward taken and the notice off, so the step 49 +
// 1 = 50 has to clear the first flag and raise the second.
TEST_F(BoardFixture, FiringTheFiftiethBombReopensTheRewardClaim) {
    const std::string key = AchievementProgress::ProgressKey(Achievement::ACHIEVEMENT_BULLS_EYE);
    EncryptedPlayerPrefs::SetInt(key, 49);
    EncryptedPlayerPrefs::SetInt(AchievementProgress::TakenKey(Achievement::ACHIEVEMENT_BULLS_EYE), 1);
    EncryptedPlayerPrefs::SetInt("achievement_new", 0);
    auto& mgs = playableBoard();
    paint(mgs);
    makeSpecial(mgs, 3, 3, SpecialBlock::MATCHED_5);
    busyBoard(mgs);
    fire(mgs, 3, 3);
    // No frame has run since firing, so the progress is written by the shot itself and not by the
    // bomb's later removal.
    EXPECT_EQ(stored(key), 50);
    EXPECT_EQ(stored(AchievementProgress::TakenKey(Achievement::ACHIEVEMENT_BULLS_EYE)), 0);
    EXPECT_EQ(stored("achievement_new"), 1);
    settle(mgs);
}

}  // namespace

// Swapping two specials, or a colour bomb with any tile, fires a combination read from the board
// as it stood before the exchange.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "achievements/AchievementProgress.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;
using Cell = std::pair<int, int>;

struct Placed {
    Cell cell;
    SpecialBlock kind;
};

struct ComboCase {
    const char* name;
    std::vector<Placed> specials;
    // Red plain tiles (every special is red).
    std::vector<Cell> reds;
    Cell from;
    Cell to;
    // Seconds after the drag at which the count is read.
    float wait;
    // Tiles counted by then; -1 leaves it unchecked.
    int count;
    std::vector<Cell> emptied;
    // Cells that still hold a tile then (the phase holds the refill).
    std::vector<Cell> kept;
    int score;
    int bullsEye;
    int arrows;
};

TEST_F(BoardFixture, SwappedSpecialsFireTheirCombination) {
    constexpr auto HOR = SpecialBlock::MATCHED_4_HOR;
    constexpr auto VER = SpecialBlock::MATCHED_4_VER;
    constexpr auto CROSS = SpecialBlock::MATCHED_CROSS;
    constexpr auto BOMB = SpecialBlock::MATCHED_5;
    const ComboCase cases[] = {
        // A cross through the target cell, where the dragged tile ends up.
        {"two row specials, dragged right",
         {{{2, 3}, HOR}, {{3, 3}, HOR}},
         {},
         {2, 3},
         {3, 3},
         0.5f,
         11,
         {{3, 0}, {3, 6}, {0, 3}, {6, 3}},
         {{2, 0}, {2, 6}},
         1000,
         0,
         2},
        {"column special dragged left onto a row special",
         {{{3, 3}, VER}, {{2, 3}, HOR}},
         {},
         {3, 3},
         {2, 3},
         0.5f,
         11,
         {{2, 0}, {2, 6}, {0, 3}},
         {{3, 0}, {3, 6}},
         1000,
         0,
         2},
        // Lines around the dragged tile's own cell, where the target ends up.
        {"cross dragged right onto a row special",
         {{{3, 3}, CROSS}, {{4, 3}, HOR}},
         {},
         {3, 3},
         {4, 3},
         0.5f,
         7 + 7 + 11,
         {{0, 2}, {6, 4}, {3, 0}, {3, 6}},
         {{4, 0}, {4, 6}},
         1000,
         0,
         2},
        {"row special dragged left onto a cross",
         {{{4, 3}, HOR}, {{3, 3}, CROSS}},
         {},
         {4, 3},
         {3, 3},
         0.5f,
         7 + 7 + 11,
         {{0, 2}, {6, 4}, {4, 0}, {4, 6}},
         {{3, 0}, {3, 6}},
         1000,
         0,
         2},
        {"cross on the top row dragged down onto a row special",
         {{{3, 0}, CROSS}, {{3, 1}, HOR}},
         {},
         {3, 0},
         {3, 1},
         0.5f,
         6 + 11,
         {{0, 1}, {6, 1}, {0, 0}, {3, 6}},
         {{0, 2}, {6, 2}},
         1000,
         0,
         2},
        {"cross in the first column dragged right onto a column special",
         {{{0, 3}, CROSS}, {{1, 3}, VER}},
         {},
         {0, 3},
         {1, 3},
         0.5f,
         6 + 11,
         {{1, 0}, {1, 6}, {0, 0}, {6, 3}},
         {{2, 0}, {2, 6}},
         1000,
         0,
         2},
        {"two crosses",
         {{{3, 3}, CROSS}, {{3, 4}, CROSS}},
         {},
         {3, 3},
         {3, 4},
         0.5f,
         7 + 6 + 7 + 7 + 11,
         {{0, 2}, {6, 4}, {2, 0}, {4, 6}, {3, 0}},
         {{1, 0}, {5, 6}},
         1000,
         0,
         2},
        // Every tile of the plain tile's colour, the plain tile included.
        {"colour bomb dragged onto a plain tile",
         {{{3, 3}, BOMB}},
         {{4, 3}, {0, 0}, {6, 6}},
         {3, 3},
         {4, 3},
         0.5f,
         3,
         {{3, 3}, {0, 0}, {6, 6}},
         {{5, 3}},
         1000,
         1,
         0},
        {"plain tile dragged onto a colour bomb",
         {{{3, 3}, BOMB}},
         {{4, 3}, {0, 0}, {6, 6}},
         {4, 3},
         {3, 3},
         0.5f,
         3,
         {{3, 3}, {0, 0}, {6, 6}},
         {{4, 3}, {5, 3}},
         1000,
         1,
         0},
        // The partner's row through its old cell, where the bomb now stands, does not hold the bomb.
        {"row special swapped up with a colour bomb",
         {{{3, 3}, BOMB}, {{3, 4}, HOR}},
         {{0, 0}},
         {3, 4},
         {3, 3},
         1.0f,
         6 + 1,
         {{0, 4}, {6, 4}, {0, 0}},
         {{3, 4}},
         1000,
         1,
         1},
        // Here it does: the bomb fires by itself as well (its own 500 and step).
        {"row special swapped sideways with a colour bomb",
         {{{3, 3}, BOMB}, {{2, 3}, HOR}},
         {{0, 0}},
         {2, 3},
         {3, 3},
         1.0f,
         -1,
         {{0, 3}, {6, 3}, {0, 0}},
         {},
         1500,
         2,
         1},
        // Every other tile but the colour bombs.
        {"two colour bombs",
         {{{3, 3}, BOMB}, {{4, 3}, BOMB}, {{0, 0}, BOMB}},
         {},
         {3, 3},
         {4, 3},
         0.5f,
         46,
         {{1, 0}, {6, 6}},
         {{0, 0}},
         1000,
         2,
         0},
    };
    auto& mgs = playableBoard();
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        for (const Cell& cell : c.reds) {
            mgs.blockAt(cell.first, cell.second)->_type = CommonBlock::RED;
        }
        for (const Placed& special : c.specials) {
            makeSpecial(mgs, special.cell.first, special.cell.second, special.kind);
        }
        mgs.blockAfterAttackNum = 0;
        const int score = mgs.missionRecord;
        const int bulls = stored("ACHIEVEMENT_BULLS_EYE");
        const int arrows = stored("ACHIEVEMENT_ARROW_DESTROYER");
        const int combos = stored("ACHIEVEMENT_COMBO_MASTER");
        drag(mgs, c.from.first, c.from.second, c.to.first, c.to.second);
        EXPECT_TRUE(mgs.isSpecialActivated);
        // Nothing is destroyed before the wait.
        EXPECT_EQ(mgs.blockAfterAttackNum, 0);
        scenario->runSeconds(c.wait);
        if (c.count >= 0) {
            EXPECT_EQ(mgs.blockAfterAttackNum, c.count);
        }
        for (const Cell& cell : c.emptied) {
            EXPECT_EQ(mgs.blockAt(cell.first, cell.second), nullptr) << cell.first << "," << cell.second;
        }
        for (const Cell& cell : c.kept) {
            EXPECT_NE(mgs.blockAt(cell.first, cell.second), nullptr) << cell.first << "," << cell.second;
        }
        EXPECT_EQ(mgs.missionRecord, score + c.score);
        EXPECT_EQ(stored("ACHIEVEMENT_BULLS_EYE"), bulls + c.bullsEye);
        EXPECT_EQ(stored("ACHIEVEMENT_ARROW_DESTROYER"), arrows + c.arrows);
        EXPECT_EQ(stored("ACHIEVEMENT_COMBO_MASTER"), combos + 1);
        settle(mgs);
    }
}

TEST_F(BoardFixture, ACombinationOfTwoLineSpecialsCrossesATierGoalByItsStepOfTwo) {
    const std::pair<int, int> cases[] = {{49, 51}, {48, 50}};
    const auto arrows = GPGSIds::Achievement::ACHIEVEMENT_ARROW_DESTROYER;
    auto& mgs = playableBoard();
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        EncryptedPlayerPrefs::SetInt(AchievementProgress::ProgressKey(arrows), before);
        EncryptedPlayerPrefs::SetInt(AchievementProgress::TakenKey(arrows), 1);
        const int pending = stored(AchievementProgress::TierIncrKey(arrows, 0));
        paint(mgs);
        makeSpecial(mgs, 2, 3, SpecialBlock::MATCHED_4_HOR);
        makeSpecial(mgs, 3, 3, SpecialBlock::MATCHED_4_VER);
        drag(mgs, 2, 3, 3, 3);
        scenario->runSeconds(0.5f);
        EXPECT_EQ(stored(AchievementProgress::ProgressKey(arrows)), after);
        EXPECT_EQ(stored(AchievementProgress::TakenKey(arrows)), 0);
        EXPECT_EQ(stored(AchievementProgress::TierIncrKey(arrows, 0)), pending + 2);
        settle(mgs);
    }
}

}  // namespace

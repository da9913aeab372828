// The bot player: which swap it prefers on a known board, and that it plays and leaves popups
// through touches alone.

#include <gtest/gtest.h>

#include "app/BattleBot.hpp"
#include "core/PopupsContainer.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using app::BattleBot;
using board_test::BoardFixture;

struct ChoiceCase {
    const char* name;
    // Strings run from y = 0 and the character index is x, so "..R" as the sixth string puts an R
    // at (2, 5).
    std::vector<std::string> rows;
    std::vector<std::pair<std::pair<int, int>, SpecialBlock>> specials;
    // Either direction of this swap is right.
    BattleBot::Swap expected;
};

// In the second case, swapping the R at (2, 1) into (2, 0) completes RRRR in row 0. In the third,
// swapping (2, 5) into (2, 6) completes RRR in row 6. The first case keeps that same run of three
// on offer, so the bot has a lesser move to turn down.
TEST_F(BoardFixture, TheBotPrefersCombinationsThenSpecialsThenLongerRuns) {
    const ChoiceCase cases[] = {
        // Two line specials side by side beat the run of three below them.
        {"a combination first",
         {"", "", "", "", "", "..R", "RR"},
         {{{3, 2}, SpecialBlock::MATCHED_4_HOR}, {{4, 2}, SpecialBlock::MATCHED_4_VER}},
         {3, 2, 4, 2}},
        // Four in a row (a new special) beats the plain run of three.
        {"a special before a run", {"RR.R", "..R", "", "", "", "..R", "RR"}, {}, {2, 1, 2, 0}},
        {"the only run", {"", "", "", "", "", "..R", "RR"}, {}, {2, 5, 2, 6}},
    };
    auto& mgs = playableBoard();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs, c.rows);
        for (const auto& [cell, kind] : c.specials) {
            makeSpecial(mgs, cell.first, cell.second, kind);
        }
        // The preferred swap has to win under several seeds, so a lucky random pick can't pass for
        // a preference.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            BattleBot bot(engine(), {.seed = seed});
            const auto chosen = bot.chooseSwap(mgs);
            ASSERT_TRUE(chosen.has_value());
            const BattleBot::Swap reversed{c.expected.tx, c.expected.ty, c.expected.x, c.expected.y};
            EXPECT_TRUE(*chosen == c.expected || *chosen == reversed)
                << "seed " << seed << ": " << chosen->x << "," << chosen->y << " -> " << chosen->tx << ","
                << chosen->ty;
        }
    }
}

TEST_F(BoardFixture, TheBotOnlySwapsOpenNeighbours) {
    auto& mgs = playableBoard();
    paint(mgs);
    for (int x = 0; x < mgs.columns(); ++x) {
        for (int y = 0; y < mgs.rows(); ++y) {
            mgs.blockAt(x, y)->_closedType = (x + y) % 2 == 0 ? ClosedBlock::DIRTY : ClosedBlock::NONE;
        }
    }
    // A checkerboard of slime: no two open tiles are neighbours.
    EXPECT_TRUE(BattleBot::legalSwaps(mgs).empty());
    // Cell (0, 0) has an even sum and was covered; its neighbours (1, 0) and (0, 1) have odd sums
    // and are open already, so uncovering it creates exactly two open pairs.
    mgs.blockAt(0, 0)->_closedType = ClosedBlock::NONE;
    const std::vector<BattleBot::Swap> swaps = BattleBot::legalSwaps(mgs);
    // The comparison is exact: each pair is listed once, from its lower cell, with the x neighbour
    // before the y neighbour.
    EXPECT_EQ(swaps, (std::vector<BattleBot::Swap>{{0, 0, 1, 0}, {0, 0, 0, 1}}));
    paint(mgs);
}

TEST_F(BoardFixture, TheBotPlaysMovesThroughTouches) {
    auto& mgs = playableBoard();
    BattleBot bot(engine(), {.seed = 7});
    int moves = 0;
    PlayerActions last = mgs._playerAction;
    scenario->runUntil(
        [&] {
            // A move counts on the frame the board comes back to WAITING from another action, so a
            // long wait adds nothing, and neither does a board that starts out WAITING.
            if (mgs._playerAction == PlayerActions::WAITING && last != PlayerActions::WAITING) {
                ++moves;
            }
            last = mgs._playerAction;
            return moves >= 3;
        },
        1800, "three moves by the bot");
    EXPECT_GE(bot.swapsMade(), 3);
}

TEST_F(BoardFixture, TheBotClosesTheTutorialByItsButton) {
    auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(1));
    scenario->runUntil(
        [&] {
            return PopupsContainer::Current(scenario->world()) == PopupsContainer::PopupType::TUTORIAL_POPUP;
        },
        900, "the tutorial opens over the first mission");
    // The bot is created only once the tutorial is showing, so the popup is certain to be in its
    // way before its first swap.
    BattleBot bot(engine(), {.seed = 3});
    scenario->runUntil([&] { return bot.swapsMade() > 0; }, 1800,
                       "the bot pages through the tutorial, closes it and moves");
    EXPECT_EQ(PopupsContainer::Current(scenario->world()), PopupsContainer::PopupType::NONE);
    EXPECT_GE(bot.tapsMade(), 1);
    EXPECT_NE(mgs._gameState, GameState::GAME_ENTRY);
}

}  // namespace

// The board's layout on its widget and the swipe that starts a move.

#include <gtest/gtest.h>

#include "battle/Monster.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;

// One layout to check: a square grid of `cells` by `cells` on a square widget of `boardSize`
// units. `expected` is the cell centre in the panel's own space, with the origin in the middle of
// the board and y pointing up, while row numbers grow downwards.
struct LayoutCase {
    const char* name;
    int cells;
    int boardSize;
    float padding;
    float margin;
    int x, y;
    engine::Vec2 expected;
};

// The cell size follows from the widget: (576 - 2 * 8) / 7 = 80 units, so column 0 is centred at
// -280 + 40 = -240 and row 1 at 240 - 80 = 160. In the margin case column 2 gains 2 * 4 units and
// row 3 gains 3 * 4, which gives (-112, 52). A cell outside the grid gives (0, 0), the same point
// as the centre cell of a 7 x 7 board.
TEST_F(BoardFixture, CellCentresFollowTheBoardWidget) {
    const LayoutCase cases[] = {
        // The scene's own 7 x 7 board: 560 units of cells inside an 8-unit rim.
        {"scene top left", 7, 576, 8.0f, 0.0f, 0, 0, {-240.0f, 240.0f}},
        {"scene centre", 7, 576, 8.0f, 0.0f, 3, 3, {0.0f, 0.0f}},
        {"scene bottom right", 7, 576, 8.0f, 0.0f, 6, 6, {240.0f, -240.0f}},
        {"scene row below the top", 7, 576, 8.0f, 0.0f, 2, 1, {-80.0f, 160.0f}},
        {"8 x 8 top left", 8, 640, 0.0f, 0.0f, 0, 0, {-280.0f, 280.0f}},
        {"8 x 8 bottom right", 8, 640, 0.0f, 0.0f, 7, 7, {280.0f, -280.0f}},
        // The vertical margin is added upwards while rows grow downwards.
        {"margins", 8, 640, 0.0f, 4.0f, 2, 3, {-280.0f + 160.0f + 8.0f, 280.0f - 240.0f + 12.0f}},
        {"column past the grid", 7, 576, 8.0f, 0.0f, 7, 0, {0.0f, 0.0f}},
        {"row above the grid", 7, 576, 8.0f, 0.0f, 2, -1, {0.0f, 0.0f}},
    };
    auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(1));
    auto* board = ui()._board->getComponent<engine::Sprite>();
    ASSERT_NE(board, nullptr);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These settings no longer fit the tiles the scene laid out. That does not matter here,
        // because no frame runs inside the loop and only `tilePos` reads them.
        mgs._tilesNum = {static_cast<float>(c.cells), static_cast<float>(c.cells)};
        board->setSize(c.boardSize, c.boardSize);
        mgs._boardPadding = {c.padding, c.padding};
        mgs._tilesMargin = {c.margin, c.margin};
        const engine::Vec2 at = mgs.tilePos(c.x, c.y);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }
}

// Ties three records of a tile's place together: its slot in the grid, its own `_posInBoard` and
// its transform. The swap and refill tests compare the same three after a move.
TEST_F(BoardFixture, PresetTilesStandOnTheirCells) {
    auto& mgs = playableBoard();
    for (int x = 0; x < mgs.columns(); ++x) {
        for (int y = 0; y < mgs.rows(); ++y) {
            Block* tile = mgs.blockAt(x, y);
            ASSERT_NE(tile, nullptr) << x << "," << y;
            EXPECT_EQ(tile->_posInBoard, engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
            EXPECT_EQ(tile->gameObject().transform().localPosition().xy(), mgs.tilePos(x, y));
        }
    }
}

// While a tile moves, its fill grows linearly from 0 at y = 191 to 1 at y = 104.5, clamped at both
// ends: at 147.75 it is (191 - 147.75) / 86.5 = 0.5. A tile at rest is shown whole at any height,
// as the last case shows at y = 300.
TEST_F(BoardFixture, AFallingTileShowsFromBelowTheBoardsTop) {
    struct Case {
        float y;
        bool moving;
        float fillBefore;
        float fillAfter;
    };
    const Case cases[] = {
        {500.0f, true, 0.0f, 0.0f}, {191.0f, true, 0.0f, 0.0f}, {147.75f, true, 0.0f, 0.5f},
        {104.5f, true, 0.0f, 1.0f}, {20.0f, true, 0.0f, 1.0f},  {300.0f, false, 0.25f, 1.0f},
    };
    auto& mgs = playableBoard();
    Block* tile = mgs.blockAt(0, 0);
    auto* sprite = tile->gameObject().getComponent<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        tile->gameObject().transform().setLocalPosition({0.0f, c.y, 0.0f});
        tile->SetAnimating(c.moving);
        // The resting case starts from 0.25, so a final 1 proves that the frame wrote the fill and
        // did not just leave it alone.
        sprite->setFillAmount(c.fillBefore);
        scenario->runFrames(1);
        EXPECT_FLOAT_EQ(sprite->fillAmount(), c.fillAfter);
    }
    tile->SetAnimating(false);
}

// One swipe from cell (3, 3). `offset` is in panel units with y up, so a swipe down has a negative
// y but ends in the higher row `ty` = 4.
struct SwipeCase {
    const char* name;
    engine::Vec2 offset;  // where the finger goes, from the dragged tile's centre
    int tx, ty;
};

// None of these swaps lines up three equal colours on the painted base, so both tiles outlive the
// move and their pointers can still be read after it ends. A new case, or a new base pattern, has
// to keep that true.
TEST_F(BoardFixture, ASwipeInEachDirectionSwapsAndSpendsATurn) {
    const SwipeCase cases[] = {
        {"right", {80.0f, 0.0f}, 4, 3},
        {"left", {-80.0f, 0.0f}, 2, 3},
        {"down", {0.0f, -80.0f}, 3, 4},
        {"up", {0.0f, 80.0f}, 3, 2},
        // Exactly on the diagonal the vertical neighbour wins.
        {"diagonal below", {50.0f, -50.0f}, 3, 4},
        {"diagonal above", {-50.0f, 50.0f}, 3, 2},
    };
    auto& mgs = playableBoard();
    ASSERT_TRUE(mgs.hasMonster());
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        Monster& monster = *mgs._monster;
        // Set again for each case: one spent turn leaves 2, so the counter does not run down to
        // zero over the six swipes.
        monster._turn = 3;
        Block* dragged = mgs.blockAt(3, 3);
        Block* target = mgs.blockAt(c.tx, c.ty);

        scenario->touchDown(screenOf(mgs, 3, 3));
        scenario->runFrames(1);
        EXPECT_EQ(mgs._gameState, GameState::GAME_SELECT_BLOCK);
        // The offset is added in panel space and only then projected, so the cases do not depend
        // on the camera or the screen size.
        const engine::Vec2 finger = screenOfLocal(mgs, mgs.tilePos(3, 3) + c.offset);
        scenario->touchMove(finger);
        scenario->runFrames(1);

        // The swap starts in the frame in which the finger reaches the neighbour; the finger is
        // still down here. The grid and both `_posInBoard` values have changed already, while the
        // transforms are compared only once the move has ended.
        EXPECT_EQ(mgs._gameState, GameState::GAME_BUSY);
        EXPECT_EQ(mgs._playerAction, PlayerActions::WAITING);
        EXPECT_EQ(monster._turn, 2);
        EXPECT_EQ(mgs.blockAt(c.tx, c.ty), dragged);
        EXPECT_EQ(mgs.blockAt(3, 3), target);
        EXPECT_EQ(dragged->_posInBoard, engine::Vec2(static_cast<float>(c.tx), static_cast<float>(c.ty)));
        EXPECT_EQ(target->_posInBoard, engine::Vec2(3.0f, 3.0f));
        scenario->touchUp(finger);
        runUntilState(mgs, GameState::GAME_PLAYING, "the move ends");
        EXPECT_EQ(dragged->gameObject().transform().localPosition().xy(), mgs.tilePos(c.tx, c.ty));
        EXPECT_EQ(target->gameObject().transform().localPosition().xy(), mgs.tilePos(3, 3));
    }
}

TEST_F(BoardFixture, ASwapWithoutARunStaysAndEndsTheMove) {
    auto& mgs = playableBoard();
    paint(mgs);
    Block* dragged = mgs.blockAt(0, 6);
    Block* target = mgs.blockAt(1, 6);
    // Turns to spare, so that the monster does not take its turn after this move.
    mgs._monster->_turn = 5;
    const int turnBefore = mgs._monster->_turn;
    // Remembers that the move passed through MOVING at some frame, since the action may have
    // changed again by the time the state leaves GAME_BUSY.
    bool moved = false;
    drag(mgs, 0, 6, 1, 6);
    scenario->runUntil(
        [&] {
            moved = moved || mgs._playerAction == PlayerActions::MOVING;
            return moved && mgs._gameState != GameState::GAME_BUSY;
        },
        120, "the move ends");
    // Every swap is a move: the tiles keep their new cells and the monster's turn is spent.
    EXPECT_EQ(mgs.blockAt(1, 6), dragged);
    EXPECT_EQ(mgs.blockAt(0, 6), target);
    // Five turns become four; the clamp keeps the expected value from going below zero.
    EXPECT_EQ(mgs._monster->_turn, std::max(0, turnBefore - 1));
}

// A drag from (x, y) towards (tx, ty) that must be turned down, either because the target lies
// outside the grid or because `targetCover` lies on it.
struct RefusedCase {
    const char* name;
    int x, y, tx, ty;
    ClosedBlock targetCover;
};

TEST_F(BoardFixture, DragsOffTheGridOrOntoACoverDoNotSwap) {
    const RefusedCase cases[] = {
        {"up from the top row", 2, 0, 2, -1, ClosedBlock::NONE},
        {"left from the left column", 0, 3, -1, 3, ClosedBlock::NONE},
        {"onto slime", 2, 2, 3, 2, ClosedBlock::DIRTY},
        {"onto a chain", 2, 2, 2, 3, ClosedBlock::CHAINED},
        {"onto a stone", 2, 2, 1, 2, ClosedBlock::FIXED},
    };
    auto& mgs = playableBoard();
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        // The first two targets are outside the grid and have no tile to cover.
        if (Block* target = mgs.blockAt(c.tx, c.ty)) {
            target->_closedType = c.targetCover;
        }
        Block* dragged = mgs.blockAt(c.x, c.y);
        engine::GameObject* stroke = dragged->gameObject().childNamed("BlockStroke");
        ASSERT_NE(stroke, nullptr);
        scenario->touchDown(screenOf(mgs, c.x, c.y));
        scenario->runFrames(1);
        EXPECT_TRUE(stroke->activeSelf());
        // Past the selected tile's edge (inside the board's rim) or onto the covered neighbour.
        const float reach = c.targetCover == ClosedBlock::NONE ? 44.0f : 80.0f;
        // Cells are 80 units wide, so a reach of 44 ends 4 units past the tile's edge: from the
        // top row's centre at 240 it comes to 284, short of the widget's edge at 288. The y
        // difference is taken the other way round because rows grow downwards.
        const engine::Vec2 towards =
            screenOfLocal(mgs, mgs.tilePos(c.x, c.y) + engine::Vec2(static_cast<float>(c.tx - c.x) * reach,
                                                                    static_cast<float>(c.y - c.ty) * reach));
        scenario->touchMove(towards);
        scenario->runFrames(1);
        // A refused drag hides the stroke at once, yet the state stays GAME_SELECT_BLOCK until the
        // finger lifts. The next case needs that return to GAME_PLAYING before it can touch the
        // board again.
        EXPECT_EQ(mgs._gameState, GameState::GAME_SELECT_BLOCK);
        EXPECT_FALSE(stroke->activeSelf());
        EXPECT_EQ(mgs.blockAt(c.x, c.y), dragged);
        scenario->touchUp(towards);
        scenario->runFrames(1);
        EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
    }
}

// A covered tile cannot start a drag, even towards the open neighbour (5, 4). The state entered on
// touch holds through the finger's movement, and only lifting the finger ends it.
TEST_F(BoardFixture, HoldingACoveredTileSelectsNothingUntilReleased) {
    auto& mgs = playableBoard();
    paint(mgs);
    mgs.blockAt(4, 4)->_closedType = ClosedBlock::CHAINED;
    scenario->touchDown(screenOf(mgs, 4, 4));
    scenario->runFrames(1);
    EXPECT_EQ(mgs._gameState, GameState::GAME_SELECT_WRONG_BLOCK);
    scenario->touchMove(screenOf(mgs, 5, 4));
    scenario->runFrames(1);
    EXPECT_EQ(mgs._gameState, GameState::GAME_SELECT_WRONG_BLOCK);
    EXPECT_EQ(mgs.blockAt(4, 4)->_posInBoard, engine::Vec2(4.0f, 4.0f));
    scenario->touchUp(screenOf(mgs, 5, 4));
    scenario->runFrames(1);
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
}

}  // namespace

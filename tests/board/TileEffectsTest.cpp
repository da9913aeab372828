// The flying dot that carries a destroyed tile's colour to its gauge, the tile burst, and the
// removal of a tile however many end events reach it.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/Monster.hpp"
#include "battle/Particle.hpp"
#include "battle/PowerStrike.hpp"
#include "board/BlockDestroyParticle.hpp"
#include "board/BoardTemplates.hpp"
#include "board/FlyingDot.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using board_test::BoardFixture;

// Checks which effect objects a tile's removal brings up, where they go and when they end, and
// then that removal, refill and touch input keep the board consistent. Dots, bursts and particles
// are held through component references, so a test can ask whether they still exist after
// simulated time has run. Two tests take a tile out of its cell directly and therefore raise the
// filling flag themselves before calling settle. The gauge test joins both sides: a match sends
// dots only where the gauge gains a point.
struct DotCase {
    const char* name;
    CommonBlock colour;
    SpecialBlock kind;
    // The trail shown, or nullptr for none.
    engine::ObjectHandle FlyingDot::*trail;
};

// The trail follows the tile's colour and not its kind: the purple row special shows the purple
// trail, and the bomb, whose colour is NONE, shows none.
TEST_F(BoardFixture, AFlyingDotTakesItsTilesColourAndTrailToTheGauge) {
    const DotCase cases[] = {
        {"red tile", CommonBlock::RED, SpecialBlock::NONE, &FlyingDot::trailRed},
        {"blue tile", CommonBlock::BLUE, SpecialBlock::NONE, &FlyingDot::trailBlue},
        {"purple row special", CommonBlock::PURPLE, SpecialBlock::MATCHED_4_HOR, &FlyingDot::trailPurple},
        {"colour bomb", CommonBlock::NONE, SpecialBlock::MATCHED_5, nullptr},
    };
    auto& mgs = playableBoard();
    const engine::Vec2 gauge{150.0f, 420.0f};
    for (const DotCase& c : cases) {
        SCOPED_TRACE(c.name);
        paint(mgs);
        Block& tile = *mgs.blockAt(2, 4);
        tile._type = c.colour;
        tile._specialType = c.kind;
        // The channels all differ, so 0.5 in green below cannot come from a mixed-up channel.
        tile._particleColor = {0.25f, 0.5f, 0.75f, 1.0f};
        FlyingDot* dot = tile.flyingDot.get();
        ASSERT_NE(dot, nullptr);
        const engine::ComponentRef<FlyingDot> dotRef(dot);
        EXPECT_FALSE(dot->gameObject().activeSelf());
        dot->gameObject().setActive(true);
        EXPECT_EQ(dot->parentBlock.get(), &tile);
        const engine::Vec2 start = tile.gameObject().transform().localPosition().xy();
        dot->generate(*ui()._panel.get(), gauge);
        // The dot now lives on the panel and outlives its tile.
        EXPECT_EQ(dot->gameObject().parent(), ui()._panel.get());
        EXPECT_EQ(dot->gameObject().transform().localPosition().xy(), start);
        const engine::Color shown = dot->gameObject().getComponent<engine::Sprite>()->color();
        EXPECT_FLOAT_EQ(shown.g, 0.5f);
        const engine::ObjectHandle trails[] = {dot->trailRed, dot->trailGreen, dot->trailBlue,
                                               dot->trailOrange, dot->trailPurple};
        for (const engine::ObjectHandle& trail : trails) {
            // The null test must come first, since a null member pointer may not be applied to the
            // dot. Looping over all five trails also catches a second one left on.
            const bool wanted = c.trail != nullptr && trail == dot->*c.trail;
            EXPECT_EQ(trail->activeSelf(), wanted);
        }
        // The tile goes while its dot is in flight. At 0.75 s the dot has left its start, and by
        // 0.75 + 0.8 = 1.55 s it is gone too.
        scenario->world().destroy(tile.gameObject());
        scenario->runSeconds(0.75f);
        ASSERT_TRUE(dotRef.valid());
        EXPECT_NE(dotRef->gameObject().transform().localPosition().xy(), start);
        scenario->runSeconds(0.8f);
        EXPECT_FALSE(dotRef.valid());
        // The tile was destroyed without RemoveBlock, so its cell is cleared here and the filling
        // flag raised for the hole.
        mgs.setTile(2, 4, nullptr);
        busyBoard(mgs);
        mgs._isFilling = true;
        settle(mgs);
    }
}

TEST_F(BoardFixture, TheDotsPathBendsByItsDrawnAmount) {
    const engine::Vec2 start{0.0f, 0.0f};
    const engine::Vec2 end{100.0f, 300.0f};
    // The bend has no weight at either end, so even 150 leaves start and end exact.
    EXPECT_EQ(FlyingDot::PathPoint(start, end, 150.0f, 0.0f), start);
    EXPECT_EQ(FlyingDot::PathPoint(start, end, 150.0f, 1.0f), end);
    // Halfway, the bend pulls the path down by three quarters of it: 3/8 + 3/8 of each control point.
    const engine::Vec2 straight = FlyingDot::PathPoint(start, end, 0.0f, 0.5f);
    const engine::Vec2 bent = FlyingDot::PathPoint(start, end, 200.0f, 0.5f);
    // 200 * 3/4 = 150, in y only; x stays on the unbent path.
    EXPECT_FLOAT_EQ(straight.y - bent.y, 150.0f);
    EXPECT_FLOAT_EQ(straight.x, bent.x);
}

TEST_F(BoardFixture, ABurstMakesThirtyParticlesAndGoesWhenAllHaveArrived) {
    auto& mgs = playableBoard();
    Block& tile = *mgs.blockAt(3, 3);
    tile._particleColor = {1.0f, 0.0f, 0.0f, 1.0f};
    engine::GameObject* object = engine().instantiate(kDestroyParticlePrefab, ui()._panel.get()).get();
    ASSERT_NE(object, nullptr);
    auto* burst = object->getComponent<BlockDestroyParticle>();
    ASSERT_NE(burst, nullptr);
    const engine::ComponentRef<BlockDestroyParticle> burstRef(burst);
    burst->generate(tile);
    const engine::Vec2 centre = tile.gameObject().transform().localPosition().xy();
    // An assertion, so that the loop below cannot pass on an empty list.
    ASSERT_EQ(burst->_particles.size(), 30u);
    // A copy, because the burst and its own list are gone when the particles are checked a last
    // time.
    std::vector<engine::ComponentRef<Particle>> particles = burst->_particles;
    for (const auto& particle : particles) {
        const float distance = std::hypot(particle->_moveTo.x - centre.x, particle->_moveTo.y - centre.y);
        // Targets lie in a ring 30 to 59 units from the tile's centre; the tolerance absorbs float
        // rounding.
        EXPECT_GE(distance, 30.0f - 1e-3f);
        EXPECT_LE(distance, 59.0f + 1e-3f);
        EXPECT_FLOAT_EQ(particle->_colorTo.a, 0.0f);
        EXPECT_LE(particle->_scaleTo.x, 29.0f);
    }
    scenario->runUntil([&] { return !burstRef.valid(); }, 600, "the burst ends");
    for (const auto& particle : particles) {
        EXPECT_FALSE(particle.valid());
    }
}

TEST_F(BoardFixture, ATileIsRemovedOnceHoweverManyEndEventsReachIt) {
    auto& mgs = playableBoard();
    paint(mgs);
    Block& special = makeSpecial(mgs, 2, 2, SpecialBlock::MATCHED_4_HOR);
    busyBoard(mgs);
    // Raised by hand, so that its fall after RemoveBlock shows that this removal closed the phase.
    mgs.isSpecialActivated = true;
    special.RemoveBlock();
    EXPECT_TRUE(special.isDestroying);
    EXPECT_EQ(mgs.blockAt(2, 2), nullptr);
    EXPECT_FALSE(mgs.isSpecialActivated);
    // A new tile has since dropped into the cell; a second end event must not take it out, nor
    // touch the phase again.
    const engine::ComponentRef<Block> other(mgs.blockAt(2, 3));
    // The old cell is cleared, the new one set and the tile's own position updated, so that board
    // and tile agree.
    mgs.setTile(2, 3, nullptr);
    mgs.setTile(2, 2, other.get());
    other->_posInBoard = {2.0f, 2.0f};
    // Raised again to expose a second closing. No frame has run since the first call, so the
    // special can still receive this one.
    mgs.isSpecialActivated = true;
    special.RemoveBlock();
    EXPECT_EQ(mgs.blockAt(2, 2), other.get());
    EXPECT_TRUE(mgs.isSpecialActivated);
    // No special is left to close the phase, so the flag is lowered by hand; the filling flag is
    // for the hole left at (2, 3).
    mgs.isSpecialActivated = false;
    mgs._isFilling = true;
    settle(mgs);
}

TEST_F(BoardFixture, NoTouchIsTakenWhileACellIsEmpty) {
    auto& mgs = playableBoard();
    // Moving the red at (2, 5) down to (2, 6) completes a row of three with (0, 6) and (1, 6). The
    // hole is made in the top row at column 5, clear of that move.
    paint(mgs, {"", "", "", "", "", "..R", "RR"});
    // A late removal left a hole after the move settled.
    empty(mgs, {{5, 0}});
    const int turn = mgs._monster->_turn;
    scenario->touchDown(screenOf(mgs, 2, 5));
    scenario->runFrames(1);
    EXPECT_NE(mgs._gameState, GameState::GAME_SELECT_BLOCK);
    scenario->touchUp(screenOf(mgs, 2, 5));
    // The hole is refilled without a move.
    scenario->runUntil([&] { return !mgs.hasEmptyCell() && !mgs.isBlocksMoveToAnim(); }, 120,
                       "the hole fills");
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
    EXPECT_EQ(mgs._monster->_turn, turn);
    // The tile refused earlier is now accepted, so the refusal ended with the refill.
    drag(mgs, 2, 5, 2, 6);
    EXPECT_EQ(mgs._gameState, GameState::GAME_BUSY);
    settle(mgs);
}

}  // namespace

namespace {

using board_test::BoardFixture;

TEST_F(BoardFixture, OnlyAGaugeThatGainsAPointGetsDots) {
    struct Case {
        const char* name;
        bool available;
        float current;
        bool dotsFly;
    };
    const Case cases[] = {
        {"open gauge", true, 0.0f, true},
        {"full gauge", true, 100.0f, false},
        {"locked gauge", false, 0.0f, false},
    };
    auto& mgs = playableBoard();
    PowerStrike* red = ui().RedPowerGauge->parent()->getComponent<PowerStrike>();
    ASSERT_NE(red, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeding starts each case from the same random sequence, leaving the gauge's settings
        // as the difference between cases.
        engine::RandomStreams::setSeed(3);
        paint(mgs, {"", "", "", "", "", "", "RRRRR"});
        red->available = c.available;
        red->maxPower = 100.0f;
        red->currentPower = c.current;
        std::vector<engine::ComponentRef<FlyingDot>> dots;
        for (int x = 0; x < 5; ++x) {
            // Collected before the match, while the tiles still hold their dots.
            dots.emplace_back(mgs.blockAt(x, 6)->flyingDot.get());
        }
        busyBoard(mgs);
        mgs.updateThreeMatching();
        int flying = 0;
        for (const auto& dot : dots) {
            // A dot counts as flying once it is switched on and moved to the panel; the reference
            // is tested first because the dot may be gone.
            flying += dot && dot->gameObject().activeSelf() && dot->gameObject().parent() == ui()._panel.get()
                          ? 1
                          : 0;
        }
        EXPECT_EQ(flying > 0, c.dotsFly) << flying;
        // Five reds give one point each, so the open gauge goes from 0 to 5, while the full one
        // stays at 100 and the locked one at 0. No frame has been stepped, so the points do not
        // wait for the dots to arrive.
        EXPECT_FLOAT_EQ(red->currentPower, c.available && c.current < 100.0f ? c.current + 5.0f : c.current);
        settle(mgs);
    }
}

}  // namespace

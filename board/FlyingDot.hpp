#pragma once
// The small dot that carries a destroyed tile's colour to the power-strike gauge it filled. It is a
// disabled child of the tile until the gauge feed activates it; generate() moves it onto the board
// panel (so it outlives its tile) and flies it along a bent Bezier path to the gauge in 1.5 s with a
// quadratic ease-out, with the trail of the tile's colour shown; at the end it removes itself.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"

class Block;

class FlyingDot : public engine::Component {
  public:
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr int kTrailRenderQueue = 3504;
    // The bend of the path is drawn from [-kMaxBend, kMaxBend).
    static constexpr int kMaxBend = 200;

    // The trails, each on its own disabled child; the one of the tile's colour is shown in flight.
    engine::ObjectHandle trailRed;
    engine::ObjectHandle trailGreen;
    engine::ObjectHandle trailBlue;
    engine::ObjectHandle trailOrange;
    engine::ObjectHandle trailPurple;
    // The tile this dot belongs to, found on its nearest parent when the dot is activated.
    engine::ComponentRef<Block> parentBlock;

    // Starts the flight from the tile's position on `panel` to `end` (panel space).
    void generate(engine::GameObject& panel, engine::Vec2 end);
    // Shows the trail of `b`'s colour; a tile without colour (a colour bomb) shows none.
    void SetTrail(const Block& b);
    // The end of the flight: the dot goes.
    void MoveComplete();

    // The point at u (0..1) of the cubic Bezier from `start` to `end` with bend `bend`: control
    // points (end.x, end.y - bend) next to the start and (mid.x, mid.y - bend) next to the end.
    static engine::Vec2 PathPoint(engine::Vec2 start, engine::Vec2 end, float bend, float u);

  protected:
    void onEnable() override;
};

#pragma once
// One tile of the match-3 board. The grid fields (colour, special kind, cover, cell, busy flags)
// come from BoardTile; this class adds the tile's moves (the swap slide and the refill's fall with
// its landing sound), the selection outline, the per-frame reveal of a falling tile and the hand-over
// to the controller when its destroy animation ends.

#include <string>

#include "battle/BoardTile.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/routine.hpp"
#include "engine/ui/color.hpp"

class AudioManager;
class FlyingDot;
class LevelManager;
namespace engine {
class ParticleSystemComponent;
class Sprite;
}  // namespace engine

class Block : public BoardTile {
  public:
    // Tiles above this local y are hidden; the reveal is complete kRevealSpan units below it.
    static constexpr float kRevealTop = 191.0f;
    static constexpr float kRevealSpan = 86.5f;

    engine::ComponentRef<AudioManager> AM;
    engine::ComponentRef<LevelManager> LM;
    // The tile's own dot (a disabled child) that the gauge feed sends to a power-strike gauge.
    engine::ComponentRef<FlyingDot> flyingDot;
    // When set the tile destroys its own object in the first frame it is not moving.
    bool _dieAfterAnim = false;
    // Colour of the tile's flying dot, burst and attack particles.
    engine::Color _particleColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Drawing depth given to the sprite every frame.
    float depth = -4.0f;
    engine::ComponentRef<engine::ParticleSystemComponent> parsys;
    engine::Vec2 _moveTo;
    float _speed = 0.1f;
    std::string spriteName;
    engine::ComponentRef<engine::Sprite> _sprite;
    // End point of the current fall.
    engine::Vec2 enpos;
    // The landing sound of the current fall has been played by this tile.
    bool hasPlayed = false;

    // The selection outline (child "BlockStroke", its BlockStroke pressed) on / off.
    void touchDown();
    void touchUp();
    // Moves the tile to the local `vec` in `time` s: a bounce-out fall with `tween`, else a
    // smooth-step slide. `stopAnim` has no effect.
    void moveTo(engine::Vec2 vec, bool tween, float time, bool stopAnim);
    // The refill's fall to local y / slide to local x: bounce-out over 0.5 s.
    void moveToY(float y);
    void moveToX(float x);
    // Smooth-step slide; the last frame places the tile exactly at `end`. A routine, not a tween:
    // its first step moves the tile within the call that starts it, and it ends one frame after
    // its last step.
    engine::Routine SmoothMove(engine::Vec2 start, engine::Vec2 end, float sec, bool stopAnim);
    // Bounce-out fall to `end` over `sec`, reporting each step to TweenMoved.
    void MoveBounceTween(engine::Vec2 start, engine::Vec2 end, float sec);
    // Landing sound when less than one unit of the fall is left (one tile at a time).
    void TweenMoved(engine::Vec2 current);
    void OnFinishedMove();
    // The end of the destroy animation: the controller removes the tile.
    void RemoveBlock();

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;
};

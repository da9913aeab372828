#pragma once
// One eased sprite particle: each frame while it plays it closes a tenth of the way to its target
// position, size and colour; once every step of position and colour is under 0.1 it is marked dead
// and its owner removes it. The owner writes the targets directly and reads _die.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/color.hpp"

namespace engine {
class Sprite;
}

class Particle : public engine::Component {
  public:
    static constexpr float easeFraction = 0.1f;
    static constexpr float arrivalStep = 0.1f;

    // Start values recorded by play (the easing does not use them).
    engine::Vec2 _scale;
    engine::Vec2 _move;
    engine::Color _color;
    // Targets set by the owner: size (width, height), local position, colour.
    engine::Vec2 _scaleTo;
    engine::Vec2 _moveTo;
    engine::Color _colorTo;
    engine::ComponentRef<engine::Sprite> _sprite;
    bool _play = false;
    bool _die = false;

    // Tints the object's own sprite.
    void setColor(engine::Color color);
    // Records the start values and starts the easing.
    void play();

  protected:
    void update(float dtSeconds) override;

  private:
    engine::Sprite* ownSprite();
};

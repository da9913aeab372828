/*
 * Eases a sprite by a fixed share of the remaining gap per update, so it slows as it nears its
 * target: a gap of 100 closes by 10, then by 9. The elapsed time is not used, so the speed follows
 * the frame rate. The owner sets the targets, and play looks up the sprite that update then
 * reuses.
 */
#include "battle/Particle.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/sprite.hpp"

engine::Sprite* Particle::ownSprite() {
    _sprite = gameObject().getComponent<engine::Sprite>();
    return _sprite.get();
}

void Particle::setColor(engine::Color color) {
    if (engine::Sprite* sprite = ownSprite()) {
        sprite->setColor(color);
    }
}

// Does not clear _die, so a particle that has already arrived stays still when played again.
void Particle::play() {
    engine::Sprite* sprite = ownSprite();
    _move = transform().localPosition().xy();
    _scale = transform().localScale().xy();
    if (sprite != nullptr) {
        _color = sprite->color();
    }
    _play = true;
}

void Particle::update(float dtSeconds) {
    if (!_play || _die) {
        return;
    }
    const engine::Vec3 position = transform().localPosition();
    const float stepX = (position.x - _moveTo.x) * easeFraction;
    const float stepY = (position.y - _moveTo.y) * easeFraction;
    // The depth is set to 0 on every step, whatever it was before.
    transform().setLocalPosition({position.x - stepX, position.y - stepY, 0.0f});

    engine::Sprite* sprite = _sprite.get();
    if (sprite == nullptr) {
        // Without its sprite only the position eases; it arrives by position alone.
        _die = std::fabs(stepX) < arrivalStep && std::fabs(stepY) < arrivalStep;
        return;
    }
    const float width = static_cast<float>(sprite->width());
    const float height = static_cast<float>(sprite->height());
    // Sizes are whole numbers, cut towards zero: 100 heading for 50 becomes 95, while 41 heading
    // for 50 gives 41.9 and stays 41.
    sprite->setSize(static_cast<int>(std::trunc(width - (width - _scaleTo.x) * easeFraction)),
                    static_cast<int>(std::trunc(height - (height - _scaleTo.y) * easeFraction)));

    const engine::Color color = sprite->color();
    const float stepR = (color.r - _colorTo.r) * easeFraction;
    const float stepG = (color.g - _colorTo.g) * easeFraction;
    const float stepB = (color.b - _colorTo.b) * easeFraction;
    const float stepA = (color.a - _colorTo.a) * easeFraction;
    sprite->setColor({color.r - stepR, color.g - stepG, color.b - stepB, color.a - stepA});

    // The size takes no part: a particle has arrived when it is in place and in colour.
    _die = std::fabs(stepX) < arrivalStep && std::fabs(stepY) < arrivalStep &&
           std::fabs(stepR) < arrivalStep && std::fabs(stepG) < arrivalStep &&
           std::fabs(stepB) < arrivalStep && std::fabs(stepA) < arrivalStep;
}

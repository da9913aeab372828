/*
 * Moves a head point along a curve and keeps a small group of particles around it. generate sets
 * the path, and each update removes dead particles, moves the head through advance and destroys
 * the object once no particle is left. Because of that last step, generate must run before the
 * first update, or the trail removes itself at once.
 */
#include "battle/PlayerAttackParticle.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/util/random.hpp"

// Looks are drawn from a stream of their own, so they take no draws from the "battle" stream that
// decides critical hits.
engine::Random& PlayerAttackParticle::draws() {
    return engine::RandomStreams::stream("cosmetic");
}

void PlayerAttackParticle::awake() {
    _speed = static_cast<float>(draws().rangeInclusive(0, 9)) / 90.0f;
}

void PlayerAttackParticle::generate(engine::GameObject& panel, engine::Color particleColor,
                                    engine::Vec2 start, engine::Vec2 end) {
    gameObject().setParent(&panel);
    transform().setLocalPosition({});
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    _color = particleColor;
    // One shift from -200 to 199 moves both control points sideways, which bends each trail
    // differently.
    const float g = static_cast<float>(draws().rangeInclusive(0, 399) - 200);
    _center = start;
    _start = start;
    _end = end;
    _c1 = {start.x - g, start.y};
    _c2 = {end.x - g, end.y};
    _particles.clear();
    _isPlay = true;
}

engine::Vec2 PlayerAttackParticle::bezierCurve(engine::Vec2 start, engine::Vec2 end, engine::Vec2 a1,
                                               engine::Vec2 a2, float t) {
    const float t3 = t * t * t;
    // With s = 0, e = 100 and a = 20, c is 60, and t = 0.5 gives 30 + 40 * 0.125 = 35. At t = 1
    // the terms add up to e.
    auto axis = [&](float s, float e, float a) {
        const float c = 3.0f * (a - s);
        return s + c * t + (e - s - c) * t3;
    };
    return {axis(start.x, end.x, a1.x), axis(start.y, end.y, a1.y)};
}

void PlayerAttackParticle::update(float dtSeconds) {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _particles.size(); i-- > 0;) {
        Particle* particle = _particles[i].get();
        if (particle == nullptr) {
            // Gone with its object (a scene load): nothing left to destroy.
            _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (particle->_die) {
            _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(i));
            world().destroy(particle->gameObject());
        }
    }
    // Must come before the empty test: a new trail gets its first particle here.
    if (_isPlay) {
        advance();
    }
    if (_particles.empty()) {
        world().destroy(gameObject());
    }
}

void PlayerAttackParticle::advance() {
    if (_t < endProgress) {
        // Covers a fixed share of the remaining way per update: at speed 0, _t goes 0.08, then
        // 0.1536. It only approaches 1, hence the end at 0.95.
        _t += (1.0f - _t) * (_speed + baseSpeed);
        _center = bezierCurve(_start, _end, _c1, _c2, _t);
    }
    if (_particles.size() < maxParticles) {
        addParticle();
    } else {
        // Up to 6.13 radians, just under a full circle. All particles share this one target.
        const float angle = static_cast<float>(draws().rangeInclusive(0, 613)) / 100.0f;
        const float radius = static_cast<float>(draws().rangeInclusive(30, 59));
        for (const auto& ref : _particles) {
            if (Particle* particle = ref.get()) {
                particle->_moveTo = {_center.x + radius * std::sin(angle),
                                     _center.y + radius * std::cos(angle)};
            }
        }
    }
    if (_t >= endProgress && _isPlay) {
        // Cleared before the callback, so Finish runs once.
        _isPlay = false;
        if (Finish) {
            Finish(_center);
        }
    }
}

void PlayerAttackParticle::addParticle() {
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* made = engine().instantiate(_imgPrefab, parent, {_center.x, _center.y, 0.0f}).get();
    Particle* particle = made != nullptr ? made->getComponent<Particle>() : nullptr;
    if (particle == nullptr) {
        if (made != nullptr) {
            world().destroy(*made);
        }
        engine::Log::once(engine::LogLevel::Warning, "PlayerAttackParticle.template",
                          "PlayerAttackParticle: template \"" + _imgPrefab + "\" makes no particle");
        return;
    }
    made->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    const float k = static_cast<float>(draws().rangeInclusive(10, 29));
    particle->_scaleTo = {k, k};
    const engine::Color color{_color.r, _color.g, _color.b, 1.0f};
    particle->_colorTo = color;
    particle->setColor(color);
    particle->play();
    _particles.emplace_back(particle);
}

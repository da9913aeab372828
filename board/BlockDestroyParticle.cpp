/*
 * Spawns particle objects around a tile and disposes of them when they finish. generate() places
 * this object at the tile, instantiates the particles under the same parent, gives each a target
 * position, colour and scale, and starts it. From then on update() polls their _die flags and,
 * once none is still running, destroys them and then this object.
 */
#include "board/BlockDestroyParticle.hpp"

#include <cmath>

#include "battle/Particle.hpp"
#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/util/random.hpp"

namespace {
// Angles are drawn in hundredths of a radian, 0 to 6.13.
constexpr int kMaxAngleHundredths = 613;
constexpr int kMaxSize = 29;
}  // namespace

void BlockDestroyParticle::generate(const Block& _b) {
    engine::Random& random = engine::RandomStreams::stream(GameSystem_3Match::kEffectsStream);
    const engine::Vec3 at = _b.gameObject().transform().localPosition();
    gameObject().transform().setLocalPosition({at.x, at.y, 0.0f});
    gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    _particles.clear();
    const engine::Color tint = _b._particleColor;
    for (int i = 0; i < kParticles; ++i) {
        engine::GameObject* object =
            engine().instantiate(_imgPrefab, gameObject().parent(), {at.x, at.y, 0.0f}).get();
        Particle* particle = object != nullptr ? object->getComponent<Particle>() : nullptr;
        if (particle == nullptr) {
            // An object without a Particle would never enter _particles, so update() would not
            // remove it; it goes at once.
            if (object != nullptr) {
                world().destroy(*object);
            }
            continue;
        }
        object->transform().setLocalScale({1.0f, 1.0f, 0.0f});
        const float angle = static_cast<float>(random.rangeInclusive(0, kMaxAngleHundredths)) / 100.0f;
        const auto distance = static_cast<float>(random.rangeInclusive(kMinDistance, kMaxDistance));
        // Angle 0 points along +y. A draw of 157 gives 1.57 rad, so a distance of 40 puts the
        // target about 40 units along +x and hardly off in y.
        particle->_moveTo = {at.x + distance * std::sin(angle), at.y + distance * std::cos(angle)};
        particle->_colorTo = {tint.r, tint.g, tint.b, 0.0f};
        particle->setColor({tint.r, tint.g, tint.b, 1.0f});
        const auto size = static_cast<float>(random.rangeInclusive(0, kMaxSize));
        particle->_scaleTo = {size, size};
        particle->play();
        _particles.emplace_back(particle);
    }
    started_ = true;
}

void BlockDestroyParticle::update(float) {
    if (!started_) {
        return;
    }
    // An empty ref counts as finished, so a particle already gone cannot hold the burst open.
    for (const auto& particle : _particles) {
        if (particle && !particle->_die) {
            return;
        }
    }
    // The particles are siblings, not children, so destroying this object alone would leave them
    // behind.
    for (const auto& particle : _particles) {
        if (Particle* done = particle.get()) {
            world().destroy(done->gameObject());
        }
    }
    _particles.clear();
    world().destroy(gameObject());
}

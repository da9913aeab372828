/*
 * Keeps a list of bursts as the only lasting particle state and computes every particle afresh
 * from it. play() and advance() add bursts through emit(), and rebuildParticles() then drops the
 * expired ones and works out each remaining particle directly from its burst's age. Positions are
 * not summed from frame to frame, so the split of time into steps does not bend a path. Any change
 * to time_ or bursts_ needs a rebuildParticles() after it, or particles() keeps showing the
 * previous state.
 */
#include "engine/anim/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animation_time.hpp"

namespace engine {

namespace {

constexpr double kTimeEpsilon = animation_time::kEpsilon;
// A stalled frame over a very short looping cycle emits at most this many bursts.
constexpr int kMaxBurstsPerAdvance = 64;

// A value in [0, 1) that depends only on its inputs (splitmix64 finaliser).
float unitRandom(std::uint32_t seed, std::uint32_t burst, std::uint32_t particle, std::uint32_t channel) {
    // The shift by 8 leaves the low bits to the channel, so channels 0 to 4 of one particle cannot
    // collide with those of its neighbours.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^
                      (static_cast<std::uint64_t>(burst) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(particle) << 8) ^ channel;
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215/16777216,
    // so rounding cannot produce 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

bool cycles(const ParticleSystemSettings& settings) {
    return settings.loop && std::isfinite(settings.duration) && settings.duration > 0.0f;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemSettings settings) : settings_(settings) {}

void ParticleSystem::play() {
    if (playing_)
        return;
    // Particles left from before keep their age on the new time axis.
    for (auto& burst : bursts_) burst.startTime -= time_;
    time_ = 0.0;
    playing_ = true;
    emitting_ = true;
    emit(0.0);
    nextBurstTime_ = settings_.duration;
    rebuildParticles();
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear)
        bursts_.clear();
    rebuildParticles();
}

void ParticleSystem::emit(double startTime) {
    if (settings_.emissionCount <= 0)
        return;
    // The burst carries its own copy of the settings, so a setter called later leaves particles
    // already in flight alone.
    bursts_.push_back(Burst{burstCount_++, startTime, settings_});
}

void ParticleSystem::advance(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f)
        return;
    if (!playing_ && bursts_.empty())
        return;
    time_ += dt;
    if (emitting_ && cycles(settings_)) {
        const double cycle = settings_.duration;
        int emitted = 0;
        while (nextBurstTime_ <= time_ + kTimeEpsilon) {
            // With a cycle of 0.25 s and a single step to 20 s after play(), 64 bursts cover 0.25
            // to 16.0 and the next is due at 16.25; 15 + 1 cycles are added, giving 20.25.
            if (emitted == kMaxBurstsPerAdvance) {
                // Skip the rest of a stall; emission resumes at the next cycle start after now.
                nextBurstTime_ += cycle * (std::floor((time_ - nextBurstTime_) / cycle) + 1.0);
                break;
            }
            emit(nextBurstTime_);
            ++emitted;
            nextBurstTime_ += cycle;
        }
    }
    rebuildParticles();
    // Tested after the rebuild, because only that empties bursts_ of particles that died in this
    // step. An infinite duration never satisfies the time test.
    if (playing_ && !cycles(settings_) && time_ + kTimeEpsilon >= settings_.duration && bursts_.empty()) {
        playing_ = false;
        emitting_ = false;
    }
}

void ParticleSystem::rebuildParticles() {
    // Also drops bursts whose lifetime is zero, negative or not finite, so the division by
    // startLifetime below is well defined.
    std::erase_if(bursts_, [this](const Burst& burst) {
        const float lifetime = burst.settings.startLifetime;
        return !(std::isfinite(lifetime) && lifetime > 0.0f) ||
               time_ - burst.startTime + kTimeEpsilon >= lifetime;
    });
    particles_.clear();
    for (const auto& burst : bursts_) {
        const ParticleSystemSettings& s = burst.settings;
        const float age = static_cast<float>(time_ - burst.startTime);
        const float u = std::clamp(age / s.startLifetime, 0.0f, 1.0f);
        // Equals 0.75 at half the lifetime and 1 at its end: speed 60 over 1 s gives 45 units,
        // then 60.
        const float travelled = u * (2.0f - u);  // fast out, slowing down
        for (int j = 0; j < s.emissionCount; ++j) {
            const auto index = static_cast<std::uint32_t>(j);
            // Centres the cone on the orientation: 90 with a spread of 60 gives angles from 60 up
            // to 120.
            const float angle =
                s.orientationDegrees + s.spreadDegrees * (unitRandom(s.seed, burst.index, index, 0) - 0.5f);
            const float speed = s.startSpeed * (0.5f + 0.5f * unitRandom(s.seed, burst.index, index, 1));
            const float sizeFactor = 0.75f + 0.5f * unitRandom(s.seed, burst.index, index, 2);
            const float startRotation = 360.0f * unitRandom(s.seed, burst.index, index, 3);
            const float spin = 360.0f * (unitRandom(s.seed, burst.index, index, 4) - 0.5f);
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            const float distance = speed * s.startLifetime * travelled;
            Particle particle;
            particle.x = std::cos(radians) * distance;
            particle.y = std::sin(radians) * distance;
            particle.size = s.startSize * sizeFactor * (1.0f - 0.5f * u);
            particle.alpha = s.startColor.a * (1.0f - u);
            particle.rotationDegrees = startRotation + spin * u;
            particle.age = age;
            particles_.push_back(particle);
        }
    }
}

}  // namespace engine

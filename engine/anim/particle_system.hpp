#pragma once
// A particle effect model (blood, breath, aura, smoke, explosions): a burst of particles at the
// start of each emission cycle, thrown out from the emitter and fading over their lifetime. Every
// particle's path follows from the seed alone, so the same calls give the same particles on every
// run and machine. It draws nothing; the drawing reads particles() each frame, placed around the
// owner's position, with the colour and render order of material().

#include <cstdint>
#include <vector>

#include "engine/anim/material.hpp"

namespace engine {

struct ParticleSystemSettings {
    float duration = 1.0f;             // seconds of one emission cycle
    bool loop = false;                 // a new burst at the start of every cycle
    int emissionCount = 20;            // particles per burst
    float startLifetime = 1.0f;        // seconds each particle lives
    float startSize = 16.0f;           // mean start size in units; a particle is 0.75 to 1.25 times it
    float startSpeed = 60.0f;          // mean speed in units per second; a particle is 0.5 to 1 times it
    float orientationDegrees = 90.0f;  // direction the burst is aimed at (0 = +x, 90 = up)
    float spreadDegrees = 360.0f;      // width of the cone around the orientation
    MaterialColor startColor;
    std::uint32_t seed = 1;
};

// One live particle, relative to the emitter (y up).
struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;   // shrinks to half its start size over the lifetime
    float alpha = 1.0f;  // fades linearly from the start colour's alpha to 0
    float rotationDegrees = 0.0f;
    float age = 0.0f;  // seconds since its burst
    bool operator==(const Particle&) const = default;
};

class ParticleSystem {
  public:
    explicit ParticleSystem(ParticleSystemSettings settings = {});

    // Starts from time 0 with a burst. Does nothing while already playing.
    void play();
    // No further bursts; isPlaying() is false at once. Live particles finish their lifetime unless
    // clear is set, which removes them.
    void stop(bool clear = false);
    // From play() until stop(), or for a non-looping system until its cycle is over and its last
    // particle has died.
    bool isPlaying() const { return playing_; }
    // Particles are alive (also after stop()).
    bool isAlive() const { return !bursts_.empty(); }

    // Moves time on by dt seconds: bursts at new cycle starts, ageing, removal of dead particles.
    void advance(float dt);
    // Seconds since play().
    float time() const { return static_cast<float>(time_); }

    const std::vector<Particle>& particles() const { return particles_; }

    const ParticleSystemSettings& settings() const { return settings_; }
    // Changes take effect from the next burst.
    void setSettings(const ParticleSystemSettings& settings) { settings_ = settings; }
    float duration() const { return settings_.duration; }
    bool loop() const { return settings_.loop; }
    void setLoop(bool loop) { settings_.loop = loop; }
    float startSize() const { return settings_.startSize; }
    void setStartSize(float size) { settings_.startSize = size; }
    float orientationDegrees() const { return settings_.orientationDegrees; }
    void setOrientationDegrees(float degrees) { settings_.orientationDegrees = degrees; }
    int emissionCount() const { return settings_.emissionCount; }
    void setEmissionCount(int count) { settings_.emissionCount = count; }

    Material& material() { return material_; }
    const Material& material() const { return material_; }

  private:
    struct Burst {
        std::uint32_t index = 0;  // counts bursts since construction, so a replay differs
        double startTime = 0.0;
        ParticleSystemSettings settings;
    };

    void emit(double startTime);
    void rebuildParticles();

    ParticleSystemSettings settings_;
    Material material_;
    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double nextBurstTime_ = 0.0;
    std::uint32_t burstCount_ = 0;
    std::vector<Burst> bursts_;
    std::vector<Particle> particles_;
};

}  // namespace engine

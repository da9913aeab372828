/*
 * Drives a particle system through play(), advance() and stop() and checks the bursts it gives
 * off. The tests start from one small burst setup and change a few fields at a time. play() emits
 * the first burst at once, and advance() then moves, fades, shrinks and finally removes the
 * particles. Playing and being alive are separate: a cycle can outlast its particles, and
 * particles can outlast a stop.
 */
#include "engine/anim/particle_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

ParticleSystemSettings bloodSettings() {
    ParticleSystemSettings s;
    s.duration = 0.5f;
    s.loop = false;
    s.emissionCount = 12;
    s.startLifetime = 0.4f;
    s.startSize = 10.0f;
    s.startSpeed = 100.0f;
    s.seed = 7;
    return s;
}

// Collects the particles of each frame, not just the last, so two runs that differ at any sampled
// moment compare unequal.
std::vector<Particle> framesOf(ParticleSystem& system, int frames, float dt) {
    std::vector<Particle> all;
    system.play();
    for (int i = 0; i < frames; ++i) {
        system.advance(dt);
        all.insert(all.end(), system.particles().begin(), system.particles().end());
    }
    return all;
}

TEST(ParticleSystemTest, SameSeedAndCallsGiveTheSameParticlesAndAnotherSeedOthers) {
    ParticleSystem a(bloodSettings());
    ParticleSystem b(bloodSettings());
    ParticleSystemSettings other = bloodSettings();
    other.seed = 8;
    ParticleSystem c(other);
    const auto first = framesOf(a, 10, 1.0f / 30.0f);
    EXPECT_EQ(first, framesOf(b, 10, 1.0f / 30.0f));
    EXPECT_NE(first, framesOf(c, 10, 1.0f / 30.0f));
}

TEST(ParticleSystemTest, BurstThrowsOutFadesAndShrinksWithinItsBounds) {
    ParticleSystem system(bloodSettings());
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.particles().empty());
    system.play();
    ASSERT_EQ(system.particles().size(), 12u);
    for (const auto& p : system.particles()) {
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
        // Sizes vary by up to a quarter around the start size of 10, which gives 7.5 to 12.5.
        EXPECT_GE(p.size, 7.5f);
        EXPECT_LE(p.size, 12.5f);
        EXPECT_FLOAT_EQ(p.alpha, 1.0f);
    }
    // A copy, because advance() changes the particles that the system returns.
    const std::vector<Particle> start = system.particles();
    system.advance(0.2f);
    ASSERT_EQ(system.particles().size(), 12u);
    const float reach = 100.0f * 0.4f;  // speed times lifetime
    for (std::size_t i = 0; i < start.size(); ++i) {
        const Particle& p = system.particles()[i];
        const float distance = std::hypot(p.x, p.y);
        EXPECT_GT(distance, 0.0f);
        EXPECT_LE(distance, reach + 1e-3f);
        // 0.2 s is half of the 0.4 s lifetime, so half of the alpha is left.
        EXPECT_NEAR(p.alpha, 0.5f, 1e-5f);
        // Comparing by index works because no particle has died yet and the order is kept.
        EXPECT_LT(p.size, start[i].size);
    }
}

TEST(ParticleSystemTest, NonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem system(bloodSettings());
    system.play();
    system.advance(0.3f);
    EXPECT_TRUE(system.isPlaying());
    system.advance(0.15f);  // particles dead at 0.4 s, cycle still running until 0.5 s
    EXPECT_TRUE(system.particles().empty());
    EXPECT_TRUE(system.isPlaying());
    // 0.55 s in total, past the end of the cycle.
    system.advance(0.1f);
    EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystemTest, LoopingSystemBurstsEveryCycleUntilStopped) {
    ParticleSystemSettings s = bloodSettings();
    s.loop = true;
    s.duration = 0.25f;
    ParticleSystem system(s);
    system.play();
    system.advance(0.3f);  // bursts at 0 and 0.25, both alive
    EXPECT_EQ(system.particles().size(), 24u);
    system.advance(5.0f);
    EXPECT_TRUE(system.isPlaying());

    system.stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());  // live particles finish their lifetime
    // Longer than the 0.4 s lifetime, so even a burst made just before the stop is gone.
    system.advance(0.45f);
    EXPECT_TRUE(system.particles().empty());
    // Four more cycle lengths pass, and a stopped system must not burst again.
    system.advance(1.0f);
    EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystemTest, StopWithClearRemovesParticlesAndPlayWhilePlayingDoesNothing) {
    ParticleSystem system(bloodSettings());
    system.play();
    system.advance(0.1f);
    const float time = system.time();
    // A second play() neither rewinds the time nor adds another 12 particles.
    system.play();
    EXPECT_FLOAT_EQ(system.time(), time);
    EXPECT_EQ(system.particles().size(), 12u);
    system.stop(true);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isAlive());
}

TEST(ParticleSystemTest, OrientationAimsTheBurstAndSettingsAreReadable) {
    struct Case {
        float orientation;
        float dirX;
        float dirY;
    };
    for (const Case& c : {Case{90.0f, 0.0f, 1.0f}, Case{0.0f, 1.0f, 0.0f}, Case{180.0f, -1.0f, 0.0f}}) {
        ParticleSystemSettings s = bloodSettings();
        // No spread removes the random angle, so the direction can be checked exactly.
        s.spreadDegrees = 0.0f;
        ParticleSystem system(s);
        system.setOrientationDegrees(c.orientation);
        system.setStartSize(4.0f);
        EXPECT_FLOAT_EQ(system.orientationDegrees(), c.orientation);
        EXPECT_FLOAT_EQ(system.startSize(), 4.0f);
        system.play();
        system.advance(0.1f);
        for (const auto& p : system.particles()) {
            const float d = std::hypot(p.x, p.y);
            // Dividing by the distance leaves only the direction, whatever the speed of the
            // particle.
            EXPECT_NEAR(p.x / d, c.dirX, 1e-4f);
            EXPECT_NEAR(p.y / d, c.dirY, 1e-4f);
            EXPECT_LE(p.size, 4.0f * 1.25f);
        }
    }
}

TEST(ParticleSystemTest, DegenerateSettingsNeverHangOrFlood) {
    ParticleSystemSettings s = bloodSettings();
    s.loop = true;
    s.duration = 0.0f;  // no cycle: a single burst
    ParticleSystem zeroCycle(s);
    zeroCycle.play();
    zeroCycle.advance(0.1f);
    EXPECT_EQ(zeroCycle.particles().size(), 12u);

    s.duration = 1e-4f;
    ParticleSystem tiny(s);
    tiny.play();
    tiny.advance(100.0f);
    // 100 s would hold a million cycles of 0.0001 s. The limit allows for 65 bursts of 12, or 780
    // particles.
    EXPECT_LE(tiny.particles().size(), 12u * 65u);

    s = bloodSettings();
    s.emissionCount = 0;
    ParticleSystem none(s);
    none.play();
    none.advance(0.1f);
    EXPECT_TRUE(none.particles().empty());
    // Even without particles the 0.5 s cycle has to run out before the system stops playing.
    none.advance(1.0f);
    EXPECT_FALSE(none.isPlaying());
}

TEST(ParticleSystemTest, MaterialCarriesTheRenderOrder) {
    ParticleSystem system;
    EXPECT_EQ(system.material().renderQueue(), Material::kDefaultRenderQueue);
    // material() gives access to the system's own material, so the change is seen by the next
    // call.
    system.material().setRenderQueue(4000);
    EXPECT_EQ(system.material().renderQueue(), 4000);
}

}  // namespace
}  // namespace engine

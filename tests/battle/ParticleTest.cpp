// The eased sprite particle and the particle trail along its curve.

#include "battle/Particle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/PlayerAttackParticle.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"

namespace {

// The key has to be the same where the template is registered and where the trail gets its
// _imgPrefab, or the trail would find no particle to spawn.
constexpr const char* kParticleTemplate = "Test/AttackParticle";

class ParticleTest : public ::testing::Test {
  protected:
    // Plain pointers into the scenario's world, which owns the objects; they are valid until the
    // object is destroyed.
    struct Made {
        engine::GameObject* object;
        Particle* particle;
        engine::Sprite* sprite;
    };
    // The sprite is added before the particle that works on it. Position, size and colour set here
    // are the starting values; the particle stays still until play() is called, which leaves room
    // to set its targets.
    Made make(engine::Vec3 position, int width, int height, engine::Color color) {
        engine::GameObject& object = s.world().createObject("particle");
        object.transform().setLocalPosition(position);
        auto& sprite = object.addComponent<engine::Sprite>();
        sprite.setSize(width, height);
        auto& particle = object.addComponent<Particle>();
        particle.setColor(color);
        return {&object, &particle, &sprite};
    }

    engine::Scenario s;
};

// Each value moves by a tenth of its remaining distance: x goes 100 to 90, width 40 + (20 - 40) /
// 10 = 38, height 60 to 56, red 1 to 0.9. Size eases from the sprite's own width and height, not
// from _scale, which play() records as 1 by 1. The starting z of 7 is dropped to 0.
TEST_F(ParticleTest, EachFrameClosesATenthOfTheWay) {
    Made p = make({100.0f, -50.0f, 7.0f}, 40, 60, {1.0f, 0.5f, 0.0f, 1.0f});
    p.particle->_moveTo = {0.0f, 0.0f};
    p.particle->_scaleTo = {20.0f, 20.0f};
    p.particle->_colorTo = {0.0f, 0.5f, 1.0f, 0.0f};
    p.particle->play();
    EXPECT_EQ(p.particle->_move, engine::Vec2(100.0f, -50.0f));
    EXPECT_EQ(p.particle->_scale, engine::Vec2(1.0f, 1.0f));
    EXPECT_EQ(p.particle->_color, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));

    s.runFrames(1);
    EXPECT_EQ(p.object->transform().localPosition(), engine::Vec3(90.0f, -45.0f, 0.0f));
    EXPECT_EQ(p.sprite->width(), 38);
    EXPECT_EQ(p.sprite->height(), 56);
    EXPECT_FLOAT_EQ(p.sprite->color().r, 0.9f);
    EXPECT_FLOAT_EQ(p.sprite->color().g, 0.5f);
    EXPECT_FLOAT_EQ(p.sprite->color().b, 0.1f);
    EXPECT_FLOAT_EQ(p.sprite->color().a, 0.9f);
    EXPECT_FALSE(p.particle->_die);
}

TEST_F(ParticleTest, ArrivalDependsOnPositionAndColourOnly) {
    struct Case {
        const char* what;
        engine::Vec3 from;
        engine::Color colorFrom;
        bool dead;
    };
    // Both rows are equally far from their size, 1 against 500, so size cannot explain the
    // different results. In the first row x is 0.9 and y 0.5 away, and the widest colour gap is
    // blue's 0.95, all below one. In the second row x is 1.1 away and green a full 1.0.
    const Case cases[] = {
        {"within a unit, far from its size", {10.9f, 20.5f, 0.0f}, {0.2f, 0.9f, 0.05f, 0.1f}, true},
        {"a unit and more away", {11.1f, 20.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Made p = make(c.from, 1, 1, c.colorFrom);
        p.particle->_moveTo = {10.0f, 20.0f};
        p.particle->_scaleTo = {500.0f, 500.0f};
        p.particle->_colorTo = {1.0f, 0.0f, 1.0f, 1.0f};
        p.particle->play();
        s.runFrames(1);
        EXPECT_EQ(p.particle->_die, c.dead);
        s.world().destroyNow(*p.object);
    }
}

// Width is a whole number, so the fraction of a step is lost: 1 + 1.9 gives 2, then 2 + 1.8 gives
// 3, and so on up to 10 + 1 = 11 at the tenth frame. From there 11 + 0.9 falls back to 11, and the
// target of 20 is never reached. This is why arrival cannot wait for the size.
TEST_F(ParticleTest, SizeStopsWhereAStepFallsBelowAWholeUnit) {
    Made p = make({0.0f, 0.0f, 0.0f}, 1, 1, engine::kWhite);
    // A distant target keeps the particle under way: after 30 frames about 212 of the 5000 units
    // remain, so the size is not standing still because of arrival.
    p.particle->_moveTo = {5000.0f, 0.0f};
    p.particle->_scaleTo = {20.0f, 20.0f};
    p.particle->_colorTo = engine::kWhite;
    p.particle->play();
    s.runFrames(10);
    EXPECT_EQ(p.sprite->width(), 11);
    s.runFrames(20);
    EXPECT_EQ(p.sprite->width(), 11);
    EXPECT_EQ(p.sprite->height(), 11);
}

TEST_F(ParticleTest, NothingMovesBeforePlayOrAfterArrival) {
    Made idle = make({50.0f, 0.0f, 0.0f}, 30, 30, engine::kWhite);
    idle.particle->_moveTo = {0.0f, 0.0f};
    s.runFrames(2);
    EXPECT_EQ(idle.object->transform().localPosition(), engine::Vec3(50.0f, 0.0f, 0.0f));

    // Half a unit away and already in its final colour, this particle arrives in its first frame.
    // That frame still shrinks it from 30 to 28; any later step would go on toward 10.
    Made arrived = make({0.5f, 0.0f, 0.0f}, 30, 30, engine::kWhite);
    arrived.particle->_moveTo = {0.0f, 0.0f};
    arrived.particle->_scaleTo = {10.0f, 10.0f};
    arrived.particle->_colorTo = engine::kWhite;
    arrived.particle->play();
    s.runFrames(1);
    ASSERT_TRUE(arrived.particle->_die);
    const int width = arrived.sprite->width();
    // The object can still be read after arrival, so a particle does not remove itself; the trail
    // that spawned it does the clearing.
    s.runFrames(3);
    EXPECT_EQ(arrived.sprite->width(), width);
}

TEST(PlayerAttackParticleCurveTest, RunsFromStartToEndAndIgnoresTheSecondControlPoint) {
    const engine::Vec2 start{0.0f, 0.0f};
    const engine::Vec2 end{100.0f, 0.0f};
    const engine::Vec2 a1{10.0f, 30.0f};
    struct Case {
        float t;
        engine::Vec2 expected;
    };
    // c = 3 (a1 - start) = (30, 90): start + c t + (end - start - c) t^3.
    const Case cases[] = {{0.0f, start}, {1.0f, end}, {0.5f, {23.75f, 33.75f}}};
    for (const Case& c : cases) {
        // Two very different second control points must give the same position. For t = 0.5, x is
        // 30 * 0.5 + (100 - 30) * 0.125 = 23.75 and y is 90 * 0.5 - 90 * 0.125 = 33.75.
        for (engine::Vec2 a2 : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{-900.0f, 400.0f}}) {
            const engine::Vec2 at = PlayerAttackParticle::bezierCurve(start, end, a1, a2, c.t);
            EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.t;
            EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.t;
        }
    }
}

class PlayerAttackParticleTest : public ::testing::Test {
  protected:
    // The seed is set before the trail exists, because the trail already has its random _speed
    // before generate is called. The trail begins with an odd position and scale so that their
    // reset by generate can be seen.
    void SetUp() override {
        engine::RandomStreams::setSeed(20261226);
        s.engine().templates().registerTemplate(kParticleTemplate, [](engine::GameObject& root) {
            root.addComponent<engine::Sprite>().setSize(4, 4);
            root.addComponent<Particle>();
        });
        panel = &s.world().createObject("charactersPanel");
        panel->transform().setLocalPosition({-300.0f, 100.0f, 0.0f});
        engine::GameObject& object = s.world().createObject("trail");
        object.transform().setLocalPosition({12.0f, 34.0f, 5.0f});
        object.transform().setLocalScale({2.0f, 2.0f, 1.0f});
        trail = &object.addComponent<PlayerAttackParticle>();
        trail->_imgPrefab = kParticleTemplate;
        trailObject = object.handle();
    }

    // Once generated, the trail is itself a child of the panel, so children without a Particle are
    // skipped, as are those already marked destroyed but still listed.
    std::vector<Particle*> liveParticles() {
        std::vector<Particle*> found;
        for (engine::GameObject* child : panel->children()) {
            if (auto* particle = child->getComponent<Particle>();
                particle != nullptr && !child->isDestroyed())
                found.push_back(particle);
        }
        return found;
    }

    engine::Scenario s;
    engine::GameObject* panel = nullptr;
    PlayerAttackParticle* trail = nullptr;
    // The trail destroys its own object. The handle then yields null, whereas the raw trail
    // pointer would dangle, so checks after that point go through the handle.
    engine::ObjectHandle trailObject;
};

TEST_F(PlayerAttackParticleTest, GenerateSetsTheCurveUnderThePanel) {
    EXPECT_GE(trail->_speed, 0.0f);
    EXPECT_LE(trail->_speed, 0.1f);
    // The speed is a whole number of ninetieths, from 0 to 9 / 90 = 0.1.
    EXPECT_FLOAT_EQ(std::round(trail->_speed * 90.0f), trail->_speed * 90.0f);

    struct TileLike {
        engine::Color _particleColor;
    };
    trail->generate(*panel, TileLike{{0.2f, 0.4f, 0.6f, 0.3f}}, {10.0f, 20.0f}, {300.0f, -80.0f});
    EXPECT_EQ(trailObject.get()->parent(), panel);
    EXPECT_EQ(trailObject.get()->transform().localPosition(), engine::Vec3());
    EXPECT_EQ(trailObject.get()->transform().localScale(), engine::Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(trail->_color, engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    EXPECT_EQ(trail->_center, engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(trail->_start, engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(trail->_end, engine::Vec2(300.0f, -80.0f));
    // One horizontal offset g in [-200, 199] moves both control points.
    EXPECT_EQ(trail->_c1.y, 20.0f);
    EXPECT_EQ(trail->_c2.y, -80.0f);
    // The offset is subtracted from both ends: g = 50 would put _c1 at x = -40 and _c2 at x = 250.
    const float g = 10.0f - trail->_c1.x;
    EXPECT_EQ(300.0f - trail->_c2.x, g);
    EXPECT_GE(g, -200.0f);
    EXPECT_LE(g, 199.0f);
    EXPECT_TRUE(trail->_isPlay);
}

TEST_F(PlayerAttackParticleTest, ReachesTheEndAfterAFixedNumberOfFramesAndFinishesOnce) {
    std::vector<engine::Vec2> finishes;
    trail->Finish = [&](engine::Vec2 lastPos) { finishes.push_back(lastPos); };
    trail->generate(*panel, engine::Color{1.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    // The random speed would change how many frames the flight takes. At zero the count is fixed:
    // frame 35 is still short of 0.95 and frame 36 reaches it.
    trail->_speed = 0.0f;

    s.runFrames(35);
    EXPECT_TRUE(finishes.empty());
    EXPECT_LT(trail->_t, 0.95f);
    s.runFrames(1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_GE(trail->_t, 0.95f);
    EXPECT_FALSE(trail->_isPlay);
    // The flight ends at the first _t of 0.95 or more and reports the curve point there, without
    // snapping to _end. A receiver of Finish gets a place close to the target, not the target
    // itself.
    const engine::Vec2 expected =
        PlayerAttackParticle::bezierCurve(trail->_start, trail->_end, trail->_c1, trail->_c2, trail->_t);
    EXPECT_EQ(finishes[0], expected);
    EXPECT_EQ(trail->_center, expected);

    // Five particles at most, in the tile's colour at full opacity, sized toward 10..29.
    std::vector<Particle*> particles = liveParticles();
    EXPECT_EQ(particles.size(), PlayerAttackParticle::maxParticles);
    for (Particle* particle : particles) {
        // The trail was given an opacity of 0.5, but its particles head for 1.
        EXPECT_EQ(particle->_colorTo, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(particle->_scaleTo.x, particle->_scaleTo.y);
        EXPECT_GE(particle->_scaleTo.x, 10.0f);
        EXPECT_LE(particle->_scaleTo.x, 29.0f);
        EXPECT_TRUE(particle->_play);
        // Swirling around the head at a radius of 30 to 59.
        const float radius = engine::distance(particle->_moveTo, trail->_center);
        // The hundredth of slack on both sides absorbs float rounding in the distance.
        EXPECT_GE(radius, 29.99f);
        EXPECT_LE(radius, 59.01f);
    }

    // The particles settle and go; then the trail goes, without a second Finish.
    ASSERT_TRUE(s.runUntil([&] { return trailObject.get() == nullptr; }, 600, "trail gone"));
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(liveParticles().empty());
}

// A trail that is not playing and has no particles counts as finished, so generate has to be
// called before frames run on a new trail.
TEST_F(PlayerAttackParticleTest, ATrailNeverStartedRemovesItself) {
    s.runFrames(2);
    EXPECT_EQ(trailObject.get(), nullptr);
}

}  // namespace

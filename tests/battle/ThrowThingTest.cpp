// Thrown things: the clockwise spin and where a knife or an axe stops spinning.

#include "battle/ThrowThing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/harness/scenario.hpp"

namespace {

// Stands in for the battle controller.
class FakeBattle : public engine::Component, public ThrowThingBattle {
  public:
    std::optional<Target> target;
    std::optional<Target> ThrowThingTarget() const override { return target; }
};

class ThrowThingTest : public ::testing::Test {
  protected:
    engine::GameObject& makeBattle(std::optional<ThrowThingBattle::Target> target) {
        engine::GameObject& object = s.world().createObject("MainGameSystem");
        object.addComponent<FakeBattle>().target = std::move(target);
        return object;
    }
    engine::GameObject& throwAt(float x, const std::string& tag) {
        engine::GameObject& thing = s.world().createObject("Thrown");
        thing.setTag(tag);
        thing.transform().setLocalPosition({x, 40.0f, 0.0f});
        thing.addComponent<ThrowThing>();
        return thing;
    }

    engine::Scenario s;
};

TEST_F(ThrowThingTest, KnivesAndAxesStopNearTheMonsterShurikensAndMeatballsSpinOn) {
    // The monster stands at (500, 40); the thing is `distance` units to its left.
    struct Case {
        const char* thing;
        const char* tag;
        float distance;
        std::optional<float> restDegrees;
    };
    const Case cases[] = {
        {"Knife", "Untagged", 260.0f, std::nullopt},  {"Knife", "Untagged", 250.0f, 270.0f},
        {"Knife", "Untagged", 10.0f, 270.0f},         {"Axe", "Untagged", 250.0f, 250.0f},
        {"Shuriken", "Untagged", 0.0f, std::nullopt}, {"Knife", "Meatball", 0.0f, std::nullopt},
    };
    const float frame = s.stepSeconds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + " " + c.tag + " at " + std::to_string(c.distance));
        engine::GameObject& battle = makeBattle(ThrowThingBattle::Target{{500.0f, 40.0f, 0.0f}, c.thing});
        engine::GameObject& thing = throwAt(500.0f - c.distance, c.tag);
        s.runFrames(3);
        const ThrowThing& spin = *thing.getComponent<ThrowThing>();
        EXPECT_EQ(spin.stopRotate, c.restDegrees.has_value());
        EXPECT_FLOAT_EQ(thing.transform().localRotationZ(), c.restDegrees.value_or(-1500.0f * frame * 3));
        s.world().destroyNow(thing);
        s.world().destroyNow(battle);
    }
}

TEST_F(ThrowThingTest, KeepsSpinningWithoutControllerMonsterOrHero) {
    engine::GameObject& lone = throwAt(490.0f, "Untagged");
    s.runFrames(2);
    EXPECT_FLOAT_EQ(lone.transform().localRotationZ(), -1500.0f * s.stepSeconds() * 2);
    s.world().destroyNow(lone);

    makeBattle(std::nullopt);
    engine::GameObject& thing = throwAt(490.0f, "Untagged");
    s.runFrames(2);
    EXPECT_FALSE(thing.getComponent<ThrowThing>()->stopRotate);
    EXPECT_FLOAT_EQ(thing.transform().localRotationZ(), -1500.0f * s.stepSeconds() * 2);
}

TEST_F(ThrowThingTest, AStoppedKnifeStaysStillOnceOutOfRange) {
    engine::GameObject& battle = makeBattle(ThrowThingBattle::Target{{500.0f, 40.0f, 0.0f}, "Knife"});
    engine::GameObject& thing = throwAt(300.0f, "Untagged");
    s.runFrames(1);
    ASSERT_TRUE(thing.getComponent<ThrowThing>()->stopRotate);
    battle.getComponent<FakeBattle>()->target->monsterLocalPosition = {5000.0f, 40.0f, 0.0f};
    s.runFrames(3);
    EXPECT_EQ(thing.transform().localRotationZ(), 270.0f);
}

}  // namespace

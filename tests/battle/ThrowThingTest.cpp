// Thrown things in the game's own battle scene: the clockwise spin and where a knife or an axe stops
// spinning near the monster.

#include "battle/ThrowThing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

// Puts thrown objects at chosen distances from the monster of a running battle, runs a few frames
// and reads their rotation. What is being thrown comes from the hero's currentThrowingThing and
// the object's tag, so both are set before the first frame. A thing either turns by the spin speed
// each frame or rests at a fixed angle with stopRotate set.
class ThrowThingTest : public battle_scene::BattleSceneFixture {
  protected:
    // The battle of mission 2, which the stored progress has opened, with its hero and monster in.
    MainGameSystem& startOpenBattle() {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 30);
        MainGameSystem& mgs = startBattle(2);
        runUntilState(mgs, GameState::GAME_PLAYING, "the wave's field animation ends");
        return mgs;
    }

    // A thrown thing on the monster's panel, `distance` units to the monster's left.
    engine::GameObject& throwAt(Monster& monster, float distance, const std::string& tag) {
        // Sharing the monster's parent makes the two local positions comparable, and only x
        // differs, so the distance is exact.
        engine::GameObject* panel = monster.gameObject().parent();
        engine::GameObject& thing = scenario->world().createObject("Thrown", panel);
        thing.setTag(tag);
        const engine::Vec3 target = monster.transform().localPosition();
        thing.transform().setLocalPosition({target.x - distance, target.y, target.z});
        // Added last, so the component starts with its tag and position in place.
        thing.addComponent<ThrowThing>();
        return thing;
    }
};

TEST_F(ThrowThingTest, KnivesAndAxesStopNearTheMonsterShurikensAndMeatballsSpinOn) {
    MainGameSystem& mgs = startOpenBattle();
    Hero* hero = mgs._hero.get();
    Monster* monster = mgs._monster.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(monster, nullptr);
    struct Case {
        const char* thing;
        const char* tag;
        float distance;
        // The angle at which the thing comes to rest; empty when it spins on.
        std::optional<float> restDegrees;
    };
    // The knife's stopping range ends between 250, which still stops it, and 260, which doesn't.
    // The axe stops at 250 too but rests at another angle. A shuriken spins on even at distance 0,
    // and so does a thing tagged Meatball, although the hero holds a knife.
    const Case cases[] = {
        {Hero::THROWING_KNIFE, "Untagged", 260.0f, std::nullopt},
        {Hero::THROWING_KNIFE, "Untagged", 250.0f, 270.0f},
        {Hero::THROWING_KNIFE, "Untagged", 10.0f, 270.0f},
        {Hero::THROWING_AXE, "Untagged", 250.0f, 250.0f},
        {Hero::THROWING_SHURIKEN, "Untagged", 0.0f, std::nullopt},
        {Hero::THROWING_KNIFE, "Meatball", 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + " " + c.tag + " at " + std::to_string(c.distance));
        hero->currentThrowingThing = c.thing;
        engine::GameObject& thing = throwAt(*monster, c.distance, c.tag);
        scenario->runFrames(1);
        const ThrowThing& spin = *thing.getComponent<ThrowThing>();
        EXPECT_EQ(spin.mgs.get(), &mgs);
        EXPECT_EQ(spin.stopRotate, c.restDegrees.has_value());
        // Clockwise is negative, so a thing still spinning shows one frame's turn below zero.
        EXPECT_FLOAT_EQ(thing.transform().localRotationZ(),
                        c.restDegrees.value_or(-ThrowThing::spinDegreesPerSecond * scenario->stepSeconds()));
        scenario->world().destroyNow(thing);
    }
}

TEST_F(ThrowThingTest, AStoppedKnifeStaysStillAndALoneThingSpinsOn) {
    MainGameSystem& mgs = startOpenBattle();
    ASSERT_NE(mgs._monster.get(), nullptr);
    mgs._hero.get()->currentThrowingThing = Hero::THROWING_KNIFE;
    engine::GameObject& knife = throwAt(*mgs._monster.get(), 100.0f, "Untagged");
    scenario->runFrames(1);
    ASSERT_TRUE(knife.getComponent<ThrowThing>()->stopRotate);
    // Far outside the stopping range: if the distance were judged anew each frame, the knife would
    // start to turn again.
    knife.transform().setLocalPosition({-5000.0f, 0.0f, 0.0f});
    scenario->runFrames(3);
    EXPECT_EQ(knife.transform().localRotationZ(), 270.0f);

    // Without a monster to aim at, it spins on.
    Monster& monster = *mgs._monster.get();
    // The reference above is taken first, because throwAt still needs the monster's panel and
    // position after the battle has let go of it.
    mgs._monster = nullptr;
    // The hero's thing is still the knife, which at distance 0 would stop at once if the battle
    // had a monster.
    engine::GameObject& axe = throwAt(monster, 0.0f, "Untagged");
    scenario->runFrames(2);
    EXPECT_FALSE(axe.getComponent<ThrowThing>()->stopRotate);
    EXPECT_FLOAT_EQ(axe.transform().localRotationZ(),
                    -ThrowThing::spinDegreesPerSecond * scenario->stepSeconds() * 2);
}

}  // namespace

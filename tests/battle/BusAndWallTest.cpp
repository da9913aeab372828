// The bus's start and play operations, and the wall's load from the stored wall rank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PlayerPrefs.hpp"
#include "tests/battle/ActorFixture.hpp"

namespace {

using actor_fixture::ActorFixture;
using actor_fixture::RelayLog;

// Spawns the bus and the wall from their templates and checks what they take from stored settings
// and how they react. The bus tests run a first frame before using it, then call its play
// operations and read the current animation and the relayed events. The wall test stores a rank,
// lets the wall load once and compares its figures and picture.
class BusAndWall : public ActorFixture {};

TEST_F(BusAndWall, TheBusTakesTheEffectsVolumeAndDrawsItsBreathOverTheCharacters) {
    // Stored before the bus is spawned, because the bus takes the volume over when it starts.
    PlayerPrefs::SetFloat("sfxVolume", 0.25f);
    Bus& bus = spawn<Bus>("Prefab/Bus");
    scenario->runFrames(1);
    EXPECT_TRUE(bus._animation.valid());
    EXPECT_EQ(bus.audio->source().volume(), 0.25f);
    EXPECT_EQ(bus.fireBreath->particles().material().renderQueue(), Bus::kBreathRenderQueue);
    EXPECT_EQ(bus.iceBreath->particles().material().renderQueue(), Bus::kBreathRenderQueue);
}

TEST_F(BusAndWall, EveryStrikeReturnsTheBusToItsLoopingIdle) {
    Bus& bus = spawn<Bus>("Prefab/Bus");
    RelayLog relays;
    relays.attach(bus);
    scenario->runFrames(1);
    for (const char* strike :
         {Bus::MINIGUN, Bus::MEDKIT, Bus::FLAMETHROWER, Bus::ICETHROWER, Bus::LAUNCHER}) {
        SCOPED_TRACE(strike);
        bus.ChangeSkin(strike);
        EXPECT_EQ(bus._animation->skeleton().skin(), strike);
        // Drops the events of the strike before, so that each check below is met by this strike
        // alone.
        relays.calls.clear();
        // powerUsePlay plays the animation named here, so the name has to be set before the call.
        bus._currenAttack = std::string(strike) + "_attack";
        bus.powerUsePlay();
        EXPECT_FALSE(bus.overridePlaying);
        // Long enough for the strike to start, finish and end, after which the bus must be back in
        // its idle without a further call.
        scenario->runSeconds(1.6f);
        EXPECT_TRUE(relays.has("event:action_started@" + bus._currenAttack));
        EXPECT_TRUE(relays.has("event:action_finished@" + bus._currenAttack));
        EXPECT_TRUE(relays.has("end:" + bus._currenAttack));
        EXPECT_EQ(Current(bus), std::make_pair(std::string("idle"), true));
    }
    bus.walkPlay();
    EXPECT_EQ(Current(bus), std::make_pair(std::string("walk"), true));
}

TEST_F(BusAndWall, TheBusHurtsTheControllersMonsterOnlyWhenThereIsOne) {
    Bus& bus = spawn<Bus>("Prefab/Bus");
    scenario->runFrames(1);
    // Called in three stages: with no currentMonster callback, with one that returns an empty
    // reference, and with a real monster. The first two must do nothing.
    bus.MonsterAttackedPlay();
    engine::ComponentRef<Monster> current;
    // Captures by reference, so the monster assigned later is seen without setting the callback
    // again.
    bus.currentMonster = [&current] { return current; };
    bus.MonsterAttackedPlay();

    Monster& monster = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::BASIC));
    current = &monster;
    bus.MonsterAttackedPlay();
    EXPECT_EQ(Current(monster), std::make_pair(std::string("hurt"), true));
    scenario->runSeconds(0.15f);
    EXPECT_TRUE(monster.isPlaying("basic_hurt"));
}

struct WallCase {
    std::int32_t storedRank;
    float hp, hitPoint;
    std::string label;
    int picture;  // 1..5, 0: none
};

TEST_F(BusAndWall, TheWallTakesItsHealthDamageAndPictureFromTheStoredRank) {
    // Ranks 0 and 9 have no picture and fall back to 350 health and no hit damage.
    const std::vector<WallCase> cases{
        {0, 350, 0, "350", 0},    {1, 350, 0, "350", 1},     {3, 1000, 0, "1000", 3},
        {4, 1500, 50, "1500", 4}, {5, 3000, 150, "3000", 5}, {9, 350, 0, "350", 0},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE("wall_rank " + std::to_string(c.storedRank));
        EncryptedPlayerPrefs::SetInt("wall_rank", c.storedRank);
        Wall& wall = spawn<Wall>("Prefab/Wall");
        scenario->runFrames(2);
        // The wall does not load by itself: two frames pass without effect until startInit is set.
        EXPECT_FALSE(wall.isInit);
        wall.startInit = true;
        scenario->runFrames(1);
        ASSERT_TRUE(wall.isInit);
        EXPECT_EQ(wall._hp, c.hp);
        EXPECT_EQ(wall._maxHp, c.hp);
        EXPECT_EQ(wall._hitPoint, c.hitPoint);
        EXPECT_EQ(wall.hpLabel->text(), c.label);
        const std::vector<engine::ComponentRef<engine::Sprite>> pictures{wall.wall1, wall.wall2, wall.wall3,
                                                                         wall.wall4, wall.wall5};
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Pictures are numbered from 1, so index 2 belongs to rank 3. For picture 0 none may
            // be active.
            EXPECT_EQ(pictures[i]->gameObject().activeSelf(), static_cast<int>(i) + 1 == c.picture) << i + 1;
        }
        if (c.picture == 0) {
            EXPECT_FALSE(wall.currentSprite.valid());
        } else {
            EXPECT_TRUE(wall.currentSprite == pictures[static_cast<std::size_t>(c.picture - 1)]);
        }
        // A later change of the rank does not reach a loaded wall.
        EncryptedPlayerPrefs::SetInt("wall_rank", 2);
        // A second load would replace this value with the health of the new rank, so keeping 10
        // proves that the wall loads once.
        wall._hp = 10.0f;
        scenario->runFrames(1);
        EXPECT_EQ(wall._hp, 10.0f);
        scenario->world().destroyNow(wall.gameObject());
    }
}

}  // namespace

// The monster's parameter loads (wave and survival), its part of the battle screen, the blinking
// power gauge, the frozen look and its play operations.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/components/material_component.hpp"
#include "engine/util/random.hpp"
#include "tests/battle/ActorFixture.hpp"

namespace {

using actor_fixture::ActorFixture;

// The fixture's screen widgets, manager and scenario are shared by the tests below. The mission
// and play mode are set on the manager before a monster spawns, because its load reads them.
class MonsterSetup : public ActorFixture {};

// One row of the wave load: the first six fields are what goes in, the rest what the monster must
// hold afterwards. An empty skin means that the load selects none.
struct LoadCase {
    std::int32_t mission;
    PlayMode mode;
    std::string prefab;
    MonsterName name;
    std::int32_t rank;
    MonsterType type;
    float hp, maxhp, melee, ranged;
    std::string skin;
};

TEST_F(MonsterSetup, TheWaveLoadTurnsRankAndStatLineIntoHealthAndAttackPoints) {
    // Rows that differ in one input show what that input changes. Basic at rank 1 keeps a maximum
    // of 270 in missions 2 and 4, but starts mission 2 at 216, which is 80 percent; rank 10 in
    // mission 3 gives 1566 * 0.8 = 1252.8. Cop at rank 10 has more health and melee as a boss than
    // as a middle monster, and ranged points only as a boss. Both limit modes replace melee with
    // 999999 and put on the anvil skin, while Professor keeps its 15 ranged points.
    const std::vector<LoadCase> cases{
        {2, PlayMode::NORMAL, "Basic", MonsterName::BASIC, 1, MonsterType::BASIC, 216, 270, 20, 0, ""},
        {3, PlayMode::NORMAL, "Basic", MonsterName::BASIC, 10, MonsterType::BASIC, 1252.8f, 1566, 74, 0, ""},
        {4, PlayMode::NORMAL, "Basic", MonsterName::BASIC, 1, MonsterType::BASIC, 270, 270, 20, 0, ""},
        {9, PlayMode::NORMAL, "Cop", MonsterName::COP, 10, MonsterType::BOSS, 3285, 3285, 102, 60, ""},
        {9, PlayMode::NORMAL, "Cop", MonsterName::COP, 10, MonsterType::MIDDLE, 2655, 2655, 93, 0, ""},
        {9, PlayMode::NORMAL, "Farmer", MonsterName::FARMER, 10, MonsterType::BOSS, 3285, 3285, 102, 0, ""},
        {9, PlayMode::NORMAL, "Kamikaze", MonsterName::KAMIKAZE, 1, MonsterType::BASIC, 270, 270, 200, 0, ""},
        {9, PlayMode::NORMAL, "Fisherman", MonsterName::FISHERMAN, 0, MonsterType::BASIC, 7326, 7326, 3140, 0,
         ""},
        {9, PlayMode::TIME_LIMIT, "Kamikaze", MonsterName::KAMIKAZE, 1, MonsterType::BASIC, 270, 270, 999999,
         0, "anvil"},
        {9, PlayMode::MOVE_LIMIT, "Professor", MonsterName::PROFESSOR, 1, MonsterType::BOSS, 567, 567, 999999,
         15, "anvil"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " " + c.prefab + " rank " +
                     std::to_string(c.rank));
        // Level and mode come first, since spawnMonster returns with the load already done and
        // later changes would not reach this monster.
        manager().currentLevel = c.mission;
        manager().missionPlayMode = c.mode;
        Monster& monster = spawnMonster(c.prefab, Enemy(c.name, c.rank, c.type));
        ASSERT_TRUE(monster.isInit);
        EXPECT_EQ(monster._rank, c.rank);
        // Current health gets a tolerant comparison because a fraction such as 1252.8 has no exact
        // float; the maximum and the attack points are whole numbers and must match exactly.
        EXPECT_FLOAT_EQ(monster._hp, c.hp);
        EXPECT_EQ(monster._maxhp, c.maxhp);
        EXPECT_EQ(monster._meleeAtackPoint, c.melee);
        EXPECT_EQ(monster._rangedAttackPoint, c.ranged);
        EXPECT_EQ(monster._animation->skeleton().skin(), c.skin);
        // Destroying at once keeps a row's monster from running on beside the next one.
        scenario->world().destroyNow(monster.gameObject());
    }
}

// The survival load is a second path with its own inputs (specialEnemy and monsterRankSurvival),
// its own start flag and its own done flag. It runs inside a frame, so the fields are filled by
// hand on a bare spawn. Health starts at the full 703, and melee is the computed 370 rather than
// the limit modes' 999999.
TEST_F(MonsterSetup, ASurvivalMonsterStartsAtFullHealthWithoutLimitRules) {
    manager().currentLevel = 0;
    manager().missionPlayMode = PlayMode::SURVIVAL;
    Monster& monster = spawn<Monster>("Prefab/Monsters/Kamikaze");
    monster.specialEnemy.Type = MonsterType::MIDDLE;
    monster.specialEnemy.MonsterPower = MonsterPower::DIRTY;
    monster.specialEnemy.PowerBlocksNum = 3;
    monster.specialEnemy.MonsterBlock = PowerStrikePower::RED;
    monster.specialEnemy.BlockMaxValue = 12.0f;
    monster.monsterRankSurvival = 2;
    // A leftover power is planted here, so that NONE afterwards proves the load clears it instead
    // of finding it empty.
    monster._tempPower = MonsterPower::HEAL;
    monster.hud = screen.monster;
    // The flag goes up last: the next frame acts on it and needs the enemy data, rank and hud in
    // place.
    monster.startSpecialInit = true;
    scenario->runFrames(1);
    EXPECT_TRUE(monster.isSpecialInit);
    // The wave flag stays down, so code that waits for a monster to be ready has to know which of
    // the two loads it used.
    EXPECT_FALSE(monster.isInit);
    EXPECT_EQ(monster._rank, 2);
    EXPECT_EQ(monster._hp, 703.0f);
    EXPECT_EQ(monster._maxhp, 703.0f);
    EXPECT_EQ(monster._meleeAtackPoint, 370.0f);
    EXPECT_EQ(monster._tempPower, MonsterPower::NONE);
    EXPECT_EQ(monster._monsterPower, MonsterPower::DIRTY);
    EXPECT_EQ(monster._powerBlocksNum, 3);
    EXPECT_EQ(monster._monsterBlock, PowerStrikePower::RED);
    EXPECT_EQ(monster._monsterBlockMax, 12.0f);
    EXPECT_EQ(screen.monster.rankLabel->_toN, 2);
}

// For a DAMAGE monster that is not a boss, the load draws _tempPower at random. The fixed seed
// makes the 40 draws repeatable, and comparing whole sets checks both sides: each of the four
// values turns up, and FIXED or DAMAGE never does. With four equally likely values, 40 draws would
// miss one about 4 times in 100000.
TEST_F(MonsterSetup, ADamageMonsterOffTheBossLineDrawsItsWalkingPower) {
    engine::RandomStreams::setSeed(20261226);
    manager().currentLevel = 9;
    manager().missionPlayMode = PlayMode::NORMAL;
    std::set<MonsterPower> drawn;
    for (int i = 0; i < 40; ++i) {
        Monster& monster = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::MIDDLE,
                                                       MonsterPower::DAMAGE, PowerStrikePower::RED, 5));
        drawn.insert(monster._tempPower);
        scenario->world().destroyNow(monster.gameObject());
    }
    EXPECT_EQ(drawn, (std::set<MonsterPower>{MonsterPower::NONE, MonsterPower::CHAINED, MonsterPower::HEAL,
                                             MonsterPower::DIRTY}));

    // The boss is spawned bare because _tempPower has to be planted before the load, and
    // spawnMonster would return after it. HEAL surviving the frame shows that the boss path
    // neither draws a power nor clears the old one.
    Monster& boss = spawn<Monster>("Prefab/Monsters/Basic");
    boss._tempPower = MonsterPower::HEAL;
    boss.enemy =
        Enemy(MonsterName::BASIC, 1, MonsterType::BOSS, MonsterPower::DAMAGE, PowerStrikePower::RED, 5);
    boss.startInit = true;
    scenario->runFrames(1);
    EXPECT_EQ(boss._tempPower, MonsterPower::HEAL);
}

// The width belongs to the icon: the scull is drawn 51 wide, the other four 60.
struct PowerLookCase {
    MonsterPower power;
    PowerStrikePower block;
    std::string icon;
    int width;
};

TEST_F(MonsterSetup, TheScreenShowsTheMonsterAndItsPowerGaugeAndIcon) {
    manager().currentLevel = 9;
    const std::vector<PowerLookCase> cases{
        {MonsterPower::DIRTY, PowerStrikePower::GREEN, "slime", 60},
        {MonsterPower::CHAINED, PowerStrikePower::BLUE, "chain", 60},
        {MonsterPower::FIXED, PowerStrikePower::PURPLE, "block_fixed", 60},
        {MonsterPower::HEAL, PowerStrikePower::ORANGE, "heart", 60},
        {MonsterPower::DAMAGE, PowerStrikePower::RED, "scull", 51},
    };
    for (const PowerLookCase& c : cases) {
        SCOPED_TRACE(c.icon);
        // Both parents are switched off before each spawn, so finding them active shows that this
        // load turned them on, not the one before.
        screen.gaugeParent->setActive(false);
        screen.iconParent->setActive(false);
        Monster& monster =
            spawnMonster("Cop", Enemy(MonsterName::COP, 4, MonsterType::BOSS, c.power, c.block, 8));
        // The block's lower-case name is the sprite prefix, so GREEN needs green_ps for the gauge
        // and green_ps_gs for its back. A new colour needs both sprites.
        const std::string colour = EnumLowerName(c.block);
        EXPECT_EQ(screen.monster.powerGauge->spriteName(), colour + "_ps");
        EXPECT_EQ(screen.gaugeBack->spriteName(), colour + "_ps_gs");
        EXPECT_TRUE(screen.gaugeParent->activeSelf());
        EXPECT_EQ(screen.monster.powerIcon->spriteName(), c.icon);
        EXPECT_EQ(screen.monster.powerIcon->width(), c.width);
        EXPECT_TRUE(screen.iconParent->activeSelf());
        scenario->world().destroyNow(monster.gameObject());
    }
    // The last monster is already destroyed, yet the widgets keep what its load wrote, so they can
    // still be read here.
    EXPECT_EQ(screen.monster.avatar->spriteName(), "cop");
    EXPECT_TRUE(screen.monster.avatar->enabled());
    EXPECT_EQ(screen.monster.avatarBack->spriteName(), "cop");
    EXPECT_TRUE(screen.monster.avatarBack->enabled());
    EXPECT_FALSE(screen.monster.name->text().empty());
    EXPECT_EQ(screen.monster.rankLabel->_toN, 4);

    // The loop left both parents active, so this monster without a power has to hide them itself.
    Monster& plain = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::BASIC));
    EXPECT_FALSE(screen.gaugeParent->activeSelf());
    EXPECT_FALSE(screen.iconParent->activeSelf());
    EXPECT_FALSE(plain.isPowerBlinking);
}

// The blink starts when the charge reaches the maximum of 5 and must not start again on later
// frames, when the gauge is still full. A charge of 4 for two frames leaves it still.
TEST_F(MonsterSetup, TheFullGaugeBlinksOnceUntilTheChargeDropsBelowFull) {
    manager().currentLevel = 9;
    Monster& monster = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::BASIC,
                                                   MonsterPower::DIRTY, PowerStrikePower::GREEN, 5));
    engine::GameObject& gaugeParent = *screen.gaugeParent.get();
    monster._monsterBlockCurrent = 4.0f;
    scenario->runFrames(2);
    EXPECT_FALSE(monster.isPowerBlinking);
    EXPECT_FALSE(engine().tweens().isTweening(gaugeParent));

    // A charge above the maximum is cut back in the frame that follows: 7 becomes 5, and the fill
    // is 5 / 5 = 1.
    monster._monsterBlockCurrent = 7.0f;
    scenario->runFrames(1);
    EXPECT_EQ(monster._monsterBlockCurrent, 5.0f);
    EXPECT_TRUE(monster.isPowerBlinking);
    EXPECT_EQ(screen.monster.powerGauge->fillAmount(), 1.0f);
    EXPECT_TRUE(engine().tweens().isTweening(gaugeParent));
    scenario->runSeconds(0.3f);
    EXPECT_GT(gaugeParent.transform().localScale().x, 1.0f);
    // Many full frames have passed by now, and one tween is still the total. Without the
    // isPowerBlinking guard, tweens could pile up on the same object.
    EXPECT_EQ(engine().tweens().activeCount(), 1u);

    // Dropping below full must cancel the tween and also restore the scale. The pulse is caught
    // midway, above 1, so a bare cancel would leave the gauge enlarged.
    monster._monsterBlockCurrent = 0.0f;
    scenario->runFrames(1);
    EXPECT_FALSE(monster.isPowerBlinking);
    EXPECT_EQ(screen.monster.powerGauge->fillAmount(), 0.0f);
    EXPECT_FALSE(engine().tweens().isTweening(gaugeParent));
    EXPECT_EQ(gaugeParent.transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(MonsterSetup, FreezingGlowsBlueAndStopsTheKindsEffectsAndThawingEndsInIdle) {
    manager().currentLevel = 9;
    Monster& monster = spawnMonster("Burned", Enemy(MonsterName::BURNED, 1, MonsterType::BASIC));
    ASSERT_EQ(monster.ownEffects.size(), 2u);
    // This reference is held across freeze and thaw, so the shader has to change on the same
    // material; swapping in another material object would go unseen here.
    engine::Material& material = monster.gameObject().getComponent<engine::MaterialComponent>()->material();
    EXPECT_EQ(material.shaderName(), engine::Material::kSkeletonShader);
    for (const auto& effect : monster.ownEffects) {
        EXPECT_TRUE(effect->isPlaying());
    }

    // The hit comes right before the freeze, so the freeze meets a monster that is reacting rather
    // than one at rest.
    monster.attackedPlay(false, false);
    // With an argument isFrozen sets the state, without one it reads it. Setting it changes the
    // shader and stops the effects in the same call, with no frame in between.
    monster.isFrozen(true);
    EXPECT_TRUE(monster.isFrozen());
    EXPECT_EQ(material.shaderName(), actor_fixture::kFrozenShader);
    EXPECT_EQ(material.color("_EmisColor"), engine::MaterialColor::fromRgba(engine::Rgba{0, 75, 223, 255}));
    EXPECT_FALSE(monster.slapFX->isPlaying());
    for (const auto& effect : monster.ownEffects) {
        EXPECT_FALSE(effect->isPlaying());
    }

    monster.isFrozen(false);
    EXPECT_FALSE(monster.isFrozen());
    EXPECT_EQ(material.shaderName(), engine::Material::kSkeletonShader);
    for (const auto& effect : monster.ownEffects) {
        EXPECT_TRUE(effect->isPlaying());
    }
    // Thawing does not resume what the freeze interrupted: the monster goes to idle.
    EXPECT_EQ(Current(monster), std::make_pair(std::string("idle"), true));
}

TEST_F(MonsterSetup, OnlyBlastKindsStayOnTheirMeleeAttackAndAWalkTakesTheWalkClipsLength) {
    manager().currentLevel = 9;
    Monster& kamikaze = spawnMonster("Kamikaze", Enemy(MonsterName::KAMIKAZE, 1, MonsterType::BASIC));
    Monster& basic = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::BASIC));
    kamikaze.meleeAttackPlay();
    basic.meleeAttackPlay();
    // The queue tells the kinds apart: Basic has one clip waiting behind its attack, which brings
    // it back to idle, while Kamikaze has none and holds the attack.
    EXPECT_EQ(kamikaze._animation->skeleton().queuedCount(), 0u);
    EXPECT_EQ(basic._animation->skeleton().queuedCount(), 1u);
    scenario->runSeconds(1.5f);
    EXPECT_EQ(Current(basic), std::make_pair(std::string("idle"), true));
    EXPECT_EQ(Current(kamikaze).first, "melee_attack");
    EXPECT_TRUE(kamikaze.overridePlaying);

    // Speed 0 would stop the skeleton's clock. The walk length is still the clip's own duration,
    // not scaled by speed, and by the end of attackedPlay the time scale is back at 1.
    basic.SetAnimationSpeed(0.0f);
    basic.walkPlay();
    EXPECT_EQ(Current(basic), std::make_pair(std::string("walk"), true));
    EXPECT_EQ(basic.walkAnimDur, basic._animation->skeleton().findClip("walk")->durationSeconds);
    basic.attackedPlay(true, false);
    EXPECT_EQ(basic._animation->skeleton().timeScale(), 1.0f);
    // Dying directly after a ranged attack starts must replace that attack at once rather than
    // wait for it to end.
    basic.rangeAttackPlay();
    basic.diePlay();
    EXPECT_EQ(Current(basic), std::make_pair(std::string("die"), false));
    EXPECT_TRUE(basic.isPlaying("basic_die"));
}

}  // namespace

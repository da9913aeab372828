// The hero's parameter load: stored progress and equipped or rented weapons become battle stats,
// attack animations, sounds and the skin; the battle screen shows the hero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "tests/battle/ActorFixture.hpp"

namespace {

using actor_fixture::ActorFixture;

// Spawns heroes and checks what their load makes of the stored preferences: health, attack points,
// animation names, sounds, skin and the hero's part of the screen. The preferences must be written
// before the load, because it runs once and a rental stored later does not reach that hero. Tests
// that loop over heroes destroy each one before the next is spawned. The load also writes: it sets
// a used rental flag back to 0, so one flag serves one battle.
class HeroSetup : public ActorFixture {};

// The maximum health comes from the health rank (620 at rank 3), while the current health is taken
// as stored, so 450 stays 450. Bob has no melee weapon, which leaves that name empty and its
// points at 0.
TEST_F(HeroSetup, StoredProgressBecomesTheHerosStatsAndTheScreenShowsHim) {
    EncryptedPlayerPrefs::SetInt("bob_rank", 7);
    EncryptedPlayerPrefs::SetInt("bob_hp_rank", 3);
    EncryptedPlayerPrefs::SetInt("bob_hp", 450);
    EncryptedPlayerPrefs::SetInt("bob_exp", 1200);
    EncryptedPlayerPrefs::SetString("bob_weapon", "shotgun");
    EncryptedPlayerPrefs::SetInt("shotgun_rank", 2);

    Hero& hero = spawnHero(HeroName::BOB);
    ASSERT_TRUE(hero.isInit);
    EXPECT_EQ(hero._rank, 7);
    EXPECT_EQ(hero._hpRank, 3);
    EXPECT_EQ(hero._hp, 450.0f);
    EXPECT_EQ(hero._maxhp, 620.0f);
    EXPECT_EQ(hero._exp, 1200.0f);

    StatParameters shotgun = Hero::GetWeaponParameters("shotgun", 2);
    EXPECT_EQ(hero.weaponRange, "shotgun");
    EXPECT_EQ(hero.weaponMelee, "");
    EXPECT_EQ(hero._rangeAttackPoint, shotgun["damage"]);
    EXPECT_EQ(hero._rangeAttackCrit, shotgun["crit"]);
    EXPECT_EQ(hero._meleeAttackPoint, 0.0f);
    EXPECT_EQ(hero._meleeAttackCrit, 0.0f);
    EXPECT_EQ(hero._currentRangeAttack, "shotgun_attack");
    EXPECT_EQ(hero._currentMeleeAttack, "");
    EXPECT_EQ(hero.rangeAttackAudio, "bob_weapon3");
    EXPECT_EQ(hero.totalArrows, 1);
    EXPECT_EQ(hero.IDLE_ANIM, "idle");
    EXPECT_EQ(hero._animation->skeleton().skin(), "shotgun");
    EXPECT_EQ(Current(hero), std::make_pair(std::string("entry"), false));

    EXPECT_EQ(screen.hero.avatar->spriteName(), "bob");
    EXPECT_TRUE(screen.hero.avatar->enabled());
    EXPECT_EQ(screen.hero.avatarBack->spriteName(), "bob");
    EXPECT_TRUE(screen.hero.avatarBack->enabled());
    EXPECT_FALSE(screen.hero.name->text().empty());
    EXPECT_EQ(screen.hero.rankLabel->_toN, 7);
    EXPECT_EQ(screen.hero.rankLabel->_speed, 10);
}

// A missing rank reads as 1, but missing health reads as 0 and is not filled up to the maximum of
// 1000. The keys are deleted rather than zeroed, since a stored 0 is a different case.
TEST_F(HeroSetup, MissingProgressReadsAsItsDefaults) {
    for (const char* key :
         {"hunter_rank", "hunter_hp_rank", "hunter_hp", "hunter_exp", "hunter_weapon", "bow_rank"}) {
        store->deleteKey(key);
    }
    Hero& hero = spawnHero(HeroName::HUNTER);
    EXPECT_EQ(hero._rank, 1);
    EXPECT_EQ(hero._hpRank, 1);
    EXPECT_EQ(hero._hp, 0.0f);
    EXPECT_EQ(hero._maxhp, 1000.0f);
    EXPECT_EQ(hero.weaponRange, "bow");
    EXPECT_EQ(hero._rangeAttackPoint, Hero::GetWeaponParameters("bow", 1)["damage"]);
}

// One stored weapon and what the load derives from it. The range name is also the expected skin,
// even where the stored weapon is a melee one: with the chainsaw the skin is knife_range.
struct WeaponSetCase {
    HeroName hero;
    std::string equippedKey, equipped;
    std::string range, melee;
    std::string rangeAttack, meleeAttack, rangeSound, meleeSound, thrown, idle, hurt, die;
    int arrows;
};

TEST_F(HeroSetup, EachWeaponGivesItsAnimationsSoundsAndProjectiles) {
    const std::vector<WeaponSetCase> cases{
        {HeroName::BOB, "bob_weapon", "m16", "m16", "", "assault_attack", "", "bob_weapon4", "", "", "idle",
         "hurt", "die", 1},
        {HeroName::HUNTER, "hunter_weapon", "advanced_bow", "advanced_bow", "advanced_bow", "bow_attack",
         "bow_melee_attack", "hunter_weapon2", "hunter_weapon2", "", "bow_idle", "bow_hurt", "bow_die", 1},
        {HeroName::HUNTER, "hunter_weapon", "crossbow", "crossbow", "crossbow", "crossbow_attack",
         "crossbow_melee_attack", "hunter_weapon3", "hunter_weapon2", "", "crossbow_idle", "crossbow_hurt",
         "crossbow_die", 1},
        {HeroName::HUNTER, "hunter_weapon", "autocrossbow", "autocrossbow", "autocrossbow",
         "autocrossbow_attack", "crossbow_melee_attack", "hunter_weapon5", "hunter_weapon2", "",
         "crossbow_idle", "crossbow_hurt", "crossbow_die", 3},
        {HeroName::CRASHGIRL, "crashgirl_range_weapon", "shuriken", "shuriken", "knife_melee", "throw_attack",
         "cut_attack", "crashgirl_weapon1", "crashgirl_weapon2", "Shuriken", "throw_idle", "throw_hurt",
         "throw_die", 1},
        {HeroName::CRASHGIRL, "crashgirl_melee_weapon", "chainsaw", "knife_range", "chainsaw", "throw_attack",
         "chainsaw_attack", "crashgirl_weapon1", "crashgirl_weapon3", "Knife", "throw_idle", "throw_hurt",
         "throw_die", 1},
        // A stored weapon of another hand reads as the hand's default.
        {HeroName::BOB, "bob_weapon", "katana", "rifle", "", "rifle_attack", "", "bob_weapon1", "", "",
         "idle", "hurt", "die", 1},
    };
    for (const WeaponSetCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.hero)) + " " + c.equipped);
        EncryptedPlayerPrefs::SetString(c.equippedKey, c.equipped);
        Hero& hero = spawnHero(c.hero);
        EXPECT_EQ(hero.weaponRange, c.range);
        EXPECT_EQ(hero.weaponMelee, c.melee);
        EXPECT_EQ(hero._currentRangeAttack, c.rangeAttack);
        EXPECT_EQ(hero._currentMeleeAttack, c.meleeAttack);
        EXPECT_EQ(hero.rangeAttackAudio, c.rangeSound);
        EXPECT_EQ(hero.meleeAttackAudio, c.meleeSound);
        EXPECT_EQ(hero.currentThrowingThing, c.thrown);
        EXPECT_EQ(hero.IDLE_ANIM, c.idle);
        EXPECT_EQ(hero.HURT_ANIM, c.hurt);
        EXPECT_EQ(hero.DIE_ANIM, c.die);
        EXPECT_EQ(hero.totalArrows, c.arrows);
        EXPECT_EQ(hero._animation->skeleton().skin(), c.range);
        // The hunter uses one weapon for both distances, so his melee values have to equal the
        // range ones.
        if (c.hero == HeroName::HUNTER) {
            EXPECT_EQ(hero._meleeAttackPoint, hero._rangeAttackPoint);
            EXPECT_EQ(hero._meleeAttackCrit, hero._rangeAttackCrit);
        }
        if (c.hero == HeroName::CRASHGIRL) {
            // Her melee weapon has a rank of its own, apart from the range weapon's, and a missing
            // one counts as 1.
            const std::int32_t meleeRank = EncryptedPlayerPrefs::GetInt(c.melee + "_rank", 1);
            EXPECT_EQ(hero._meleeAttackPoint, Hero::GetWeaponParameters(c.melee, meleeRank)["damage"]);
        }
        // Without this the shuriken would still be stored in the chainsaw case, which expects the
        // default knife_range.
        store->deleteKey(c.equippedKey);
        scenario->world().destroyNow(hero.gameObject());
    }
}

// A stored 0 is not a missing key, so the default for missing ranks does not help here; the load
// itself has to treat 0 as rank 1.
TEST_F(HeroSetup, AStoredWeaponRankOfZeroGivesTheRankOneValues) {
    EncryptedPlayerPrefs::SetString("bob_weapon", "mossberg");
    EncryptedPlayerPrefs::SetInt("mossberg_rank", 0);
    Hero& hero = spawnHero(HeroName::BOB);
    EXPECT_EQ(hero._rangeAttackPoint, Hero::GetWeaponParameters("mossberg", 1)["damage"]);
    // Rules out that the check above passes only because both sides are 0.
    EXPECT_GT(hero._rangeAttackPoint, 0.0f);
}

struct RentalCase {
    HeroName hero;
    bool rangeFlag, meleeFlag;
    std::string range, melee;
};

// A set flag replaces the stored weapon with the hero's top one: crashgirl gets the axe, the
// katana or both, depending on her flags. The hunter's range flag gives the autocrossbow to both
// of his slots.
TEST_F(HeroSetup, ARentedTopWeaponIsUsedAtRankFiveForOneBattleAndItsFlagReadsZeroAfterwards) {
    const std::vector<RentalCase> cases{
        {HeroName::BOB, true, false, "ak74", ""},
        {HeroName::HUNTER, true, false, "autocrossbow", "autocrossbow"},
        {HeroName::CRASHGIRL, true, false, "axe", "knife_melee"},
        {HeroName::CRASHGIRL, false, true, "knife_range", "katana"},
        {HeroName::CRASHGIRL, true, true, "axe", "katana"},
    };
    for (const RentalCase& c : cases) {
        const std::string name = EnumLowerName(c.hero);
        SCOPED_TRACE(name + (c.rangeFlag ? " range" : "") + (c.meleeFlag ? " melee" : ""));
        EncryptedPlayerPrefs::SetInt(name + "_top_range_weapon", c.rangeFlag ? 1 : 0);
        EncryptedPlayerPrefs::SetInt(name + "_top_melee_weapon", c.meleeFlag ? 1 : 0);
        // A rank of 1 is stored for the weapon itself, so the rank 5 values can come only from the
        // rental.
        EncryptedPlayerPrefs::SetInt(c.range + "_rank", 1);

        Hero& hero = spawnHero(c.hero);
        EXPECT_EQ(hero.weaponRange, c.range);
        EXPECT_EQ(hero.weaponMelee, c.melee);
        const std::int32_t rangeRank = c.rangeFlag ? 5 : 1;
        EXPECT_EQ(hero._rangeAttackPoint, Hero::GetWeaponParameters(c.range, rangeRank)["damage"]);
        if (c.meleeFlag) {
            EXPECT_EQ(hero._meleeAttackPoint, Hero::GetWeaponParameters("katana", 5)["damage"]);
        }
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(name + "_top_range_weapon", -1), 0);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(name + "_top_melee_weapon", -1), 0);
        scenario->world().destroyNow(hero.gameObject());
    }
}

// For these two heroes the load leaves a melee flag at 1, unlike crashgirl's, which is used and
// set to 0.
TEST_F(HeroSetup, TheMeleeFlagsOfBobAndHunterAreLeftAsTheyAre) {
    for (HeroName name : {HeroName::BOB, HeroName::HUNTER}) {
        const std::string key = EnumLowerName(name) + "_top_melee_weapon";
        EncryptedPlayerPrefs::SetInt(key, 1);
        Hero& hero = spawnHero(name);
        EXPECT_TRUE(hero.isInit);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(key, -1), 1) << key;
        scenario->world().destroyNow(hero.gameObject());
    }
}

// Uses spawn() instead of spawnHero(), so the load waits until the test sets startInit. Before
// that, frames pass without effect: the maximum health keeps its starting 100 and the rental flag
// is not used up.
TEST_F(HeroSetup, TheLoadRunsOnceAndOnlyAfterTheControllerAsksForIt) {
    EncryptedPlayerPrefs::SetInt("bob_top_range_weapon", 1);
    Hero& hero = spawn<Hero>("Prefab/Heroes/bob");
    scenario->runFrames(3);
    EXPECT_FALSE(hero.isInit);
    EXPECT_EQ(hero._maxhp, 100.0f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_top_range_weapon", -1), 1);

    hero.startInit = true;
    scenario->runFrames(1);
    EXPECT_TRUE(hero.isInit);
    EXPECT_EQ(hero.weaponRange, "ak74");
    // A second rental stored during the battle is not taken by this hero.
    EncryptedPlayerPrefs::SetInt("bob_top_range_weapon", 1);
    scenario->runFrames(3);
    // A second load would have used the flag and left 0, so the 1 shows that the load did not run
    // again.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_top_range_weapon", -1), 1);
}

}  // namespace

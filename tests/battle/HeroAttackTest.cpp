// The hero's attack on the real battle scene, by hero and weapon: which animation plays where the
// monster stands, which point it deals, what the kill is credited to, and when the damage label
// shows (at the end of a firearm or melee animation, or when the last projectile lands); the
// tombstone's knock-back.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/DamageLabel.hpp"
#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/queries.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using HeroAttackTest = board_test::BoardFixture;

// Lets a hero attack on the real board and follows the hit from the settled move to the damage
// label. Each case stores a hero and a weapon, gets a board, places the monster by its step and
// reads damage, credit and animation one frame after the move. The damage is taken in that first
// frame but the label comes later, so the test keeps stepping until the number of labels grows.
// The second test sends the tombstone event directly, without an attack.
enum class Where { FAR, ONE_BEFORE_THE_END, AT_THE_HERO };

struct AttackCase {
    const char* hero;
    const char* weaponKey;
    const char* weapon;
    Where where;
    const char* animation;
    // Chooses the expected damage: the melee point if true, the range point if false, each times
    // the 3 blocks of the move.
    bool meleePoint;
    const char* lastHitBy;
    // Projectiles that fly before the label shows (0: the label comes with the animation's end).
    int projectiles;
};

std::size_t labelCount(engine::World& world) {
    return engine::findComponents<DamageLabel>(world).size();
}

// Distance works differently by hero: one step before the end the hunter already swings his bow,
// while crashgirl still throws and cuts only when the monster is at the hero. Her cut is credited
// to knife_melee although a shuriken is equipped.
TEST_F(HeroAttackTest, EachHeroAndWeaponAttacksByTheMonstersPlaceAndShowsItsLabelWhenTheHitLands) {
    const std::vector<AttackCase> cases{
        {"bob", "bob_weapon", "rifle", Where::FAR, "rifle_attack", false, "rifle", 0},
        {"bob", "bob_weapon", "m16", Where::AT_THE_HERO, "assault_attack", false, "m16", 0},
        {"hunter", "hunter_weapon", "bow", Where::FAR, "bow_attack", false, "bow", 1},
        // One step before the end the hunter swings his bow but deals its range point.
        {"hunter", "hunter_weapon", "bow", Where::ONE_BEFORE_THE_END, "bow_melee_attack", false, "bow", 0},
        {"hunter", "hunter_weapon", "crossbow", Where::FAR, "crossbow_attack", false, "crossbow", 1},
        {"hunter", "hunter_weapon", "autocrossbow", Where::FAR, "autocrossbow_attack", false, "autocrossbow",
         3},
        {"crashgirl", "crashgirl_range_weapon", "shuriken", Where::FAR, "throw_attack", false, "shuriken", 1},
        {"crashgirl", "crashgirl_range_weapon", "shuriken", Where::ONE_BEFORE_THE_END, "throw_attack", false,
         "shuriken", 1},
        {"crashgirl", "crashgirl_range_weapon", "shuriken", Where::AT_THE_HERO, "cut_attack", true,
         "knife_melee", 0},
        {"crashgirl", "crashgirl_melee_weapon", "chainsaw", Where::AT_THE_HERO, "chainsaw_attack", true,
         "chainsaw", 0},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " with " + c.weapon);
        EncryptedPlayerPrefs::SetString("active_hero", c.hero);
        EncryptedPlayerPrefs::SetString(c.weaponKey, c.weapon);
        GameSystem_3Match& mgs = playableBoard();
        Hero& hero = *mgs._hero;
        Monster& monster = *mgs._monster;
        monster._currentStep = c.where == Where::FAR                  ? 0
                               : c.where == Where::ONE_BEFORE_THE_END ? monster._totalSteps - 1
                                                                      : monster._totalSteps;
        // Two different points and no critical hits let the damage tell which attack was dealt: 10
        // * 3 = 30 or 30 * 3 = 90.
        hero._rangeAttackPoint = 10.0f;
        hero._meleeAttackPoint = 30.0f;
        hero._rangeAttackCrit = hero._meleeAttackCrit = 0.0f;
        paint(mgs);
        busyBoard(mgs);

        // A settled move of 3 blocks.
        const std::size_t labelsBefore = labelCount(scenario->world());
        mgs.blockAfterAttackNum = 3;
        mgs._playerAction = PlayerActions::MOVING;
        scenario->runFrames(1);
        EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYER_ANIMATING);
        EXPECT_EQ(monster._maxhp - monster._hp, (c.meleePoint ? 30.0f : 10.0f) * 3.0f);
        EXPECT_EQ(monster.lastHitBy, c.lastHitBy);
        EXPECT_EQ(hero._animation->skeleton().currentName(), c.animation);

        // A projectile is seen in many frames; the set counts it once, so an autocrossbow burst
        // gives 3.
        std::set<engine::GameObject*> flown;
        bool animationEnded = false;
        int framesAfterAnimation = -1;
        scenario->runUntil(
            [&] {
                for (engine::GameObject* arrow : engine::findObjectsWithTag(scenario->world(), "Arrow")) {
                    flown.insert(arrow);
                }
                // The counter is 0 at the check where the name changes and rises by one at each
                // later check, so 0 below means that label and idle came together.
                if (!animationEnded && hero._animation->skeleton().currentName() != c.animation) {
                    animationEnded = true;
                    framesAfterAnimation = 0;
                } else if (animationEnded) {
                    ++framesAfterAnimation;
                }
                return labelCount(scenario->world()) > labelsBefore;
            },
            600, "the damage label shows");
        EXPECT_EQ(static_cast<int>(flown.size()), c.projectiles);
        if (c.projectiles == 0) {
            // Shown in the frame in which the attack animation gives way to idle.
            EXPECT_EQ(framesAfterAnimation, 0);
        } else {
            EXPECT_EQ(hero.arrowsFired, 0);
            EXPECT_EQ(mgs.arrowsToFire, 0);
        }
        scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING; }, 600,
                           "back to the player");
        EncryptedPlayerPrefs::SetString(c.weaponKey, "");
    }
}

// Up to three steps from the end the monster is put back to half way and its attackAfter is
// cleared; at four steps both stay. An odd number of steps rounds down, as total / 2 is an integer
// division. The passes share one monster, so step and flag are set anew in each.
TEST_F(HeroAttackTest, TheTombstoneKnocksAMonsterThreeStepsFromTheEndBackToHalfWay) {
    GameSystem_3Match& mgs = playableBoard();
    Monster& monster = *mgs._monster;
    const int total = monster._totalSteps;
    for (const int left : {4, 3, 0}) {
        SCOPED_TRACE(std::to_string(left) + " steps from the end");
        monster._currentStep = total - left;
        monster.attackAfter = true;
        mgs.OnEventHeroAnim("tomb_fall", "die");
        const int expected = left <= 3 ? total / 2 : total - left;
        EXPECT_EQ(monster._currentStep, expected);
        EXPECT_EQ(monster.attackAfter, left > 3);
        if (left <= 3) {
            // The step has changed at once, but the figure needs time to reach its new place. Only
            // x and y are compared.
            scenario->runSeconds(0.4f);
            const engine::Vec3 at = monster.gameObject().transform().localPosition();
            const engine::Vec3 step = mgs.GetStepPosition(expected);
            EXPECT_NEAR(at.x, step.x, 0.01f);
            EXPECT_NEAR(at.y, step.y, 0.01f);
        }
    }
}

}  // namespace

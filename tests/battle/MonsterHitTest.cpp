// The monster's hits on the real battle scene: the critical bonus of its damage power by the
// number of targets, an invulnerable hero, the blast monsters into the wall and into the hero (and a
// revive after that), and the professor's radiation.

#include <gtest/gtest.h>

#include <string>

#include "battle/DamageLabel.hpp"
#include "battle/Hero.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/NumberText.hpp"
#include "battle/Wall.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/label.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

class MonsterHitTest : public board_test::BoardFixture {
  protected:
    // The battle of a mission, waiting for the player, with a hero who does not fall.
    GameSystem_3Match& battle(int level) {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);
        auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(level));
        runUntilState(mgs, GameState::GAME_PLAYING, "the first wave ready for a move");
        scenario->runFrames(2);
        mgs._hero->_hp = mgs._hero->_maxhp = 1.0e6f;
        return mgs;
    }

    // The texts of the damage labels now on screen.
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (DamageLabel* label : engine::findComponents<DamageLabel>(scenario->world())) {
            if (auto* text = label->gameObject().getComponentInChildren<engine::Label>()) {
                texts.push_back(text->text());
            }
        }
        return texts;
    }

    bool anyLabel(const std::string& text) {
        for (const std::string& shown : labels()) {
            if (shown == text) {
                return true;
            }
        }
        return false;
    }

    std::string crit() { return PopupsContainer::LocalizedText(engine(), "crit_message"); }
};

TEST_F(MonsterHitTest, TheDamagePowersCriticalHitAddsAFifthPerTargetAndOneMore) {
    struct Case {
        int targets;
        bool critical;
        float damage;
    };
    // 52.5 × 20 % = 10.5, to even 10.
    const Case cases[] = {{3, true, 92.5f}, {0, true, 62.5f}, {3, false, 52.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.targets) + " targets, critical " + std::to_string(c.critical));
        GameSystem_3Match& mgs = battle(2);
        paint(mgs);
        Hero& hero = *mgs._hero;
        Monster& monster = *mgs._monster;
        monster._meleeAtackPoint = 52.5f;
        monster._currentStep = monster._totalSteps;
        for (int x = 0; x < c.targets; ++x) {
            mgs.targetBlocks.emplace_back(mgs.blockAt(x, 0));
        }
        mgs.isCritical = c.critical;
        const float before = hero._hp;
        mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
        mgs.OnEventMonsterAnim("melee_started", "melee_attack");
        EXPECT_EQ(mgs._heroGetDamage, c.damage);
        EXPECT_EQ(before - hero._hp, c.damage);
        EXPECT_EQ(mgs.targetBlocks.size(), c.critical ? 0u : static_cast<std::size_t>(c.targets));
        // The hero's label rounds to a whole number, halves to even; the label takes the flag.
        const std::string number = c.damage == 62.5f ? "62" : c.damage == 92.5f ? "92" : "52";
        EXPECT_TRUE(anyLabel(c.critical ? crit() + "\n -" + number : "-" + number));
        EXPECT_FALSE(mgs.isCritical);
        EXPECT_FALSE(mgs.nonTouched);
    }
}

TEST_F(MonsterHitTest, AnInvulnerableHeroTakesNoHitAndNoLabelButABlastMonsterStillGoes) {
    // Mission 45 opens with a fisherman, a blast monster.
    GameSystem_3Match& mgs = battle(45);
    Hero& hero = *mgs._hero;
    Monster& monster = *mgs._monster;
    ASSERT_EQ(monster._name, MonsterName::FISHERMAN);
    hero.isInvulnerable = true;
    monster._currentStep = monster._totalSteps;
    const float before = hero._hp;
    const std::size_t labelsBefore = labels().size();
    const int stage = mgs._currentStage;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.OnEventMonsterAnim("melee_started", "melee_attack");
    EXPECT_EQ(hero._hp, before);
    EXPECT_EQ(labels().size(), labelsBefore);
    EXPECT_TRUE(mgs.nonTouched);
    // The blast ends the stage: the monster is gone and the next wave is due.
    EXPECT_FALSE(mgs._monster.valid());
    EXPECT_EQ(mgs._gameState, GameState::GAME_WORK);
    EXPECT_EQ(icons()[0]->state(), MonsterQueue::State::DEAD);
    scenario->runFrames(1);
    EXPECT_EQ(mgs._currentStage, stage + 1);
    EXPECT_EQ(stageText(), "stage 2/3");
}

TEST_F(MonsterHitTest, ABlastIntoTheWallLowersItShowsItsLabelAndEndsTheStage) {
    EncryptedPlayerPrefs::SetInt("walls", 1);
    EncryptedPlayerPrefs::SetInt("wall_rank", 1);
    GameSystem_3Match& mgs = battle(45);
    Monster& monster = *mgs._monster;
    monster._currentStep = monster._totalSteps - 1;
    mgs.AssembleWall();
    scenario->runFrames(2);
    ASSERT_TRUE(mgs._wall.valid());
    Wall& wall = *mgs._wall;
    wall._hp = 1.0e5f;
    const float wallBefore = wall._hp;
    const float heroBefore = mgs._hero->_hp;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.OnEventMonsterAnim("melee_started", "melee_attack");
    EXPECT_EQ(wallBefore - wall._hp, monster._meleeAtackPoint);
    EXPECT_EQ(mgs._hero->_hp, heroBefore);
    // The wall's label shows the plain number, through the blast, before "attack_finished".
    EXPECT_TRUE(anyLabel("-" + PlainNumberText(monster._meleeAtackPoint)));
    EXPECT_FALSE(mgs._monster.valid());
    EXPECT_EQ(mgs._gameState, GameState::GAME_WORK);
}

TEST_F(MonsterHitTest, ABlastThatKillsTheHeroCountsItsStageOnceThroughARevive) {
    GameSystem_3Match& mgs = battle(45);
    Hero& hero = *mgs._hero;
    Monster& monster = *mgs._monster;
    hero._hp = 1.0f;
    monster._currentStep = monster._totalSteps;
    const float hp = monster._hp;
    const int stage = mgs._currentStage;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.OnEventMonsterAnim("melee_started", "melee_attack");
    EXPECT_TRUE(hero.isDying);
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYER_ANIMATING);
    // The monster stays, spent, for a revive; its stage is already counted.
    ASSERT_TRUE(mgs._monster.valid());
    EXPECT_EQ(monster._hp, 0.0f);
    EXPECT_EQ(monster._lasthp, hp);
    EXPECT_EQ(mgs._currentStage, stage + 1);
    scenario->runUntil([&] { return mgs._gameEnd; }, 600, "the hero's death ends the battle");

    // The revive brings it back half way with its health; its second blast ends the stage.
    mgs.ResurrectHero(100);
    EXPECT_EQ(monster._hp, hp);
    const engine::Vec3 at = monster.gameObject().transform().localPosition();
    EXPECT_NEAR(at.x, mgs.GetStepPosition(monster._totalSteps / 2).x, 0.01f);
    hero._hp = 1.0e6f;
    monster._currentStep = monster._totalSteps;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs.OnEventMonsterAnim("melee_started", "melee_attack");
    EXPECT_FALSE(mgs._monster.valid());
    scenario->runFrames(1);
    EXPECT_EQ(mgs._currentStage, stage + 1);
    EXPECT_EQ(stageText(), "stage 2/3");
}

TEST_F(MonsterHitTest, RadiationTakesTenEachNewSecondFromStepSixUnlessFrozenOrShielded) {
    GameSystem_3Match& mgs = battle(2);
    Hero& hero = *mgs._hero;
    Monster& monster = *mgs._monster;
    // The professor's rule, on the mission's monster.
    monster._name = MonsterName::PROFESSOR;
    struct Case {
        const char* what;
        int step;
        bool frozen, invulnerable;
        float perSecond;
    };
    const Case cases[] = {{"at step 5", 5, false, false, 0.0f},
                          {"at step 6", 6, false, false, 10.0f},
                          {"frozen", 8, true, false, 0.0f},
                          {"under the aura", 8, false, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        monster._currentStep = c.step;
        monster.isFrozen(c.frozen);
        hero.isInvulnerable = c.invulnerable;
        // Whatever tick comes at once goes first; then every new whole second brings one.
        scenario->runSeconds(1.0f);
        const float before = hero._hp;
        scenario->runSeconds(3.0f);
        EXPECT_EQ(before - hero._hp, 3.0f * c.perSecond);
    }
    monster.isFrozen(false);
    hero.isInvulnerable = false;

    // Health taken to nothing while the monster acts: the hero dies once the player has the turn.
    monster._currentStep = 6;
    hero._hp = 5.0f;
    mgs._gameState = GameState::GAME_MONSTER_ANIMATING;
    scenario->runSeconds(1.1f);
    EXPECT_LE(hero._hp, 0.0f);
    EXPECT_FALSE(hero.isDying);
    mgs._gameState = GameState::GAME_PLAYING;
    scenario->runFrames(1);
    EXPECT_TRUE(hero.isDying);
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYER_ANIMATING);
}

}  // namespace

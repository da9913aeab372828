/*
 * Turns a settled board move into damage on the monster. TakeSettledMove checks the controller's
 * state, ResolveDestroyedBlocks works out the damage and takes it off the monster's _hp at once,
 * and StartHeroAttack starts the matching animation. The animation's events then spawn
 * projectiles. Either the end of the animation or the arrival of the last arrow shows the damage
 * kept in _monsterGetDamage and picks the next game state. The turn's state lives on the
 * controller, the hero and the monster, so the calls depend on this order.
 */
#include "battle/PlayerAttack.hpp"

#include <algorithm>
#include <cmath>

#include "battle/DamageMultiply.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterTurn.hpp"
#include "battle/NumberText.hpp"
#include "battle/UIElements.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/util/random.hpp"

namespace {

constexpr float kArrowRemoveDelay = 0.05f;
constexpr float kVolleyGapSeconds = 0.1f;
constexpr float kTombKnockBackSeconds = 0.3f;
constexpr float kDieSlideSeconds = 0.1f;
constexpr float kCrashgirlRangeSoundDelay = 0.2f;
constexpr float kIdleBloodStopDelay = 0.7f;

// The end of these animations must not show the damage, because their projectile may still be in
// flight. OnFinishedHeroAnim returns early for them; for arrows OnArrowArrived shows the damage
// instead.
bool resolvesOnArrival(const std::string& attack) {
    return attack == Hero::HUNTER_BOW_ATTACK || attack == Hero::HUNTER_CROSSBOW_ATTACK ||
           attack == Hero::HUNTER_AUTOCROSSBOW_ATTACK || attack == Hero::CRASHGIRL_THROW_ATTACK;
}

}  // namespace

// Tests the tiers from the top, so the first match wins. Exactly 50 blocks is still "impressive"
// with 2.5, and 51 is the first count that earns 3.0.
PlayerAttack::Rating PlayerAttack::RateMove(std::int32_t blocks) {
    if (blocks > 50) {
        return {"result_unbelievable", 1000, 3.0f};
    }
    if (blocks >= 36) {
        return {"result_impressive", 500, 2.5f};
    }
    if (blocks >= 26) {
        return {"result_awesome", 300, 1.8f};
    }
    if (blocks >= 16) {
        return {"result_good", 100, 1.5f};
    }
    return {nullptr, 0, 1.0f};
}

// Truncates 100 / crit, so the real chance moves in whole steps: 25 percent gives one in 4, and 30
// percent gives 3.33 and so one in 3.
std::int32_t PlayerAttack::CriticalDraws(float crit) {
    // Written as a negated test so that NaN also ends here, as well as zero and negative values.
    if (!(crit > 0.0f)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::trunc(100.0f / crit));
}

// Acts once per move: the action goes from MOVING to IDLE here, so further calls do nothing until
// another move is under way. Without a monster the count is dropped, so its blocks cannot add to a
// later attack.
void PlayerAttack::TakeSettledMove(const std::function<void()>& nothingDestroyed) {
    if (!mgs_.hasMonster()) {
        mgs_.blockAfterAttackNum = 0;
        return;
    }
    if (mgs_._playerAction != PlayerActions::MOVING) {
        return;
    }
    mgs_.comboSoundIndex = 0;
    mgs_._playerAction = PlayerActions::IDLE;
    mgs_.DestroyWrongBlocks();
    mgs_.showShade();
    if (mgs_.blockAfterAttackNum <= 0) {
        ClearBank();
        nothingDestroyed();
    } else if (!ResolveDestroyedBlocks()) {
        // The board refills first; the move is taken again once it settles, cascades included.
        return;
    }
    // Reached when the move is fully dealt with. The refill path returns earlier and keeps the
    // count, so blocks destroyed by cascades add to the same attack.
    mgs_.blockAfterAttackNum = 0;
}

// Uses the monster without a null check. TakeSettledMove runs its callback only after hasMonster()
// has passed, so call this from there or after the same test.
void PlayerAttack::NothingDestroyedGivesTheMonsterItsTurn() {
    Monster* monster = mgs_._monster.get();
    if (monster->_turn >= 2) {
        mgs_._gameState = GameState::GAME_PLAYING;
        mgs_.hideShade();
        return;
    }
    // The monster is thawed and its counter set to 1 before StartMonsterAttack, so a frozen
    // monster does attack after an empty move.
    monster->_turn = 1;
    monster->isFrozen(false);
    mgs_._gameState = GameState::GAME_MONSTER_ANIMATING;
    mgs_.StartMonsterAttack();
}

// Resets the flag and the factor together; ResolveDestroyedBlocks reads the factor only while the
// flag is set.
void PlayerAttack::ClearBank() {
    mgs_.canUseDamageMultiplier = false;
    mgs_.damageMultiplier = 1.0f;
    if (UIElements* ui = mgs_.ui(); ui != nullptr && ui->damageMultiply) {
        ui->damageMultiply->setActive(false);
    }
}

// Expects a positive block count and a live monster. Returns true once the damage is taken and the
// attack started, or false with no score or damage counted while the board still has holes.
bool PlayerAttack::ResolveDestroyedBlocks() {
    if (mgs_.hasEmptyCell()) {
        mgs_._gameState = GameState::GAME_BUSY;
        mgs_._playerAction = PlayerActions::WAITING;
        mgs_._isFilling = true;
        return false;
    }
    const std::int32_t blocks = mgs_.blockAfterAttackNum;
    // Ten points a block, with the tier bonus added below: 20 blocks give 200 + 100 = 300 before
    // the damage is added.
    mgs_.missionRecord += 10 * blocks;

    const Rating rating = RateMove(blocks);
    UIElements* ui = mgs_.ui();
    if (rating.textKey != nullptr) {
        mgs_.missionRecord += rating.scoreBonus;
        if (ui != nullptr && ui->_descriptLabel) {
            ui->_descriptLabel->setText(PopupsContainer::LocalizedText(mgs_.engine(), rating.textKey));
            if (auto* animation =
                    ui->_descriptLabel->gameObject().getComponent<engine::AnimatorComponent>()) {
                animation->animator().play("fadeInOutResult");
            }
        }
    }

    // Spends the multiplier banked by the previous move, so it must run before this move's rating
    // overwrites it. After a move of 20 blocks banked 1.5, a move of 30 blocks counts as 45 and
    // banks 1.8 for the next.
    const float blockFactor = mgs_.canUseDamageMultiplier ? static_cast<float>(blocks) * mgs_.damageMultiplier
                                                          : static_cast<float>(blocks);
    mgs_.damageMultiplier = rating.multiplier;
    // A multiplier of 1.0 means that nothing is banked, so a move below 16 blocks ends the streak
    // and hides the banner.
    mgs_.canUseDamageMultiplier = rating.multiplier > 1.0f;
    if (ui != nullptr && ui->damageMultiply) {
        engine::GameObject* banner = ui->damageMultiply.get();
        if (mgs_.canUseDamageMultiplier) {
            banner->setActive(true);
            if (auto* text = banner->getComponent<DamageMultiply>()) {
                text->setDamage(rating.multiplier);
            }
        } else {
            banner->setActive(false);
        }
    }

    Hero* hero = mgs_._hero.get();
    Monster* monster = mgs_._monster.get();
    float point = 0.0f;
    float crit = 0.0f;
    if (hero != nullptr) {
        // Melee values count only for CRASHGIRL with the monster on its last step, the same
        // condition under which StartHeroAttack records weaponMelee as the last weapon.
        const bool close =
            hero->_name == HeroName::CRASHGIRL && monster->_currentStep >= monster->_totalSteps;
        point = close ? hero->_meleeAttackPoint : hero->_rangeAttackPoint;
        crit = close ? hero->_meleeAttackCrit : hero->_rangeAttackCrit;
    }
    // With 2 points of attack and a factor of 45 the damage is 90, or 180 after a critical hit.
    float damage = point * blockFactor;
    // A chance of zero skips the roll completely and takes no draw from the "battle" stream. With
    // n = 4 the hit is critical when the draw is 1.
    if (const std::int32_t n = CriticalDraws(crit); n >= 1) {
        if (engine::RandomStreams::stream("battle").rangeInclusive(1, n) == 1) {
            damage *= 2.0f;
            mgs_.isCritical = true;
        }
    }

    if (blocks > EncryptedPlayerPrefs::GetInt("recordBlocksNumber", 0)) {
        EncryptedPlayerPrefs::SetInt("recordBlocksNumber", blocks);
    }
    if (damage > static_cast<float>(EncryptedPlayerPrefs::GetInt("recordDamageNumber", 0))) {
        EncryptedPlayerPrefs::SetInt("recordDamageNumber", static_cast<std::int32_t>(std::trunc(damage)));
    }
    // The score takes the truncated damage while the monster loses the exact value: 67.5 adds 67
    // points and removes 67.5 from _hp. CountScore follows once blocks, bonus and damage are all
    // in missionRecord.
    mgs_.missionRecord += static_cast<std::int32_t>(std::trunc(damage));
    mgs_.CountScore();
    // Health drops before the animation starts. PlayMonsterDamage later only shows
    // _monsterGetDamage and checks _hp, so subtracting there again would count the hit twice.
    monster->_hp -= damage;
    mgs_._monsterGetDamage = damage;
    StartHeroAttack();
    return true;
}

// Sets GAME_PLAYER_ANIMATING before the animation plays, because OnFinishedHeroAnim resolves an
// attack only in that state.
void PlayerAttack::StartHeroAttack() {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    mgs_._gameState = GameState::GAME_PLAYER_ANIMATING;
    Monster* monster = mgs_._monster.get();
    const std::int32_t step = monster != nullptr ? monster->_currentStep : 0;
    const std::int32_t total = monster != nullptr ? monster->_totalSteps : 1;
    bool melee = false;
    // CRASHGIRL strikes at close range on the last step, HUNTER already one step before it: on a
    // path of 10 steps that is 10 and 9. Other heroes use the range attack at every distance.
    switch (hero->_name) {
        case HeroName::CRASHGIRL:
            melee = step >= total;
            break;
        case HeroName::HUNTER:
            melee = step >= total - 1;
            break;
        default:
            break;
    }
    if (monster != nullptr) {
        monster->lastHitBy =
            hero->_name == HeroName::CRASHGIRL && melee ? hero->weaponMelee : hero->weaponRange;
    }
    if (melee) {
        hero->meleeAttackPlay();
    } else {
        hero->rangeAttackPlay();
    }
}

void PlayerAttack::OnStartedHeroAnim(const std::string& type) {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    if (type == hero->DIE_ANIM) {
        mgs_.showShade();
        if (auto* source = hero->audio.get()) {
            source->source().stop();
        }
        // HUNTER falls back to the left by a fixed amount; the other heroes slide to the right by
        // a random distance.
        engine::Vec3 slide{-50.0f, 50.0f, 0.0f};
        if (hero->_name != HeroName::HUNTER) {
            slide = {static_cast<float>(engine::RandomStreams::stream("battle").range(100, 150)), 20.0f,
                     0.0f};
        }
        engine::GameObject& object = hero->gameObject();
        mgs_.MoveGameobjectToPosition(object, object.transform().localPosition() + slide, kDieSlideSeconds,
                                      0.0f);
    } else if (type == hero->_currentRangeAttack && hero->_name == HeroName::CRASHGIRL) {
        // CRASHGIRL's range sound is timed from the start of the animation. BOB and HUNTER play
        // theirs at the "range_started" event instead.
        hero->startRoutine(hero->PlaySingleShotDelayed(hero->rangeAttackAudio, kCrashgirlRangeSoundDelay));
    }
}

// Shortens the flight as the monster comes nearer: 0.3 s at step 0, 0.155 s at step 5 of 10 and
// 0.01 s at the end. The clamp keeps the time positive when the step passes the total, and a total
// of 0 skips the division.
float PlayerAttack::FlightSeconds() const {
    const Monster* monster = mgs_._monster.get();
    float q = 0.0f;
    if (monster != nullptr && monster->_totalSteps > 0) {
        q = std::clamp(static_cast<float>(monster->_currentStep) / static_cast<float>(monster->_totalSteps),
                       0.0f, 1.0f);
    }
    return 0.3f - 0.29f * q;
}

// Creates the prefab under the characters panel at the hero's shoot point, or at the hero's origin
// when there is none. Returns null without a hero or panel or when the prefab gives no object, so
// callers must test the result.
engine::GameObject* PlayerAttack::SpawnAtShootPoint(const std::string& path, float offsetX, float offsetY) {
    Hero* hero = mgs_._hero.get();
    engine::GameObject* panel = mgs_.panelCharacters();
    if (hero == nullptr || panel == nullptr) {
        return nullptr;
    }
    engine::GameObject& heroObject = hero->gameObject();
    engine::Vec3 inHero{};
    if (engine::GameObject* shoot = hero->_shootPointPos.get()) {
        inHero = heroObject.transform().inverseTransformPoint(shoot->transform().position());
    }
    // The offset is added in the hero's own space, so it follows the hero's scale and rotation.
    // The result goes through world space because the new object is a child of the panel, not of
    // the hero.
    const engine::Vec3 world =
        heroObject.transform().transformPoint(inHero + engine::Vec3(offsetX, offsetY, 0.0f));
    engine::GameObject* object = mgs_.engine().instantiate(path, panel).get();
    if (object != nullptr) {
        object->transform().setLocalPosition(panel->transform().inverseTransformPoint(world));
        object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
    return object;
}

// Takes charge of the projectile: with no monster to fly to, it is destroyed here instead of
// staying on the panel.
void PlayerAttack::LaunchAtMonster(engine::GameObject& projectile, bool smallWhenClose) {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        mgs_.world().destroy(projectile);
        return;
    }
    if (smallWhenClose) {
        // On a path of 10 steps the projectile shrinks to 0.4 from step 6 onwards.
        const float scale = monster->_currentStep > monster->_totalSteps - 5 ? 0.4f : 1.0f;
        projectile.transform().setLocalScale({scale, scale, scale});
    }
    const engine::Vec3 target = monster->_hitPointPos ? mgs_.PointOnPanel(*monster->_hitPointPos.get())
                                                      : monster->gameObject().transform().localPosition();
    mgs_.MoveGameobjectToPosition(projectile, target, FlightSeconds(), 0.0f);
}

// Handles the moments inside an animation when the weapon hits or fires. A frozen monster plays no
// hit reaction in these branches.
void PlayerAttack::OnEventHeroAnim(const std::string& type) {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    Monster* monster = mgs_._monster.get();
    if (type == "melee_started") {
        if (monster == nullptr) {
            return;
        }
        if (auto* source = hero->audio.get()) {
            // Pauses instead of stopping, so that OnFinishedHeroAnim can resume the same sound
            // after a chainsaw attack.
            source->source().pause();
        }
        hero->PlaySingleShot(hero->meleeAttackAudio);
        if (!monster->isFrozen()) {
            monster->attackedPlay(hero->_currentMeleeAttack != Hero::CRASHGIRL_CHAINSAW_ATTACK, true);
        }
    } else if (type == "range_started") {
        if (monster == nullptr) {
            return;
        }
        if (hero->_name == HeroName::BOB) {
            hero->PlaySingleShot(hero->rangeAttackAudio);
            if (!monster->isFrozen()) {
                monster->attackedPlay(hero->_currentRangeAttack != Hero::BOB_ASSAULT_ATTACK, true);
            }
        }
        const std::string& attack = hero->_currentRangeAttack;
        engine::GameObject* projectile = nullptr;
        bool arrow = false;
        if (attack == Hero::HUNTER_BOW_ATTACK) {
            hero->PlaySingleShot(hero->rangeAttackAudio);
            projectile = SpawnAtShootPoint("Prefab/Arrow", 0.0f, 0.0f);
            arrow = true;
        } else if (attack == Hero::HUNTER_CROSSBOW_ATTACK) {
            hero->PlaySingleShot(hero->rangeAttackAudio);
            projectile = SpawnAtShootPoint("Prefab/ArrowCross", 30.0f, -35.0f);
            arrow = true;
        } else if (attack == Hero::HUNTER_AUTOCROSSBOW_ATTACK) {
            hero->PlaySingleShot(hero->rangeAttackAudio);
            // Only loads the counter; PlayAutoCrossbowAttack then releases the bolts one at a
            // time.
            mgs_.arrowsToFire = hero->totalArrows;
            return;
        } else if (attack == Hero::CRASHGIRL_THROW_ATTACK) {
            projectile = SpawnAtShootPoint("Prefab/" + hero->currentThrowingThing, 0.0f, 0.0f);
        }
        if (projectile != nullptr) {
            LaunchAtMonster(*projectile, arrow);
        }
    } else if (type == "tomb_fall") {
        OnTombFall();
    }
}

void PlayerAttack::OnTombFall() {
    Hero* hero = mgs_._hero.get();
    if (hero != nullptr) {
        hero->PlaySingleShot(hero->tombstoneAudio);
    }
    Monster* monster = mgs_._monster.get();
    // Knocks back only a monster with at most 3 steps left. The new step is half the total,
    // rounded down: on a path of 9 steps, a monster at step 7 returns to step 4.
    if (monster == nullptr || monster->_totalSteps - monster->_currentStep > 3) {
        return;
    }
    monster->attackAfter = false;
    monster->_currentStep = monster->_totalSteps / 2;
    mgs_.MoveGameobjectToPosition(monster->gameObject(), mgs_.GetStepPosition(monster->_currentStep),
                                  kTombKnockBackSeconds, 0.0f);
}

void PlayerAttack::OnFinishedHeroAnim(const std::string& type) {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    if (hero->_name == HeroName::CRASHGIRL && type == hero->_currentMeleeAttack &&
        hero->weaponMelee == "chainsaw") {
        if (auto* source = hero->audio.get()) {
            source->source().play();
        }
    }
    // The state test keeps a late or repeated end event from resolving the hit again once the turn
    // has moved on.
    if ((type == hero->_currentRangeAttack || type == hero->_currentMeleeAttack) &&
        mgs_._gameState == GameState::GAME_PLAYER_ANIMATING) {
        Monster* monster = mgs_._monster.get();
        if (monster == nullptr || resolvesOnArrival(type)) {
            return;
        }
        if (!monster->isFrozen()) {
            monster->idlePlay();
        }
        mgs_.PlayMonsterDamage();
    } else if (type == hero->DIE_ANIM) {
        mgs_._gameState = GameState::GAME_PLAYING;
        mgs_.zIndexHero -= 0.01f;
        hero->isDead = true;
        mgs_.startRoutine("GameOver", mgs_.GameOver());
    } else if (type == "entry") {
        mgs_.updateUI();
    } else if (type == "idle") {
        hero->startRoutine(hero->StopBloodEffect(kIdleBloodStopDelay));
    }
}

// Ends the hero's attack. Death is tested before the turn counter, so a monster without health
// cannot strike back.
void PlayerAttack::PlayMonsterDamage() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    const std::string number = WholeNumberText(mgs_._monsterGetDamage);
    const std::string text =
        mgs_.isCritical ? PopupsContainer::LocalizedText(mgs_.engine(), "crit_message") + "\n -" + number
                        : "-" + number;
    mgs_.ShowDamageLabel(text,
                         monster->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f),
                         MainGameSystem::kGreenLabel);
    // Cleared once the label text is built, so the critical mark does not carry over to the next
    // hit.
    mgs_.isCritical = false;
    mgs_.updateUI();
    if (monster->_hp <= 0.0f) {
        // Shader and animation speed are put back first, so the death animation does not run with
        // altered ones.
        mgs_.RestoreMonsterShader();
        monster->SetAnimationSpeed(1.0f);
        mgs_._gameState = GameState::GAME_MONSTER_ANIMATING;
        monster->diePlay();
        return;
    }
    if (monster->_turn <= 0) {
        // The counters are set to 1 only after StartMonsterAttack has been called, so that call
        // still finds the value that had run out.
        mgs_._gameState = GameState::GAME_MONSTER_ANIMATING;
        mgs_.StartMonsterAttack();
        monster->_turn = 1;
        monster->_maxturn = 1;
        return;
    }
    if (monster->_turn == 1 && monster->isFrozen()) {
        monster->isFrozen(false);
    }
    // While a bus strike is running, its state and the shade stay as they are; control is not
    // handed back to the player here.
    if (mgs_._gameState == GameState::GAME_BUS_ANIMATING) {
        return;
    }
    mgs_.hideShade();
    mgs_._gameState = GameState::GAME_PLAYING;
}

// Meant to be called repeatedly: each call fires at most one bolt. A crossAttackTime of 0 marks a
// volley that has not begun, so its first bolt leaves without waiting.
void PlayerAttack::PlayAutoCrossbowAttack() {
    if (mgs_.arrowsToFire <= 0) {
        return;
    }
    const float now = mgs_.engine().clock().time();
    if (mgs_.crossAttackTime != 0.0f && now - mgs_.crossAttackTime <= kVolleyGapSeconds) {
        return;
    }
    if (engine::GameObject* bolt = SpawnAtShootPoint("Prefab/ArrowCross", 30.0f, -40.0f)) {
        LaunchAtMonster(*bolt, true);
    }
    // Counts down even when no bolt could be made, so the volley still ends. The last bolt sets
    // the time back to 0 for the next volley.
    --mgs_.arrowsToFire;
    mgs_.crossAttackTime = mgs_.arrowsToFire > 0 ? now : 0.0f;
}

// Counts arrivals, not shots. With 3 arrows the first two only make the monster flinch, and the
// third shows the whole damage and resets the count, even if the monster is gone by then.
void PlayerAttack::OnArrowArrived(engine::GameObject& arrow) {
    mgs_.world().destroyAfter(arrow, kArrowRemoveDelay);
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    ++hero->arrowsFired;
    Monster* monster = mgs_._monster.get();
    if (hero->arrowsFired == hero->totalArrows) {
        hero->arrowsFired = 0;
        if (monster == nullptr) {
            return;
        }
        if (!monster->isFrozen()) {
            monster->attackedPlay(true, true);
        }
        mgs_.PlayMonsterDamage();
    } else if (monster != nullptr && !monster->isFrozen()) {
        monster->attackedPlay(true, false);
    }
}

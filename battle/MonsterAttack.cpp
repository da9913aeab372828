/*
 * Carries a monster's attack from its animation events to the damage on the wall or the hero, and
 * handles the hero's death, the building of walls and radiation. An event launches a projectile or
 * an explosion and then calls Hit, which takes the health at once. The number on the screen and
 * the death follow in PlayHeroDamage, straight away or when the projectile lands. A standing wall
 * takes the hit in the hero's place, and PlayWallDamage shows it when the attack ends. The steps
 * pass the damage, _heroHurt and isCritical through the MainGameSystem, so their order matters.
 */
#include "battle/MonsterAttack.hpp"

#include <algorithm>
#include <cmath>

#include "battle/BoardTile.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/NumberText.hpp"
#include "battle/UIElements.hpp"
#include "battle/Wall.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"

namespace {

// The red flash of a blast fades seven times more slowly than that of an ordinary hit.
constexpr float kBlastFlashSeconds = 3.5f;
constexpr float kHitFlashSeconds = 0.5f;
constexpr float kShakeStrength = 3.0f;
constexpr float kExplosionSeconds = 1.0f;
constexpr engine::Vec3 kExplosionOffset{0.0f, 70.0f, -1.0f};
constexpr float kWallFallSeconds = 0.1f;
// Longer than the 0.1 seconds in which the picture shrinks, so the smoke still has time to play.
constexpr float kWallRemoveDelay = 1.0f;
constexpr engine::Vec3 kWallOffset{-96.0f, 23.0f, -1.0f};
constexpr float kRadiationDamage = 10.0f;
constexpr int kRadiationStep = 6;
constexpr engine::Color kRedLabel{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlueLabel{0.0f, 0.0f, 1.0f, 1.0f};

// Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4.
float roundHalfEven(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}

// Reads isCritical, so it must be called before the caller clears that flag.
std::string hitText(MainGameSystem& mgs, const std::string& number) {
    return mgs.isCritical ? PopupsContainer::LocalizedText(mgs.engine(), "crit_message") + "\n -" + number
                          : "-" + number;
}

}  // namespace

// For these kinds the damage number of a ranged attack waits for the landing. COP and MARINE shoot
// too but are left out, since their shots hit at once.
bool MonsterAttack::IsProjectileKind(const Monster& monster) {
    return monster._name == MonsterName::BUTCHER || monster._name == MonsterName::PROFESSOR ||
           monster._name == MonsterName::SPITTLE;
}

// Hit takes the health when the projectile leaves, not when it lands. A hero with 30 health hit
// for 40 stands at -10 during the flight, and this keeps him from dying before the projectile
// arrives.
bool MonsterAttack::LethalHitInFlight() const {
    const Hero* hero = mgs_._hero.get();
    return hitsInFlight_ > 0 && mgs_._heroHurt && hero != nullptr && hero->_hp <= 0.0f;
}

void MonsterAttack::OnEventMonsterAnim(const std::string& type, const std::string& state) {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    Hero* hero = mgs_._hero.get();
    if (type == "died") {
        monster->PlaySingleShot(monster->tombstoneAudio);
        return;
    }
    if (type == "melee_started" || type == "range_started") {
        const bool melee = type == "melee_started";
        const MonsterName kind = monster->_name;
        if (melee) {
            // Explosion and sound come before Hit, because BlowUp may let go of the monster whose
            // position Explode needs.
            if (Monster::IsBlastKind(kind)) {
                Explode();
            }
            monster->PlaySingleShot(monster->meleeAttackAudio);
            if (hero != nullptr) {
                // setIdle tells attack_finished whether to send the hero back to idle; after a
                // blast it must not.
                hero->setIdle = !Monster::IsBlastKind(kind);
            }
        } else if (kind == MonsterName::BUTCHER) {
            Throw("Prefab/Meatball", 0.5f, false);
        } else if (kind == MonsterName::COP || kind == MonsterName::MARINE) {
            // Nothing is thrown here, so the shot's sound plays with the event itself. The
            // throwing kinds get theirs from OnStartedRangeAttack.
            monster->PlaySingleShot(monster->rangeAttackAudio);
            if (hero != nullptr) {
                hero->setIdle = true;
            }
        } else if (kind == MonsterName::PROFESSOR) {
            Throw("Prefab/Particles/Liquid", 0.7f, true);
        } else if (kind == MonsterName::SPITTLE) {
            Throw("Prefab/Particles/Spit", 0.7f, true);
        }
        // Hit uses the hero without a check, so it needs one even when a wall will take the
        // damage. The monster may be gone afterwards, hence the return right after.
        if (mgs_._hero.valid()) {
            Hit(state);
        }
        return;
    }
    if (type == "attack_finished" && hero != nullptr) {
        if (mgs_._wall.valid()) {
            PlayWallDamage();
        }
        // Before its last step a throwing monster may still have its projectile in the air. The
        // hero is left alone here, and the landing plays his hurt.
        if (IsProjectileKind(*monster) && monster->_currentStep < monster->_totalSteps) {
            return;
        }
        if (hero->setIdle) {
            hero->idlePlay();
        }
        // The flag holds for one attack only: a hit that cleared it skips this idle, and the next
        // attack starts with true again.
        hero->setIdle = true;
    }
}

// Plays the throwing sound late enough to fit the animation. Other kinds return without a sound.
void MonsterAttack::OnStartedRangeAttack() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    float delay = 0.0f;
    switch (monster->_name) {
        case MonsterName::BUTCHER:
        case MonsterName::SPITTLE:
            delay = 0.7f;
            break;
        case MonsterName::PROFESSOR:
            delay = 0.5f;
            break;
        default:
            return;
    }
    monster->startRoutine(monster->PlaySingleShotDelayed(monster->rangeAttackAudio, delay));
}

// Aims at the wall if one stands, otherwise at the hero. It only moves the picture; the damage is
// Hit's work.
void MonsterAttack::Throw(const std::string& path, float farSeconds, bool turnToTarget) {
    Monster* monster = mgs_._monster.get();
    engine::GameObject* panel = mgs_.panelCharacters();
    if (monster == nullptr || panel == nullptr) {
        return;
    }
    // A missing shoot point is replaced by the monster's own position.
    const engine::Vec3 start = monster->_shootPointPos ? mgs_.PointOnPanel(*monster->_shootPointPos.get())
                                                       : monster->gameObject().transform().localPosition();
    engine::Vec3 target{};
    if (Wall* wall = mgs_._wall.get(); wall != nullptr && wall->_hitPointPos) {
        target = mgs_.PointOnPanel(*wall->_hitPointPos.get());
    } else if (Hero* hero = mgs_._hero.get(); hero != nullptr && hero->_hitPointPos) {
        target = mgs_.PointOnPanel(*hero->_hitPointPos.get());
    } else if (hero != nullptr) {
        target = hero->gameObject().transform().localPosition();
    }
    engine::GameObject* projectile = mgs_.engine().instantiate(path, panel, start).get();
    if (projectile == nullptr) {
        return;
    }
    projectile->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (turnToTarget) {
        // The angle runs from the target back to the start. A target straight to the left gives 0
        // degrees, one 50 to the left and 50 lower gives 45.
        const engine::Vec3 along = start - target;
        projectile->transform().setLocalRotationZ(std::atan2(along.y, along.x) * 180.0f / 3.14159265f);
    }
    // The share of the way already walked shortens the flight from farSeconds down to 0.1. BUTCHER
    // with 0.5 at step 5 of 10 gets q = 0.5 and a flight of 0.3 seconds. With no steps q is 0,
    // which avoids a division by zero.
    const float q =
        monster->_totalSteps > 0
            ? std::clamp(static_cast<float>(monster->_currentStep) / static_cast<float>(monster->_totalSteps),
                         0.0f, 1.0f)
            : 0.0f;
    // Counted only once the projectile exists, and taken back in OnProjectileArrived. A count
    // without a landing would hold back the hero's death.
    ++hitsInFlight_;
    mgs_.MoveGameobjectToPosition(*projectile, target, farSeconds + (0.1f - farSeconds) * q, 0.0f);
}

// The blast hangs on the panel and not on the monster, so it does not depend on the monster
// staying.
void MonsterAttack::Explode() {
    Monster* monster = mgs_._monster.get();
    engine::GameObject* panel = mgs_.panelCharacters();
    if (monster == nullptr || panel == nullptr) {
        return;
    }
    engine::GameObject* blast =
        mgs_.engine()
            .instantiate("Prefab/Particles/EnergyExplosion", panel,
                         monster->gameObject().transform().localPosition() + kExplosionOffset)
            .get();
    if (blast != nullptr) {
        blast->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        mgs_.world().destroyAfter(*blast, kExplosionSeconds);
    }
}

// Needs both monster and hero. It settles the damage and takes the health; showing the result is
// left to PlayHeroDamage and PlayWallDamage.
void MonsterAttack::Hit(const std::string& state) {
    Monster* monster = mgs_._monster.get();
    Hero* hero = mgs_._hero.get();
    const bool blast = Monster::IsBlastKind(monster->_name);
    attackedEffect(blast ? kBlastFlashSeconds : kHitFlashSeconds);
    mgs_._heroGetDamage = state == "range_attack" ? monster->_rangedAttackPoint : monster->_meleeAtackPoint;
    if (mgs_.isCritical) {
        // A critical hit adds a rounded fifth of the damage once, and once more for each target
        // block. 74 points give a share of 15; with two blocks 3 * 15 is added, 119 in all.
        const float share = roundHalfEven(mgs_._heroGetDamage * 20.0f / 100.0f);
        mgs_._heroGetDamage += static_cast<float>(mgs_.targetBlocks.size() + 1) * share;
        // Must follow the sum above, which still needs the number of target blocks.
        mgs_.ClearMonsterTargets();
    }
    const bool projectile = IsProjectileKind(*monster);
    if (Wall* wall = mgs_._wall.get()) {
        // The wall takes the whole hit, even one larger than its health; nothing passes on to the
        // hero.
        wall->_hp -= mgs_._heroGetDamage;
        mgs_._wallGetDamage = mgs_._heroGetDamage;
    } else if (!hero->isInvulnerable) {
        mgs_._heroHurt = true;
        if (monster->_name == MonsterName::MARINE) {
            // A thrown hit starts the hurt here only at the last step, where the flight is
            // shortest; from farther away the hurt waits for OnProjectileArrived.
            hero->attackedPlay(false);
        } else if (!projectile || monster->_currentStep == monster->_totalSteps) {
            hero->setIdle = false;
            hero->attackedPlay(true);
        }
        hero->_hp -= mgs_._heroGetDamage;
    }
    // A throwing kind that strikes in melee has nothing in the air, so its number must appear now.
    if (!projectile || state == "melee_attack") {
        PlayHeroDamage();
    }
}

// The screen shakes even when there is no flash object. The flash jumps to full red and fades out
// over `duration`.
void MonsterAttack::attackedEffect(float duration) {
    mgs_._fShakingScreen = kShakeStrength;
    engine::GameObject* flash = engine::findObject(mgs_.world(), kFlashObjectName);
    if (flash == nullptr) {
        return;
    }
    if (auto* sprite = flash->getComponent<engine::Sprite>()) {
        sprite->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
    mgs_.engine().tweens().alpha(*flash, 0.0f, duration).from(1.0f);
}

void MonsterAttack::StartHeroDeath() {
    Hero* hero = mgs_._hero.get();
    // Damage and radiation can both bring the hero here, so a death that has begun is not started
    // again.
    if (hero == nullptr || hero->isDying || hero->isDead) {
        return;
    }
    // Keeps the attack_finished event from replacing the death animation with idle.
    hero->setIdle = false;
    mgs_._gameState = GameState::GAME_PLAYER_ANIMATING;
    hero->diePlay();
    hero->isDying = true;
}

// Also runs when a wall took the hit. _heroHurt is then false, and isCritical stays set for
// PlayWallDamage to show.
void MonsterAttack::PlayHeroDamage() {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    if (mgs_._heroHurt) {
        mgs_.ShowDamageLabel(
            hitText(mgs_, WholeNumberText(mgs_._heroGetDamage)),
            hero->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f), kRedLabel);
        mgs_.nonTouched = false;
        mgs_.isCritical = false;
    }
    // Comes before BlowUp, which reads isDying to decide whether the battle goes on.
    if (hero->_hp <= 0.0f) {
        StartHeroDeath();
    }
    if (Monster* monster = mgs_._monster.get(); monster != nullptr && Monster::IsBlastKind(monster->_name)) {
        BlowUp();
    }
    mgs_._heroHurt = false;
    mgs_.updateUI();
}

// Ends a blast monster after its own attack. If the hero lives, the monster is let go and
// GAME_WORK takes over; if he is dying, the monster stays with 0 health.
void MonsterAttack::BlowUp() {
    Monster* monster = mgs_._monster.get();
    Hero* hero = mgs_._hero.get();
    monster->_monsterBlockCurrent = 0.0f;
    if (UIElements* ui = mgs_.ui(); ui != nullptr && ui->_monsterBlock) {
        ui->_monsterBlock->setFillAmount(0.0f);
    }
    mgs_.ClearMonsterTargets();
    // A blast monster that killed the hero stays for a revive and may blow up once more: its stage
    // (and in survival its place in the run) was counted by the first blast.
    const bool counted = blastCounted_ == mgs_._monster;
    if (!counted && mgs_.playMode == PlayMode::SURVIVAL) {
        mgs_.CountSurvivedMonster(false);
    }
    for (const auto& icon : mgs_.monstersQueue) {
        if (MonsterQueue* queue = icon.get(); queue != nullptr && queue->order == monster->queueOrder) {
            queue->setState(MonsterQueue::State::DEAD);
        }
    }
    // Saved before the health is cleared, as it could not be recovered afterwards.
    monster->_lasthp = monster->_hp;
    monster->_hp = 0.0f;
    mgs_.updateUI();
    if (hero != nullptr && hero->isDying) {
        if (!counted) {
            // With a stage of 2, a blast that kills the hero makes it 3. If a second blast follows
            // the revive, the stage goes back to 2 below and GAME_WORK counts it up to 3 again.
            ++mgs_._currentStage;
            blastCounted_ = mgs_._monster;
        }
    } else {
        if (counted) {
            // The next stage's own count follows in GAME_WORK.
            --mgs_._currentStage;
        }
        mgs_._monster = engine::ComponentRef<Monster>();
        mgs_._gameState = GameState::GAME_WORK;
    }
    // Needed here because attack_finished returns early once the monster is gone. Without a
    // monster the wall shows its damage but does not strike back.
    PlayWallDamage();
    mgs_.hideShade();
}

// Shows what Hit has already taken from the wall, lets the wall strike back and removes it once
// its health is used up.
void MonsterAttack::PlayWallDamage() {
    Wall* wall = mgs_._wall.get();
    if (wall == nullptr) {
        return;
    }
    mgs_.ShowDamageLabel(hitText(mgs_, PlainNumberText(mgs_._wallGetDamage)),
                         wall->gameObject().transform().localPosition() + engine::Vec3(50.0f, 100.0f, 0.0f),
                         kBlueLabel);
    // Cleared only after hitText has read it for the label.
    mgs_.isCritical = false;
    mgs_.updateUI();
    if (auto* label = wall->hpLabel.get()) {
        label->setText(WholeNumberText(wall->_hp));
    }
    Monster* monster = mgs_._monster.get();
    // The wall strikes back only when the monster is one step short of the end, at step 9 of 10,
    // and only if it has hit points of its own.
    if (wall->_hitPoint > 0.0f && monster != nullptr && monster->_currentStep == monster->_totalSteps - 1) {
        // Subtracted before attackedPlay, which plays the hurt sound only for a monster with
        // health left.
        monster->_hp -= wall->_hitPoint;
        mgs_.ShowDamageLabel(
            "-" + PlainNumberText(wall->_hitPoint),
            monster->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f),
            MainGameSystem::kGreenLabel);
        if (monster->_hp <= 0.0f) {
            mgs_._gameState = GameState::GAME_MONSTER_ANIMATING;
            monster->diePlay();
        } else {
            monster->attackedPlay(true, true);
        }
    }
    if (wall->_hp <= 0.0f) {
        if (mgs_.LM && mgs_.LM->levelData) {
            mgs_.PlaySound(mgs_.LM->levelData->destroyWall);
        }
        if (auto* picture = wall->currentSprite.get()) {
            mgs_.engine().tweens().scaleLocal(picture->gameObject(), {0.0f, 0.0f, 0.0f}, kWallFallSeconds);
        }
        if (auto* smoke = wall->smoke.get()) {
            smoke->play();
        }
        mgs_.world().destroyAfter(wall->gameObject(), kWallRemoveDelay);
        // Let go at once although the object lives on for a second, so the next hit reaches the
        // hero and a new wall can be set up.
        mgs_._wall = engine::ComponentRef<Wall>();
    }
    mgs_.updateUI();
}

// Refuses with a message when there is no monster or it has reached its last step. With a wall
// already standing or none left, it returns silently.
void MonsterAttack::AssembleWall() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr || monster->_currentStep == monster->_totalSteps) {
        mgs_.ShowMessage("wall_not_possible");
        return;
    }
    if (mgs_._wall.valid() || mgs_._wallNum <= 0) {
        return;
    }
    UIElements* ui = mgs_.ui();
    if (mgs_.LM && mgs_.LM->levelData) {
        mgs_.PlaySound(mgs_.LM->levelData->setupWall);
    }
    engine::GameObject* button = ui != nullptr ? ui->_SetWall.get() : nullptr;
    if (button != nullptr) {
        mgs_.engine().tweens().cancelAll(button->handle().id());
    }
    // The wall is placed relative to the monster's last step, wherever the monster is now.
    engine::GameObject* object = mgs_.engine()
                                     .instantiate("Prefab/Wall", mgs_.panelCharacters(),
                                                  mgs_.GetStepPosition(monster->_totalSteps) + kWallOffset)
                                     .get();
    Wall* wall = object != nullptr ? object->getComponent<Wall>() : nullptr;
    // Returns before the count is lowered, so a wall that could not be created costs nothing.
    if (wall == nullptr) {
        return;
    }
    object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    mgs_._wall = wall;
    --mgs_._wallNum;
    if (ui != nullptr && ui->_wallNumLabel) {
        ui->_wallNumLabel->setNumberTo(mgs_._wallNum, 10, "", false);
    }
    wall->startInit = true;
    // Turns the button off with the last wall. The search includes inactive objects, so a hidden
    // click area is found too.
    if (mgs_._wallNum <= 0 && button != nullptr) {
        if (auto* area = button->getComponentInChildren<engine::ClickArea>(engine::Inactive::Include)) {
            area->setOn(false);
        }
    }
}

// PROFESSOR hurts the hero from step 6 on, just by being near, unless it is frozen or the hero is
// dying or invulnerable. The death check below runs for every monster, and also without one.
void MonsterAttack::HeroGetRadiationDamage() {
    Monster* monster = mgs_._monster.get();
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    if (monster != nullptr && monster->_name == MonsterName::PROFESSOR &&
        monster->_currentStep >= kRadiationStep && !hero->isDying && !hero->isInvulnerable &&
        !monster->isFrozen()) {
        const float now = mgs_.engine().clock().time();
        if (now - static_cast<float>(mgs_.radTime) >= 1.0f) {
            hero->_hp -= kRadiationDamage;
            mgs_.updateUI();
            // Stored as a whole second: after a loss at 12.7 the value is 12, so the next one is
            // due at 13.0.
            mgs_.radTime = static_cast<std::int32_t>(now);
        }
    }
    // Whatever took the hero's health (radiation outside the player's turn included), the hero
    // dies as soon as the battle is back with the player.
    if (hero->_hp <= 0.0f && mgs_._gameState == GameState::GAME_PLAYING && !LethalHitInFlight()) {
        StartHeroDeath();
    }
}

void MonsterAttack::OnProjectileArrived(engine::GameObject& projectile, int tagValue) {
    constexpr int kMeatball = 4;
    // Lowered before anything else, so this projectile no longer counts as in flight; it never
    // falls below 0.
    hitsInFlight_ = std::max(0, hitsInFlight_ - 1);
    if (tagValue == kMeatball) {
        mgs_.world().destroyNow(projectile);
    } else {
        mgs_.world().destroy(projectile);
    }
    if (mgs_.LM && mgs_.LM->levelData) {
        mgs_.PlaySound(tagValue == kMeatball ? mgs_.LM->levelData->meatSlap : mgs_.LM->levelData->steamAudio);
    }
    Hero* hero = mgs_._hero.get();
    // If a wall took the hit or the hero was invulnerable, _heroHurt is not set and the landing is
    // only heard. Otherwise the hurt, the number and a possible death follow now.
    if (mgs_._heroHurt && hero != nullptr) {
        // Keeps an attack_finished that comes after the landing from cutting the hurt short with
        // idle.
        hero->setIdle = false;
        hero->attackedPlay(true);
        PlayHeroDamage();
    }
}

/*
 * Carries out a bus strike in steps, driven by callbacks and shared MainGameSystem fields.
 * OnEventBusAnim plays sounds, breath and smoke and changes the monster's frozen state, while
 * OnFinishedBusAnim sends the bus away and changes health. For the launcher, the event step loads
 * missilesToFire, PlayMissileAttack drops that many missiles over repeated calls, and
 * OnMissileArrived counts the impacts. The launcher's damage display waits for both the
 * animation's end and the last impact, in either order, through two flags kept between calls.
 */
#include "battle/PowerStrikeEffects.hpp"

#include <algorithm>
#include <cmath>

#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/NumberText.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/NumberLabel.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/util/random.hpp"

namespace {

// An offset from the bus, not a fixed place: with the bus at (100, 0, 0) the smoke starts at (500,
// 187, -1).
constexpr engine::Vec3 kSmokeStart{400.0f, 187.0f, -1.0f};
constexpr engine::Vec3 kDriveOff{-500.0f, 0.0f, 0.0f};
constexpr float kDriveOffSeconds = 1.5f;
constexpr float kMissileGapSeconds = 0.2f;
constexpr float kExplosionSeconds = 1.5f;
constexpr float kIdleDelay = 1.0f;
constexpr float kShaderRestoreDelay = 3.0f;

// Gates OnFinishedBusAnim: the end of an animation not listed here neither drives the bus off nor
// applies a strike.
bool isStrikeAnimation(const std::string& type) {
    return type == "minigun_attack" || type == "flamethrower_attack" || type == "icethrower_attack" ||
           type == "launcher_attack" || type == "medkit_attack";
}

// Lerp(from, to, step / total), the fraction clamped to 0..1.
float byDistance(const Monster& monster, float from, float to) {
    // The casts keep the fraction: step 3 of 10 between 0.6 and 0.3 gives 0.6 - 0.3 * 0.3 = 0.51.
    // A total of zero or less yields `from` instead of dividing by it.
    const float q =
        monster._totalSteps > 0
            ? std::clamp(static_cast<float>(monster._currentStep) / static_cast<float>(monster._totalSteps),
                         0.0f, 1.0f)
            : 0.0f;
    return from + (to - from) * q;
}

}  // namespace

// Drops the fraction on each call, so two hits of 12.5 add 24 to the record, while the health they
// change keeps the full value.
void PowerStrikeEffects::AddToRecord(float value) {
    mgs_.missionRecord += static_cast<std::int32_t>(std::trunc(value));
    mgs_.CountScore();
}

// Aims at the monster's hit point, converted to the panel's space, or at the monster's own
// position when it has none. The flight takes 0.6 seconds at the monster's first step and shrinks
// to 0.3 at its last.
void PowerStrikeEffects::SendSmoke() {
    Bus* bus = mgs_._bus.get();
    Monster* monster = mgs_._monster.get();
    engine::GameObject* panel = mgs_.panelCharacters();
    if (bus == nullptr || monster == nullptr || panel == nullptr) {
        return;
    }
    engine::GameObject* smoke =
        mgs_.engine()
            .instantiate("Prefab/Smoke", panel, bus->gameObject().transform().localPosition() + kSmokeStart)
            .get();
    if (smoke == nullptr) {
        return;
    }
    smoke->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vec3 target = monster->_hitPointPos ? mgs_.PointOnPanel(*monster->_hitPointPos.get())
                                                      : monster->gameObject().transform().localPosition();
    mgs_.MoveGameobjectToPosition(*smoke, target, byDistance(*monster, 0.6f, 0.3f), 0.0f);
}

// Here `type` is the phase of the animation and `state` its name, whereas OnFinishedBusAnim
// receives the name as `type`. Health is left alone in this step.
void PowerStrikeEffects::OnEventBusAnim(const std::string& type, const std::string& state) {
    Bus* bus = mgs_._bus.get();
    if (bus == nullptr || state.empty()) {
        return;
    }
    Monster* monster = mgs_._monster.get();
    const bool started = type == "action_started";
    const bool finished = type == "action_finished";
    if (state == "minigun_attack" && started) {
        bus->PlaySingleShot(bus->minigunAudio);
        // A frozen monster gets no hit reaction; the same test guards the smoke and missile
        // impacts.
        if (monster != nullptr && !monster->isFrozen()) {
            monster->attackedPlay(false, true);
        }
    } else if (state == "flamethrower_attack") {
        if (started) {
            bus->PlaySingleShot(bus->flamethrowerAudio);
            if (auto* breath = bus->fireBreath.get()) {
                breath->play();
            }
            SendSmoke();
        } else if (finished && monster != nullptr) {
            // Flame thaws any monster, BURNED included; only the shader change below leaves BURNED
            // out, as the flame damage does.
            if (monster->isFrozen()) {
                monster->isFrozen(false);
            }
            if (monster->_name != MonsterName::BURNED) {
                if (auto* material = monster->gameObject().getComponent<engine::MaterialComponent>()) {
                    if (mgs_.LM && mgs_.LM->levelData) {
                        material->material().setShader(mgs_.LM->levelData->specialShader);
                    }
                    material->material().setColor("_EmisColor",
                                                  engine::MaterialColor{0.0f, 0.0f, 0.0f, 1.0f});
                }
            }
        }
    } else if (state == "icethrower_attack") {
        if (started) {
            bus->PlaySingleShot(bus->icethrowerAudio);
            if (auto* breath = bus->iceBreath.get()) {
                breath->play();
            }
            SendSmoke();
        } else if (finished && monster != nullptr && monster->_name != MonsterName::PREHISTORIC) {
            // PREHISTORIC is left out here and again in OnFinishedBusAnim, so ice neither freezes
            // nor hurts it.
            monster->isFrozen(true);
        }
    } else if (state == "launcher_attack") {
        if (started) {
            bus->PlaySingleShot(bus->missileLaunchAudio);
        } else if (finished && monster != nullptr) {
            // Loading the counter is what starts the volley: PlayMissileAttack does nothing while
            // it is zero.
            mgs_.missilesToFire = bus->totalMissiles;
        }
    } else if (state == "medkit_attack" && started) {
        bus->PlaySingleShot(bus->medkitThrowAudio);
    }
}

void PowerStrikeEffects::OnFinishedBusAnim(const std::string& type) {
    Bus* bus = mgs_._bus.get();
    if (bus == nullptr || !isStrikeAnimation(type)) {
        return;
    }
    engine::GameObject& busObject = bus->gameObject();
    // Issued before the monster is looked at, so the bus leaves even when there is nothing left to
    // hit.
    mgs_.MoveGameobjectToPosition(busObject, busObject.transform().localPosition() + kDriveOff,
                                  kDriveOffSeconds, 0.0f);
    Monster* monster = mgs_._monster.get();
    // Handled ahead of the null check on the monster because healing the hero needs no target.
    if (type == "medkit_attack") {
        Medkit();
        return;
    }
    if (monster == nullptr) {
        return;
    }
    if (type == "minigun_attack") {
        monster->_hp -= bus->_minigunAttackPoint;
        mgs_._monsterGetDamage = bus->_minigunAttackPoint;
        mgs_.PlayMonsterDamage();
        AddToRecord(bus->_minigunAttackPoint);
        // The reference is tested first because `monster` was fetched before PlayMonsterDamage
        // ran; health is read only if the reference still holds.
        if (mgs_._monster.valid() && monster->_hp > 0.0f && !monster->isFrozen()) {
            monster->idlePlay();
        }
    } else if (type == "flamethrower_attack") {
        // BURNED takes no flame damage and adds nothing to the record, but still goes through the
        // speed, turn and shader steps below. PREHISTORIC takes half as much again: 40 becomes 60.
        if (monster->_name != MonsterName::BURNED) {
            float damage = bus->_flamethrowerAttackPoint;
            if (monster->_name == MonsterName::PREHISTORIC) {
                damage *= 1.5f;
            }
            monster->_hp -= damage;
            mgs_._monsterGetDamage = damage;
            mgs_.PlayMonsterDamage();
            AddToRecord(damage);
        }
        monster->SetAnimationSpeed(1.0f);
        // Undoes the longer wait set by the ice strike: with freezeMoves at 3, both counters go
        // from 4 back to 1.
        monster->_turn = 1;
        monster->_maxturn = 1;
        if (monster->_hp > 0.0f) {
            mgs_.SetIdleDelayAfter(kIdleDelay);
        }
        mgs_.RestoreMonsterShaderAfter(kShaderRestoreDelay);
    } else if (type == "icethrower_attack") {
        // Leaves before damage, freeze and record; a living monster just has its idle scheduled.
        if (monster->_name == MonsterName::PREHISTORIC) {
            if (monster->_hp > 0.0f) {
                mgs_.SetIdleDelayAfter(kIdleDelay);
            }
            return;
        }
        float damage = bus->_icethrowerAttackPoint;
        if (monster->_name == MonsterName::BURNED) {
            // Ice hits BURNED twice as hard: 40 becomes 80.
            damage *= 2.0f;
        }
        monster->_hp -= damage;
        mgs_._monsterGetDamage = damage;
        if (monster->_hp > 0.0f) {
            // Speed zero holds the monster in its pose, and the turn counters stretch to
            // freezeMoves + 1, so 3 gives 4. A monster killed by this hit gets neither, which
            // leaves its animation running.
            monster->SetAnimationSpeed(0.0f);
            monster->_turn = bus->freezeMoves + 1;
            monster->_maxturn = bus->freezeMoves + 1;
        }
        mgs_.PlayMonsterDamage();
        AddToRecord(damage);
    } else if (type == "launcher_attack") {
        monster->_hp -= bus->_launcherAttackPoint;
        mgs_._monsterGetDamage = bus->_launcherAttackPoint;
        AddToRecord(bus->_launcherAttackPoint);
        // Health drops now in both cases, only the display may wait. If the last missile has
        // already landed, its flag is consumed and the damage shows at once; otherwise
        // OnMissileArrived shows it later.
        if (missilesLanded_) {
            missilesLanded_ = false;
            mgs_.PlayMonsterDamage();
        } else {
            launcherLabelPending_ = true;
        }
    }
}

// Relies on the caller having checked the bus; only the hero is tested here.
void PowerStrikeEffects::Medkit() {
    Bus* bus = mgs_._bus.get();
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr) {
        return;
    }
    bus->PlaySingleShot(bus->medkitUseAudio);
    // Health is capped but the record and label are not: at 90 of 100, a heal of 30 ends at 100
    // and still shows +30.
    hero->_hp = std::min(hero->_hp + bus->_medkitHealPoint, hero->_maxhp);
    mgs_.updateUI();
    AddToRecord(bus->_medkitHealPoint);
    mgs_.ShowDamageLabel("+" + PlainNumberText(bus->_medkitHealPoint),
                         hero->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f),
                         MainGameSystem::kGreenLabel);
    // In the limited modes the medkit restores limit points as well as health, and the protective
    // aura below is skipped.
    const bool limit = mgs_.playMode == PlayMode::TIME_LIMIT || mgs_.playMode == PlayMode::MOVE_LIMIT;
    if (limit) {
        mgs_.RestoreLimitPoints();
        return;
    }
    if (!bus->invulnarablityAllow) {
        return;
    }
    // The old aura goes first, so a second medkit replaces it instead of stacking; auraStep then
    // restarts from zero.
    if (auto* previous = hero->auraFX.get()) {
        mgs_.world().destroyNow(previous->gameObject());
    }
    hero->isInvulnerable = true;
    const float y = hero->_name == HeroName::BOB ? 130.0f : 180.0f;
    engine::GameObject* aura =
        mgs_.engine().instantiate("Prefab/Particles/Aura", &hero->gameObject(), {0.0f, y, 0.0f}).get();
    if (aura != nullptr) {
        aura->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* particles = aura->getComponent<engine::ParticleSystemComponent>()) {
            hero->auraFX = particles;
            particles->play();
        }
    }
    hero->auraStep = 0;
}

// Drops at most one missile per call, so it has to be called repeatedly until missilesToFire
// reaches zero.
void PowerStrikeEffects::PlayMissileAttack() {
    if (mgs_.missilesToFire <= 0) {
        return;
    }
    Monster* monster = mgs_._monster.get();
    engine::GameObject* panel = mgs_.panelCharacters();
    if (monster == nullptr || panel == nullptr) {
        // Nothing left to aim at.
        mgs_.missilesToFire = 0;
        mgs_.missileAttackTime = 0.0f;
        return;
    }
    const float now = mgs_.engine().clock().time();
    // A time of zero means no missile of this volley has dropped yet, so the first goes without
    // waiting. Later ones need more than 0.2 seconds since the one before.
    if (mgs_.missileAttackTime != 0.0f && now - mgs_.missileAttackTime <= kMissileGapSeconds) {
        return;
    }
    // Spreads the missiles up to 100 units to either side. Each falls straight down from 1000 to
    // 50 units above the monster's position.
    const float r = static_cast<float>(engine::RandomStreams::stream("battle").range(-100, 100));
    const engine::Vec3 start =
        monster->gameObject().transform().localPosition() + engine::Vec3(r, 1000.0f, -1.0f);
    if (engine::GameObject* missile = mgs_.engine().instantiate("Prefab/Missile", panel, start).get()) {
        missile->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        mgs_.MoveGameobjectToPosition(*missile, start + engine::Vec3(0.0f, -950.0f, 0.0f),
                                      byDistance(*monster, 0.6f, 0.3f), 0.0f);
    }
    // Counted even if no missile could be made, so the volley still ends. Clearing the time after
    // the last one lets the next volley start at once.
    --mgs_.missilesToFire;
    mgs_.missileAttackTime = mgs_.missilesToFire > 0 ? now : 0.0f;
}

void PowerStrikeEffects::OnBusArrived() {
    Bus* bus = mgs_._bus.get();
    if (bus != nullptr && bus->audio) {
        bus->audio->source().stop();
    }
    mgs_.hideShade();
    if (bus != nullptr) {
        bus->isBusy = false;
        bus->SetAnimationSpeed(0.0f);
    }
    // Play resumes only from the bus animation state; any other state set in the meantime is kept.
    if (mgs_._gameState == GameState::GAME_BUS_ANIMATING) {
        mgs_._gameState = GameState::GAME_PLAYING;
    }
}

void PowerStrikeEffects::OnMissileArrived(engine::GameObject& missile) {
    Bus* bus = mgs_._bus.get();
    if (bus != nullptr) {
        bus->PlaySingleShot(bus->missileExplode);
    }
    // Made before the missile is destroyed, since it takes its parent and position from it.
    if (engine::GameObject* explosion = mgs_.engine()
                                            .instantiate("Prefab/Particles/ExplosionGround", missile.parent(),
                                                         missile.transform().localPosition())
                                            .get()) {
        explosion->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        mgs_.world().destroyAfter(*explosion, kExplosionSeconds);
    }
    mgs_.world().destroy(missile);
    if (bus == nullptr) {
        return;
    }
    ++bus->missilesFired;
    Monster* monster = mgs_._monster.get();
    // With three missiles, the first two trigger the lighter reaction and the third resets the
    // count for the next volley.
    if (bus->missilesFired == bus->totalMissiles) {
        bus->missilesFired = 0;
        if (monster == nullptr) {
            return;
        }
        if (!monster->isFrozen()) {
            monster->attackedPlay(true, true);
        }
        // The other half of the exchange in OnFinishedBusAnim: show the waiting damage, or note
        // that the missiles came first.
        if (launcherLabelPending_) {
            launcherLabelPending_ = false;
            mgs_.PlayMonsterDamage();
        } else {
            missilesLanded_ = true;
        }
    } else if (monster != nullptr && !monster->isFrozen()) {
        monster->attackedPlay(false, false);
    }
}

// Only the reaction happens on impact; the damage comes from OnFinishedBusAnim.
void PowerStrikeEffects::OnSmokeArrived(engine::GameObject& smoke) {
    mgs_.world().destroy(smoke);
    if (Monster* monster = mgs_._monster.get(); monster != nullptr && !monster->isFrozen()) {
        monster->attackedPlay(false, true);
    }
}

#pragma once
// The monster's attacks as its animation events drive them: what each kind does when a melee or
// range attack starts, the projectiles of the three throwing kinds, the hit on the wall or the hero
// (with the critical bonus of the DAMAGE power), the hero's hurt reaction, labels and death, the
// blast monsters that destroy themselves with their hit, the spare wall (built, hit, hurting a
// monster that strikes it, falling) and the radiation of a close PROFESSOR.
//
// The steps work on the controller's shared fields; MainGameSystem's operations forward here.

#include <string>

#include "engine/core/handle.hpp"

class MainGameSystem;
class Monster;
namespace engine {
class GameObject;
}

class MonsterAttack {
  public:
    static constexpr const char* kFlashObjectName = "MonsterAttackEffect";

    explicit MonsterAttack(MainGameSystem& mgs) : mgs_(mgs) {}

    // BUTCHER, PROFESSOR and SPITTLE: their range hit shows when the projectile lands.
    static bool IsProjectileKind(const Monster& monster);

    void OnEventMonsterAnim(const std::string& type, const std::string& state);
    void OnStartedRangeAttack();
    void attackedEffect(float duration);
    void PlayHeroDamage();
    void PlayWallDamage();
    void AssembleWall();
    void HeroGetRadiationDamage();
    void OnProjectileArrived(engine::GameObject& projectile, int tagValue);
    // A projectile whose landing kills the hero is still in the air: the battle waits for it.
    bool LethalHitInFlight() const;

    // The hero starts dying (once).
    void StartHeroDeath();

  private:
    void Hit(const std::string& state);
    void Throw(const std::string& path, float farSeconds, bool turnToTarget);
    void Explode();
    void BlowUp();

    MainGameSystem& mgs_;
    int hitsInFlight_ = 0;
    // The blast monster whose blast has already counted its stage.
    engine::ComponentRef<Monster> blastCounted_;
};

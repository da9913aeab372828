#pragma once
// The support bus that drives on to deliver the player's power strikes. It holds the strike values
// the strike buttons load into it, shows the skin of the last strike the player unlocked, plays its
// idle, drive and strike animations and relays its animation notifications to the controller.

#include <cstdint>
#include <functional>
#include <string>

#include "battle/BattleActor.hpp"

class Monster;

namespace engine {
class GameObject;
}

class Bus : public BattleActor {
  public:
    // The strikes, which are also the bus's skins.
    static constexpr const char* MINIGUN = "minigun";
    static constexpr const char* MEDKIT = "medkit";
    static constexpr const char* FLAMETHROWER = "flamethrower";
    static constexpr const char* ICETHROWER = "icethrower";
    static constexpr const char* LAUNCHER = "launcher";
    // The breath effects draw over the characters.
    static constexpr int kBreathRenderQueue = 4000;

    // The strike animation powerUsePlay plays ("minigun_attack" ...).
    std::string _currenAttack;
    engine::ComponentRef<engine::ParticleSystemComponent> fireBreath;
    engine::ComponentRef<engine::ParticleSystemComponent> iceBreath;
    std::string minigunAudio, flamethrowerAudio, icethrowerAudio, missileLaunchAudio, missileExplode,
        medkitThrowAudio, medkitUseAudio, engineIdle;
    // Strike values at the player's stored strike ranks, loaded by the strike buttons.
    float _minigunAttackPoint = 0.0f;
    float _flamethrowerAttackPoint = 0.0f;
    float _icethrowerAttackPoint = 0.0f;
    float _launcherAttackPoint = 0.0f;
    float _medkitHealPoint = 0.0f;
    // Moves the ice strike freezes the monster for.
    std::int32_t freezeMoves = 2;
    // The medkit also grants the protective aura.
    bool invulnarablityAllow = false;
    // The skin shown: the last strike the player unlocked.
    std::string lastPowerStrike;
    std::int32_t totalMissiles = 3;
    std::int32_t missilesFired = 0;
    // A strike is in progress.
    bool isBusy = false;
    // Set by the controller at the spawn; the strike buttons wait for it.
    bool startInit = false;
    // The controller's current monster (none between waves), for MonsterAttackedPlay.
    std::function<engine::ComponentRef<Monster>()> currentMonster;

    void idlePlay();
    void walkPlay();
    // _currenAttack once, then idle looping.
    void powerUsePlay();
    void FlipSkeleton(bool hor, bool ver);
    // The current monster's hurt reaction, looping, with sound.
    void MonsterAttackedPlay();

    // What the bus template ("Prefab/Bus") holds: skeleton, audio source, the Bus with its clips,
    // and the two breath effects.
    static void FillTemplate(engine::GameObject& root);

  protected:
    void start() override;
    void onBound() override;
};

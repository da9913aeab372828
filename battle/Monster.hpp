#pragma once
// The enemy of one battle stage. Once the spawner sets startInit (a wave's monster) or
// startSpecialInit (a survival monster) it turns its rank and stat line into health and attack
// points and fills the monster side of the battle screen; every frame it blinks its power gauge
// while the power is full. It shows the frozen look while the ice strike holds it and plays its
// animations on the controller's request; its relays hand every start, event and end to it.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ActorHud.hpp"
#include "battle/BattleActor.hpp"
#include "battle/StatParameters.hpp"
#include "core/LevelCollection.hpp"
#include "core/MainGameSystemEnums.hpp"
#include "core/MonsterCollection.hpp"
#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"

namespace engine {
class GameObject;
}

class Monster : public BattleActor {
  public:
    using Name = ::MonsterName;
    using MonsterType = ::MonsterType;
    using MonsterPower = ::MonsterPower;

    // Set by the template.
    Name _name = Name::FARMER;
    std::int32_t _rank = 1;
    // Moves left before the monster acts, and what the counter is reset to.
    std::int32_t _turn = 1;
    std::int32_t _maxturn = 1;
    float _hp = 100.0f;
    float _maxhp = 100.0f;
    // Health of a blast monster when it blew itself up.
    float _lasthp = 0.0f;
    float _meleeAtackPoint = 0.0f;
    // 0: the monster never shoots.
    float _rangedAttackPoint = 0.0f;
    std::int32_t _totalSteps = 10;
    std::int32_t _currentStep = 0;
    std::int32_t _meleeDistance = 3;
    // The power used while walking.
    MonsterPower _tempPower = MonsterPower::NONE;
    MonsterPower _monsterPower = MonsterPower::NONE;
    // The block colour that charges the power; NONE: no gauge.
    PowerStrikePower _monsterBlock = PowerStrikePower::NONE;
    float _monsterBlockCurrent = 0.0f;
    float _monsterBlockMax = 0.0f;
    std::int32_t _powerBlocksNum = 1;
    // 1-based wave icon of the monster.
    std::int32_t queueOrder = 1;
    // Lower-case name of the hero weapon that hit last.
    std::string lastHitBy;
    // Duration of the walk animation: the time of one step.
    float walkAnimDur = 0.0f;
    bool attackAfter = true;
    bool isPowerBlinking = false;
    engine::ObjectHandle _hitPointPos;
    engine::ObjectHandle _shootPointPos;
    bool startInit = false;
    bool isInit = false;
    bool startSpecialInit = false;
    bool isSpecialInit = false;
    // The wave entry of a mission, or the catalogue entry of a survival monster.
    LevelCollection::Enemy enemy;
    MonsterCollection::MonsterContainer specialEnemy;
    std::int32_t monsterRankSurvival = 1;
    std::string hurtAudio, dieAudio, tombstoneAudio, meleeAttackAudio, rangeAttackAudio;
    // The first plays at the entry, a random one every fifth step.
    std::vector<std::string> talkAudio;
    // BURNED's two and SPITTLE's one particle effects of their own.
    std::vector<engine::ComponentRef<engine::ParticleSystemComponent>> ownEffects;
    // The monster side of the battle screen, handed over by the spawner.
    ActorHud hud;

    // "health", "meleeAttack", "rangeAttack" for a rank (outside 1..50: 50) and a stat line.
    static StatParameters GetMonsterParameters(std::int32_t rank, MonsterType type);
    // FISHERMAN and KAMIKAZE: ten times the melee points, no idle after the melee attack.
    static bool IsBlastKind(Name name);
    // BUTCHER, COP, MARINE, PROFESSOR and SPITTLE get range attack points.
    static bool IsRangedKind(Name name);

    // The wave load (from `enemy`) and the survival load (from `specialEnemy` at
    // monsterRankSurvival); each runs by itself on the frame after its start flag is set.
    void InitializeMonsterParameters();
    void InitializeSpecialMonsterParameters();

    bool isFrozen() const { return _isFrozen; }
    // true: the special shader with a blue glow, own effects and blood stopped; false: the
    // standard shader, own effects playing again, then idle.
    void isFrozen(bool frozen);

    void entryPlay();
    void idlePlay();
    void walkPlay();
    void meleeAttackPlay();
    void rangeAttackPlay();
    void attackedPlay(bool thenIdle, bool playSound);
    void diePlay();
    // Mirrors the skeleton horizontally.
    void FlipSkeleton();

    // What a monster template ("Prefab/Monsters/Basic" ...) holds: the skeleton of that template,
    // the audio source, the Monster with its kind and sound clips (clip prefix: the kind's
    // lower-case name), the hit and shoot points, the blood effect and the kind's own effects.
    static void FillTemplate(engine::GameObject& root, const std::string& templatePath, Name name);

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;
    void onBound() override;

  private:
    struct Source {
        std::int32_t rank = 1;
        MonsterType type = MonsterType::BASIC;
        MonsterPower power = MonsterPower::NONE;
        std::int32_t powerBlocksNum = 0;
        PowerStrikePower block = PowerStrikePower::NONE;
        float blockMax = 0.0f;
    };
    void LoadParameters(const Source& source, bool waveLoad);
    PlayMode MissionPlayMode();
    void ShowPowerOnScreen();
    void ShowOnScreen();
    void UpdatePowerBlink();
    void SetOwnEffects(bool playing);

    bool _isFrozen = false;
};

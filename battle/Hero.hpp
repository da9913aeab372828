#pragma once
// The player's fighter in battle (BOB, HUNTER or CRASHGIRL). Once the controller sets startInit it
// turns the stored progress (ranks, health, experience) and the equipped or rented weapons into
// battle stats, attack animations, projectiles and sounds, fills the hero side of the battle screen
// and plays its entry. Its relays hand every animation start, event and end to the controller.
//
// The static stat functions are shared with the map's hero, weapon and briefing pages.

#include <cstdint>
#include <string>

#include "battle/ActorHud.hpp"
#include "battle/BattleActor.hpp"
#include "battle/StatParameters.hpp"
#include "battle/Weapon.hpp"
#include "core/HeroEnums.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

class Hero : public BattleActor {
  public:
    using Name = ::HeroName;

    static constexpr const char* BOB_RIFLE_ATTACK = "rifle_attack";
    static constexpr const char* BOB_SHOTGUN_ATTACK = "shotgun_attack";
    static constexpr const char* BOB_ASSAULT_ATTACK = "assault_attack";
    static constexpr const char* HUNTER_BOW_ATTACK = "bow_attack";
    static constexpr const char* HUNTER_BOW_MELEE_ATTACK = "bow_melee_attack";
    static constexpr const char* HUNTER_CROSSBOW_ATTACK = "crossbow_attack";
    static constexpr const char* HUNTER_CROSSBOW_MELEE_ATTACK = "crossbow_melee_attack";
    static constexpr const char* HUNTER_AUTOCROSSBOW_ATTACK = "autocrossbow_attack";
    static constexpr const char* CRASHGIRL_THROW_ATTACK = "throw_attack";
    static constexpr const char* CRASHGIRL_CUT_ATTACK = "cut_attack";
    static constexpr const char* CRASHGIRL_KATANA_ATTACK = "katana_attack";
    static constexpr const char* CRASHGIRL_CHAINSAW_ATTACK = "chainsaw_attack";
    static constexpr const char* THROWING_KNIFE = "Knife";
    static constexpr const char* THROWING_AXE = "Axe";
    static constexpr const char* THROWING_SHURIKEN = "Shuriken";

    // Replaced by the weapon set at the load and later by the controller (CRASHGIRL's hands).
    std::string IDLE_ANIM = "idle";
    std::string HURT_ANIM = "hurt";
    std::string DIE_ANIM = "die";
    // Set by the template.
    Name _name = Name::BOB;
    std::int32_t _rank = 1;
    std::int32_t _hpRank = 1;
    // Never clamped to _maxhp here.
    float _hp = 100.0f;
    float _maxhp = 100.0f;
    float _exp = 0.0f;
    // Row of the hero in the end popup.
    std::int32_t queueOrder = 1;
    std::string _currentRangeAttack;
    std::string _currentMeleeAttack;
    // Damage of one attack before the attack multipliers, and critical chance in percent.
    float _meleeAttackPoint = 0.0f;
    float _rangeAttackPoint = 0.0f;
    float _meleeAttackCrit = 0.0f;
    float _rangeAttackCrit = 0.0f;
    // Added to the spawn point; set by the template.
    engine::Vec3 posCorrection{};
    // Lower-case weapon names; weaponMelee stays empty for BOB and equals weaponRange for HUNTER.
    std::string weaponRange;
    std::string weaponMelee;
    // Experience earned in this battle.
    std::int32_t currentExp = 0;
    // The bus's aura is on: monster hits are skipped.
    bool isInvulnerable = false;
    engine::ComponentRef<engine::ParticleSystemComponent> auraFX;
    bool isDying = false;
    bool isDead = false;
    // The controller returns the hero to idle after an animation.
    bool setIdle = true;
    // Projectiles per range attack: 3 for the autocrossbow, else 1 (after the load).
    std::int32_t totalArrows = 3;
    std::int32_t arrowsFired = 0;
    // "Knife", "Shuriken" or "Axe" for CRASHGIRL's range weapon.
    std::string currentThrowingThing;
    // Where monster hits land and where the hero's shots leave.
    engine::ObjectHandle _hitPointPos;
    engine::ObjectHandle _shootPointPos;
    // Monster turns survived under the aura.
    std::int32_t auraStep = 0;
    bool isInit = false;
    bool startInit = false;
    std::string hurtAudio, dieAudio, tombstoneAudio, rangeAttackAudio, meleeAttackAudio;
    std::string weapon1Sound, weapon2Sound, weapon3Sound, weapon4Sound, weapon5Sound;
    // The hero side of the battle screen, handed over by the spawner.
    ActorHud hud;

    // "health" at that HP rank, "price" of that rank and "restore" (price of full health from 0).
    // Ranks outside 1..50 count as 50.
    static StatParameters GetHeroHealth(std::int32_t rank, Name hero);
    // "damage", "crit", "price", "earlyAccess", "openAtMission" of a weapon (lower-case name) at a
    // rank (0 reads as 1), from the "WeaponCollection" resource read afresh. A weapon or rank the
    // table lacks (or an unreadable table) gives all five as 0, logged.
    static StatParameters GetWeaponParameters(const std::string& weapon, std::int32_t rank);
    // Experience total at which a hero reaches the rank; 0 outside 2..50.
    static float GetExperienceByRank(std::int32_t rank);
    // Hero rank 1..50 for an experience total.
    static std::int32_t GetRankByExperience(float exp);

    // The parameter load; runs by itself once startInit is set.
    void InitializeHeroParameters();
    // Attack animations, sounds and thrown object of weaponRange and weaponMelee.
    void SetCurrentAttackParams();

    // Only while overridePlaying: "entry" once, then IDLE_ANIM looping.
    void entryPlay();
    void idlePlay();
    void hidePlay();
    void rangeAttackPlay();
    void meleeAttackPlay();
    // The hurt sound (0.1 s later, while alive), HURT_ANIM once then idle with the blood stopped
    // 0.3 s later, or HURT_ANIM looping; the blood starts.
    void attackedPlay(bool thenIdle);
    void diePlay();
    void FlipSkeleton(bool hor, bool ver);

    // What a hero template ("Prefab/Heroes/bob" ...) holds: the skeleton, the audio source, the
    // Hero with its name and sound clips, the hit and shoot points and the blood effect.
    static void FillTemplate(engine::GameObject& root, Name name);

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;

  private:
    void ShowOnScreen();
    void ChooseWeapons();
    const std::string& WeaponSound(std::int32_t slot) const;
};

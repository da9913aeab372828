#pragma once
// The monster's side of a turn: when its counter has run out it strikes (at the wall or the hero)
// or takes one step along its path, and after a step it may shoot or strike at once. Alongside runs
// its power cycle against the board: destroyed blocks of its colour fill the gauge, a full gauge
// marks open blocks of that colour as blinking targets, and four monster turns later the power acts
// on them (slime, chain, fixed stone, self-heal or a critical next hit). The same turns count the
// hero's protective aura down.
//
// The steps work on the controller's shared fields; MainGameSystem's operations forward here.

#include <string>

#include "core/MainGameSystemEnums.hpp"
#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "engine/core/vec.hpp"

class MainGameSystem;
class Monster;
class BoardTile;
namespace engine {
class GameObject;
}

class MonsterTurn {
  public:
    explicit MonsterTurn(MainGameSystem& mgs) : mgs_(mgs) {}

    // The block colour a power colour stands for; NONE stands for every colour.
    static CommonBlock PowerColour(PowerStrikePower power);

    void StartMonsterAttack();
    engine::Vec3 GetStepPosition(int step) const;
    // The arrival of one walk step of the monster.
    void AfterStep();
    // Run after a step and at the end of the monster's attack animation.
    void PowerReleaseStep();
    void MonsterTargetBlocks(PowerStrikePower power, int number);
    void MonsterUsePower(MonsterPower type);
    // The late update's power steps on a still board.
    void UpdateMonsterPower();
    void DestroyHeroAura();
    // The monster's death animation starts: its power cycle ends.
    void OnMonsterDies();

  private:
    // Sets the blink of every live target and drops destroyed ones; returns how many remain.
    void ClearTargets();
    void SetBlink(BoardTile& tile, int value) const;
    void AddCover(BoardTile& tile, MonsterPower type);
    void FixInPlace(BoardTile& tile);

    MainGameSystem& mgs_;
};

#pragma once
// The hero's side of a turn: a settled move is rated by the blocks it destroyed, adds to the score,
// spends and renews the banked damage multiplier, rolls a critical hit and becomes the hero's
// attack; the hero's animation events then throw or shoot at the monster, and the damage is shown
// and resolved on the monster (its death, or its turn when its counter has run out).
//
// The steps work on the controller's shared fields; MainGameSystem's operations forward here.

#include <cstdint>
#include <functional>
#include <string>

class MainGameSystem;
namespace engine {
class GameObject;
}

class PlayerAttack {
  public:
    // What a move of so many destroyed blocks earns.
    struct Rating {
        const char* textKey;  // nullptr below 16 blocks
        std::int32_t scoreBonus;
        float multiplier;
    };
    static Rating RateMove(std::int32_t blocks);
    // The n of a one-in-n critical roll for a critical chance in percent; 0 never rolls.
    static std::int32_t CriticalDraws(float crit);

    explicit PlayerAttack(MainGameSystem& mgs) : mgs_(mgs) {}

    // Takes a settled move (_playerAction MOVING). A move that destroyed nothing runs
    // `nothingDestroyed` after the bank is cleared; the count is then cleared.
    void TakeSettledMove(const std::function<void()>& nothingDestroyed);
    // The rule of a move that destroyed nothing in a story or survival mission: back to the player
    // while the monster has turns left, else the monster's turn.
    void NothingDestroyedGivesTheMonsterItsTurn();
    // Drops the banked multiplier and hides its banner.
    void ClearBank();

    void StartHeroAttack();
    void OnStartedHeroAnim(const std::string& type);
    void OnEventHeroAnim(const std::string& type);
    void OnFinishedHeroAnim(const std::string& type);
    // The story rule of showing the damage: green label, death or the monster's turn.
    void PlayMonsterDamage();
    // One bolt of the auto-crossbow's volley when it is due.
    void PlayAutoCrossbowAttack();
    void OnArrowArrived(engine::GameObject& arrow);
    // The tombstone of the dead hero lands: a monster close to the end is knocked back.
    void OnTombFall();

    // The flight time of a hero projectile for the monster's place on its path.
    float FlightSeconds() const;

  private:
    // Steps of a move that destroyed blocks; false when the board must refill first.
    bool ResolveDestroyedBlocks();
    void LaunchAtMonster(engine::GameObject& projectile, bool smallWhenClose);
    engine::GameObject* SpawnAtShootPoint(const std::string& path, float offsetX, float offsetY);

    MainGameSystem& mgs_;
};

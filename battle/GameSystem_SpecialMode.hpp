#pragma once
// The time- and move-limit layer of the battle controller, between MainGameSystem and the board
// layer. In TIME_LIMIT and MOVE_LIMIT missions the monster takes no turns: it must be killed within
// 90 seconds or 22 moves, shown on a tablet, or it blows up with its melee attack. In SURVIVAL each
// new monster comes from the monster table in turn, one rank stronger. For the other kinds of
// mission every override runs the controller's own version.

#include <cstdint>

#include "battle/MainGameSystem.hpp"

class GameSystem_SpecialMode : public MainGameSystem {
  public:
    static constexpr float kTimeLimit = 90.0f;
    static constexpr std::int32_t kMoveLimit = 22;
    static constexpr std::size_t kSurvivalMonstersOnScreen = 3;

    // Seconds left in a TIME_LIMIT mission.
    float timeLimit = kTimeLimit;
    // Moves left in a MOVE_LIMIT mission (counted in TIME_LIMIT too, without effect there).
    std::int32_t moveLimit = kMoveLimit;
    // The limit has run out and the monster's final attack is pending.
    bool monsterBlowsUp = false;
    float lastMonsterHp = 0.0f;
    // The whole second last announced by a countdown sound; 0: none yet.
    std::int32_t prevTimeLimit = 0;
    bool isTabletBlinking = false;
    std::int32_t displayMiliseconds = 0;
    std::int32_t displaySeconds = 0;
    std::int32_t displayMinutes = 0;

    void InitLevel() override;
    engine::GameObject* createMonster(int type) override;
    void PlayMonsterDamage() override;
    void ResurrectHero(int reviveValue) override;
    void RestoreLimitPoints() override;
    void updatePlayerAttack() override;

    void ShowupTablet();
    void OnTabletMoved();

    // "01:29.3" for 89.37 s; never below "00:00.0".
    static std::string TimeText(float seconds);
    bool isLimitMission() const;

  protected:
    // The controller's per-frame work, then the limit counter; derived layers call this first.
    void update(float dtSeconds) override;
    // The controller's late per-frame work; derived layers call this first.
    void lateUpdate(float dtSeconds) override;

  private:
    void updateLimitCounter(float dtSeconds);
    // The tablet's look for what is left: white and steady, yellow and blinking, red, or full at 0.
    void TabletLook(std::int32_t left);
    // A move of the player costs one unless the monster is frozen; one made after a blow-up that
    // the monster survived sets it off again.
    void SpendMove();
    bool limitRunOut() const;
    engine::Label* tablet() const;
    engine::GameObject* createSurvivalMonster();
};

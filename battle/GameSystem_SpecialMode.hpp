#pragma once
// The time- and move-limit layer of the battle controller, between MainGameSystem and the board
// layer. For now it only passes the frame through to the controller; the limit counters, their
// tablet and the survival spawning are added to this layer later.

#include <cstdint>

#include "battle/MainGameSystem.hpp"

class GameSystem_SpecialMode : public MainGameSystem {
  public:
    // Seconds left in a TIME_LIMIT mission.
    float timeLimit = 90.0f;
    // Moves left in a MOVE_LIMIT mission.
    std::int32_t moveLimit = 22;

  protected:
    // The controller's per-frame work; derived layers call this first.
    void update(float dtSeconds) override;
    // The controller's late per-frame work; derived layers call this first.
    void lateUpdate(float dtSeconds) override;
};

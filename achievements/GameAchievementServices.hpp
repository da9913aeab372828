#pragma once
// The achievements' side of the run-wide manager's entry points: the push and the one-time
// rebuild, registered on the engine for LevelManager to forward to.

#include "core/AchievementServices.hpp"

namespace engine {
class Engine;
}

class GameAchievementServices : public AchievementServices {
  public:
    // Registers the achievements' implementation on `engine` and logs the faults of the settings'
    // service ids once.
    static void Install(engine::Engine& engine);

    void SendGoogleAchievements() override;
    // The rebuild with the run's weapon table; a connected run ends with the backup upload, whose
    // real outcome is logged.
    void InitialCheckAchievements(bool isFB) override;
};

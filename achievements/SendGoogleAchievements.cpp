// The push of pending achievement progress to the game service after each map load.

#include "achievements/GameServices.hpp"
#include "core/LevelManager.hpp"

void LevelManager::SendGoogleAchievements() {
    if (!GameServices::IsAuthenticated()) {
        return;
    }
    // The markers and pending steps are read from the achievement catalogue, which comes with the
    // achievements; until then nothing is pending.
}

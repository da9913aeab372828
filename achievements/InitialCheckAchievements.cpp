// The one-time rebuild of achievement progress from the stored statistics.

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"

void LevelManager::InitialCheckAchievements(bool isFB) {
    const bool firstRebuild = EncryptedPlayerPrefs::GetInt("achvmts_initial", 0) == 0;
    const bool afterFirstConnection = EncryptedPlayerPrefs::GetInt("achvmts_fb_initial", 0) == 0 &&
                                      EncryptedPlayerPrefs::GetInt("fbconnected", 0) == 1;
    if (!firstRebuild && !afterFirstConnection) {
        return;
    }
    // The rebuild itself needs the achievement catalogue, which comes with the achievements; its
    // markers stay unset until then, so the rebuild runs once the catalogue exists.
}

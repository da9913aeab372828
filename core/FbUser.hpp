#pragma once
// One social-network user known this run (a friend, or the player), kept in LevelManager::fbUsersData.

#include <cstdint>
#include <string>

#include "engine/ui/picture_textures.hpp"

struct FbUser {
    std::string fbId;    // the user's social id
    std::string fbName;  // the full name
    // The avatar once it has loaded; null until then.
    engine::Picture fbTexture;
    std::int32_t lastLevelPointer = 0;        // the furthest mission reached
    std::int32_t recordBlocksNumber = 0;      // blocks destroyed in one move
    std::int32_t recordDamageNumber = 0;      // damage of one attack
    std::int32_t recordSurvivalMonsters = 0;  // survival record
    std::int32_t totalKills = 0;              // kills of the three heroes (records replies)
    // The user's score record of the current mission; 0 or less when there is none.
    std::int32_t currentMissionScore = 0;
};

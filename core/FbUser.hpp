#pragma once
// One social-network user known this run (a friend, or the player), kept in LevelManager::fbUsersData.

#include <cstdint>
#include <string>

#include "engine/video/texture_id.hpp"

struct FbUser {
    std::string fbId;    // the user's social id
    std::string fbName;  // the full name
    // The avatar once it has loaded; invalid until then.
    engine::TextureId fbTexture;
    // The user's score record of the current mission; 0 or less when there is none.
    std::int32_t currentMissionScore = 0;
};

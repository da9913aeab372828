#pragma once
// The development entry into a battle (--mission N, 0 = survival): once the map has loaded and the
// run-wide manager is set up, the mission is chosen as the map's briefing would choose it and the
// battle starts. It acts once per run; the battle's exits lead back to the map as usual.

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class MissionShortcut {
  public:
    // Installs the frame hook that starts mission `mission` on the first map frame after start-up.
    static void Install(engine::Engine& engine, std::int32_t mission);
    // The map's hint key for a mission ("hint1" .. "hint16" in turn; survival shows the first).
    static std::string HintKey(std::int32_t mission);
};

}  // namespace app

#pragma once
// The game's scenes, registered with the engine by name. The first scene of a run is kFirstScene.

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kFirstScene = "_splash";

void registerGameScenes(engine::Engine& engine);

}  // namespace app

#pragma once
// The game's scenes, registered with the engine by name, and the run-wide services the game's
// components expect on the engine. The first scene of a run is kFirstScene.

#include <memory>

namespace engine {
class Engine;
class PreferenceStore;
}  // namespace engine

namespace app {

inline constexpr const char* kFirstScene = "_splash";

// "_splash" (TZScreen), "_preloader" (Preloader, GPGSAuthenticate), "_map" and "_zombies" with
// their holders.
void registerGameScenes(engine::Engine& engine);

// Installs what the game's components read before the first scene: the player's store for the
// protected and the plain preferences, and the run's texts (data/localization, as an engine
// service of type engine::Localization). Call once, after the settings are current.
void installGameServices(engine::Engine& engine, std::shared_ptr<engine::PreferenceStore> store);

}  // namespace app

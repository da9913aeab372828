#include "app/GameScenes.hpp"

#include "engine/core/engine.hpp"

namespace app {

void registerGameScenes(engine::Engine& engine) {
    // The splash scene; the run's other scenes join as their subsystems are assembled.
    engine.scenes().registerScene(kFirstScene, [](engine::World& world) { world.createObject("Splash"); });
}

}  // namespace app

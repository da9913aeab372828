/*
 * Finds or creates the holder object and remembers it by handle, so that a holder that is gone is
 * replaced on the next call.
 */
#include "core/GameManager.hpp"

#include "engine/core/queries.hpp"
#include "engine/core/world.hpp"

GameManager& GameManager::Instance() {
    static GameManager instance;
    instance.Main();
    return instance;
}

engine::GameObject& GameManager::Main() {
    if (engine::GameObject* live = main.get()) {
        return *live;
    }
    engine::World& world = engine::Engine::current().world();
    engine::GameObject* holder = engine::findObject(world, holderName, engine::Inactive::Include);
    if (holder == nullptr) {
        holder = &world.createObject(holderName);
    }
    // Set on an adopted object too, which may lack the mark.
    holder->setSurvivesSceneLoad(true);
    main = holder->handle();
    return *holder;
}

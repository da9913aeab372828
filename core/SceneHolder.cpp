/*
 * Ties waking to registration; with no manager yet, awake does nothing and a later gathering
 * registers the holder.
 */
#include "core/SceneHolder.hpp"

#include "core/LevelManager.hpp"

void SceneHolder::awake() {
    if (LevelManager* manager = LevelManager::Existing()) {
        RegisterWith(*manager);
    }
}

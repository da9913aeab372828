// The cross-promotion banner routine, started once per run by the manager's start.

#include "core/LevelManager.hpp"

engine::Routine LevelManager::GetBanerCatalog() {
    // The catalogue request comes with the online services; without it there is nothing to show,
    // which the caller treats like a network failure: the routine ends silently.
    co_return;
}

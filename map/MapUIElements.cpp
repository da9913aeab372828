/*
 * Hooks the map's two currency counters up to the level manager, which drives them through a
 * callback; a counter whose label no longer resolves is skipped.
 */
#include "map/MapUIElements.hpp"

#include "core/LevelManager.hpp"

void MapUIElements::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.mapUiElms, *this);
    LevelManager::Keep(manager.showMapCounters, *this,
                       [this](std::int32_t cash, std::int32_t gold) { ShowCounters(cash, gold); });
}

void MapUIElements::ShowCounters(std::int32_t cash, std::int32_t gold) {
    if (NumberLabel* label = _cashLabel.get()) {
        label->setNumberTo(cash, 1, "", false);
    }
    if (NumberLabel* label = _goldLabel.get()) {
        label->setNumberTo(gold, 1, "", false);
    }
}

#pragma once
// Plays one of the map sound holder's clips once through the run-wide manager; nothing outside
// the map.

#include <string>

#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"

inline void PlayMapClip(std::string MapLevelData::*clip) {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->*clip);
    }
}

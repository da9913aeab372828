/*
 * Decides whether a map button carries its "new" badge by reading stored flags once per request.
 * Update waits until the level manager reports itself loaded, reads the flags, and raises
 * `initPowerupButton` so that later frames do nothing until RefreshAll clears it.
 */
#include "upgrades/PowerupButton.hpp"

#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/queries.hpp"
#include "upgrades/NewItemMarker.hpp"

namespace {

bool anyFlagSet(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (EncryptedPlayerPrefs::GetInt(key, 0) == 1) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PowerupButton::awake() {
    LM = &LevelManager::Instance();
}

void PowerupButton::RefreshAll(engine::World& world) {
    // Inactive buttons are included, so one that is hidden now still reads its flags again when it
    // next updates.
    for (PowerupButton* button : engine::findComponents<PowerupButton>(world, engine::Inactive::Include)) {
        button->initPowerupButton = false;
    }
}

// Neither `_isNew` nor the stored flags change, so a later refresh brings the badge back if a flag
// is still 1.
void PowerupButton::HideMarkers(engine::World& world, PowerupType type) {
    for (PowerupButton* button : engine::findComponents<PowerupButton>(world, engine::Inactive::Include)) {
        if (button->powerupType == type) {
            if (NewItemMarker* marker = button->newItem.get()) {
                marker->Hide();
            }
        }
    }
}

void PowerupButton::update(float) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded || initPowerupButton) {
        return;
    }
    ReadFlags();
    initPowerupButton = true;
}

void PowerupButton::ReadFlags() {
    switch (powerupType) {
        case PowerupType::BUS:
            _isNew = anyFlagSet({"medkit_new", "flamethrower_new", "icethrower_new", "launcher_new"});
            break;
        case PowerupType::WALL:
            _isNew = anyFlagSet({"wall1_new", "wall2_new", "wall3_new", "wall4_new", "wall5_new"});
            break;
        case PowerupType::NONE:
            break;
    }
    if (NewItemMarker* marker = newItem.get()) {
        // The height must be set before Show, which reads it when it starts the bounce.
        marker->bounceY = kMarkerBounceY;
        if (_isNew) {
            marker->Show();
        } else {
            marker->Hide();
        }
    }
}

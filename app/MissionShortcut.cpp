/*
 * Watches the end of each frame until the map scene has settled and its LevelManager is loaded,
 * then fills in the manager's mission, hint and play mode and starts the battle routine. A flag
 * shared with the hook makes this a single attempt, whether or not the mission is found.
 */
#include "app/MissionShortcut.hpp"

#include <memory>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelCollection.hpp"
#include "core/LevelManager.hpp"
#include "core/TableResource.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"

namespace app {
namespace {

constexpr std::int32_t kHintCount = 16;

}  // namespace

std::string MissionShortcut::HintKey(std::int32_t mission) {
    // Mission 16 gives (16 - 1) % 16 + 1 = 16 and 17 wraps to 1. Zero must bypass the formula,
    // which would turn it into -1 % 16 + 1 = 0, a key outside the range.
    const std::int32_t index = mission <= 0 ? 1 : (mission - 1) % kHintCount + 1;
    return "hint" + std::to_string(index);
}

void MissionShortcut::Install(engine::Engine& engine, std::int32_t mission) {
    auto done = std::make_shared<bool>(false);
    engine.hooks().add(engine::FramePhase::FrameEnd, [mission, done](engine::Engine& running, float) {
        if (*done || running.activeSceneName() != "_map" || running.pendingScene()) {
            return;
        }
        LevelManager* manager =
            engine::findComponent<LevelManager>(running.world(), engine::Inactive::Include);
        // Returning before the flag is set leaves the hook to try again on the next frame.
        if (manager == nullptr || !manager->LMLoaded) {
            return;
        }
        *done = true;
        auto table = LoadTableResource<LevelCollection>("LevelCollection");
        const LevelCollection::LevelContainer* level = table ? table->GetLevelByName(mission) : nullptr;
        // The flag is already set here, so an unknown mission is logged once and not at every
        // frame.
        if (level == nullptr) {
            engine::logError() << "--mission " << mission << ": no such mission in LevelCollection";
            return;
        }
        // A development run plays the mission whatever the save has opened so far.
        if (EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1) < mission) {
            engine::logInfo() << "--mission " << mission << ": the mission pointer is raised to it";
            EncryptedPlayerPrefs::SetInt("lastLevelPointer", mission);
        }
        manager->currentLevel = mission;
        manager->levelHint = HintKey(mission);
        manager->missionPlayMode = level->PlayMode;
        engine::logInfo() << "--mission " << mission << ": starting the battle";
        manager->startRoutine(manager->StartMission(0.0f));
    });
}

}  // namespace app

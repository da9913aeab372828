/*
 * Connects the run-wide manager's achievement calls to the push and the rebuild: Install puts an
 * instance on the engine, and calls made through that service end in the static functions.
 */
#include "achievements/GameAchievementServices.hpp"

#include <memory>

#include "achievements/AchievementPush.hpp"
#include "achievements/AchievementRebuild.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

void GameAchievementServices::Install(engine::Engine& engine) {
    engine.setService<AchievementServices>(std::make_shared<GameAchievementServices>());
    AchievementPush::CheckServiceIds();
}

void GameAchievementServices::SendGoogleAchievements() {
    AchievementPush::Send();
}

void GameAchievementServices::InitialCheckAchievements(bool isFB) {
    LevelManager& manager = LevelManager::Instance();
    // Run gets the push as a callback; the other callback only logs.
    AchievementRebuild::Run(
        isFB, manager.wCollection, [] { AchievementPush::Send(); },
        [] { engine::logInfo() << "achievement rebuild: no backup exchange in this run; nothing uploaded"; });
}

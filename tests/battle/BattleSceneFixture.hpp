#pragma once
// The game's own battle scene in a headless run: the run-wide manager started on the map, the
// asset manifest and texts installed, then "_zombies" loaded for a chosen mission.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScenes.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/UIElements.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "tests/core/RunFixture.hpp"

namespace battle_scene {

class BattleSceneFixture : public run_fixture::RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(installShippedManifest());
        engine().setService(
            std::make_shared<engine::Localization>(engine::Resources::dataDir() / "localization"));
        app::registerGameScenes(engine());
        engine().scenes().registerScene("_map", run_fixture::buildMap);
        startOnMap();
    }

    engine::Engine& engine() { return scenario->engine(); }

    // Loads the battle for a mission and runs its first frame.
    void loadBattle(int level) {
        LevelManager::Instance().currentLevel = level;
        LevelManager::Instance().levelHint = "hint2";
        scenario->startScene("_zombies");
        scenario->runFrames(1);
    }

    // The battle's controller; a battle that did not stay loaded fails the test (by an exception,
    // so that no test goes on without its controller).
    MainGameSystem& startBattle(int level) {
        loadBattle(level);
        MainGameSystem* controller = scenario->findComponent<MainGameSystem>();
        if (controller == nullptr) {
            throw std::runtime_error("no battle controller after loading mission " + std::to_string(level) +
                                     " (scene " + engine().activeSceneName() + ")");
        }
        return *controller;
    }

    UIElements& ui() { return *scenario->findComponent<UIElements>(engine::Inactive::Include); }

    std::string stageText() { return ui()._stageLabel->text(); }

    void runUntilState(MainGameSystem& mgs, GameState state, const char* what) {
        scenario->runUntil([&] { return mgs._gameState == state; }, 600, what);
    }

    std::vector<MonsterQueue*> icons() {
        auto found = engine::findComponents<MonsterQueue>(scenario->world(), engine::Inactive::Include);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->order < b->order; });
        return found;
    }
};

}  // namespace battle_scene

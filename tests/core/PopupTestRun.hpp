#pragma once
// A headless run for the label and popup tests: settings with test keys, an in-memory store, a
// null audio system that knows the popups' clips, and helpers that build small map and battle
// scenes with the sound holders and a popup container. No texts are installed, so every
// localised caption reads as its key.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/config/settings.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "tests/support/RunState.hpp"

namespace popup_test {

inline std::string settingsText() {
    return test_support::settingsTextWithKeys("PopupTestsPrivateKey-23",
                                              {"popkey0A", "popkey1B", "popkey2C", "popkey3D", "popkey4E"});
}

inline const char* const kButtonClick = "Sounds/buttonClick";
inline const char* const kPopupClose = "Sounds/popupClose";
inline const char* const kSliderSwipe = "Sounds/sliderSwipe";
inline const char* const kCounter = "Sounds/counter";
inline constexpr float kCounterSeconds = 0.25f;

// Extra scene content, added after the holders and the container.
using SceneContent = std::function<void(engine::World& world, PopupsContainer& popups)>;

class PopupTestRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test_support::useSettingsText(settingsText(), "popup-test-settings.json"));
        store = std::make_shared<engine::MemoryPreferenceStore>();
        test_support::installPreferenceStore(store);
        audio = test_support::nullAudio({{kButtonClick, engine::ClipKind::Sfx, 0.5f},
                                         {kPopupClose, engine::ClipKind::Sfx, 0.5f},
                                         {kSliderSwipe, engine::ClipKind::Sfx, 0.5f},
                                         {kCounter, engine::ClipKind::Sfx, kCounterSeconds}});
        engine::installAudio(scenario->engine(), audio);
    }

    void TearDown() override {
        scenario.reset();
        test_support::resetRunState();
    }

    // Loads a "_map" scene (map sound holder and popup container, then `content`) and runs a frame.
    PopupsContainer& startMap(const SceneContent& content = {}) { return start("_map", true, content); }
    // The same for a "_zombies" scene with the battle's sound holder.
    PopupsContainer& startBattle(const SceneContent& content = {}) {
        return start("_zombies", false, content);
    }

    LevelManager& manager() { return LevelManager::Instance(); }
    // Game-clock time of the clip's last start through the manager; negative when never started.
    float lastStart(const std::string& clip) {
        const auto& starts = manager().audioClips;
        const auto found = starts.find(clip);
        return found == starts.end() ? -1.0f : found->second;
    }
    bool played(const std::string& clip) { return lastStart(clip) >= 0.0f; }

    std::unique_ptr<engine::Scenario> scenario = std::make_unique<engine::Scenario>();
    std::shared_ptr<engine::MemoryPreferenceStore> store;
    std::shared_ptr<engine::AudioSystem> audio;

  private:
    PopupsContainer& start(const std::string& scene, bool map, const SceneContent& content) {
        scenario->engine().scenes().registerScene(scene, [map, content](engine::World& world) {
            engine::GameObject& sounds = world.createObject(map ? "MapLevelData" : "LevelData");
            sounds.addComponent<engine::AudioSourceComponent>();
            if (map) {
                auto& clips = sounds.addComponent<MapLevelData>();
                clips.buttonClick = kButtonClick;
                clips.popupClose = kPopupClose;
                clips.sliderSwipe = kSliderSwipe;
            } else {
                auto& clips = sounds.addComponent<LevelData>();
                clips.buttonClick = kButtonClick;
                clips.popupClose = kPopupClose;
                clips.sliderSwipe = kSliderSwipe;
                clips.counter = kCounter;
            }
            auto& popups = world.createObject("PopupsContainer").addComponent<PopupsContainer>();
            if (content) {
                content(world, popups);
            }
        });
        scenario->startScene(scene);
        scenario->runFrames(1);
        // The manager, made now if nothing asked for it yet, finds this scene's holders.
        LevelManager::Instance();
        PopupsContainer* popups = PopupsContainer::OfScene(scenario->world());
        EXPECT_NE(popups, nullptr);
        return *popups;
    }
};

}  // namespace popup_test

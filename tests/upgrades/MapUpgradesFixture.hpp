#pragma once
// The game's own "_map" scene in a headless run, entered again from a store the test prepares, with
// the upgrade pages reached by tapping their buttons by name. The store counts its writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/ui/label.hpp"
#include "tests/core/FakePreferenceStore.hpp"
#include "tests/support/GameRunFixture.hpp"

namespace map_upgrades {

class MapUpgradesFixture : public test_support::ShippedSettingsFixture {
  protected:
    void SetUp() override {
        ShippedSettingsFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test_support::installGame(scenario.engine(), store);
        scenario.startScene("_map");
        scenario.runUntil([] { return LevelManager::Instance().LMLoaded; }, 120, "tables loaded");
        // No social invitation over the pages, and the map idle.
        EncryptedPlayerPrefs::SetInt("fb_connect_shown", 1);
        scenario.runUntil([] { return !LevelManager::Instance().isMapBusy; }, 600, "map idle");
    }

    // Writes the values, then enters the map again and runs its first frame.
    void enterMapWith(const std::map<std::string, std::int32_t>& ints,
                      const std::map<std::string, std::string>& texts = {}) {
        for (const auto& [key, value] : ints) {
            EncryptedPlayerPrefs::SetInt(key, value);
        }
        // The map moves the marker to the mission after the last one won as it loads: a marker
        // key alone stands for the progress that leads there.
        if (ints.contains("lastLevelPointer") && !ints.contains("lastLevelComplete")) {
            EncryptedPlayerPrefs::SetInt("lastLevelComplete", ints.at("lastLevelPointer") - 1);
        }
        for (const auto& [key, value] : texts) {
            EncryptedPlayerPrefs::SetString(key, value);
        }
        scenario.startScene("_map");
        scenario.runFrames(1);
        LevelManager::Instance().isMapBusy = false;
    }

    static std::int32_t stored(const std::string& key, std::int32_t fallback = -1) {
        return EncryptedPlayerPrefs::GetInt(key, fallback);
    }
    static std::string storedText(const std::string& key) {
        return EncryptedPlayerPrefs::GetString(key, "?");
    }

    PopupsContainer& popups() { return *PopupsContainer::OfScene(scenario.world()); }
    MessagePopup& messageBox() { return *popups().messagePopup; }
    bool messageShown() { return messageBox().gameObject().activeSelf(); }
    std::string messageText() { return messageBox().message->text(); }
    void closeMessage() { messageBox().show(false); }

    // The object of that name, inactive ones included.
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = scenario.find(name, engine::Inactive::Include);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Label>()->text(); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }

    // Taps a button and lets the click's frame run.
    void tap(const std::string& name) {
        scenario.clickButton(name);
        scenario.runFrames(2);
    }

    std::string localized(const std::string& key) {
        return PopupsContainer::LocalizedText(scenario.engine(), key);
    }

    std::shared_ptr<FakePreferenceStore> store = std::make_shared<FakePreferenceStore>();
    engine::Scenario scenario;
};

}  // namespace map_upgrades

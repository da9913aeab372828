#pragma once
// The game's own map scene in a headless run: shipped settings, data, texts and asset manifest, an
// in-memory store, offline. Progress is written before the map loads, as the battle leaves it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/widget_assets.hpp"
#include "map/MapMissions.hpp"
#include "map/MissionButton.hpp"
#include "tests/support/GameRunFixture.hpp"

namespace map_scene {

class MapSceneFixture : public test_support::GameRunFixture {
  protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
        scenario.engine().setService(manifest);
        engine::setWidgetManifest(manifest.get());
    }

    void TearDown() override {
        engine::setWidgetManifest(nullptr);
        GameRunFixture::TearDown();
    }

    // The run-wide manager with its first-run values written (the store is usable from here on).
    LevelManager& manager() { return LevelManager::Instance(); }

    // Writes protected ints before the next map load.
    void store(const std::map<std::string, int>& values) {
        manager();
        for (const auto& [key, value] : values) {
            EncryptedPlayerPrefs::SetInt(key, value);
        }
    }

    void storeText(const std::string& key, const std::string& value) {
        manager();
        EncryptedPlayerPrefs::SetString(key, value);
    }

    // Loads "_map" and runs until its layout pass has run.
    MapMissions& enterMap() {
        manager();
        scenario.startScene("_map");
        scenario.runUntil(
            [this] {
                MapMissions* found = scenario.findComponent<MapMissions>();
                return found != nullptr && found->initMissions;
            },
            60, "map layout");
        return *scenario.findComponent<MapMissions>();
    }

    // The map after the 2 s start-up (the invitation closed): input is free unless a walk runs.
    MapMissions& enterMapReady() {
        MapMissions& missions = enterMap();
        scenario.runSeconds(LevelManager::unbusyDelaySeconds + 0.1f);
        closeInvitation();
        return missions;
    }

    void closeInvitation() {
        if (scenario.find("FacebookConnectPopup") != nullptr) {
            scenario.clickButton("CloseButton");
            scenario.runFrames(2);
        }
    }

    MissionButton& button(MapMissions& missions, int id) { return *missions.MissionButtons().at(id - 1); }

    PopupsContainer& popups() { return *PopupsContainer::OfScene(scenario.world()); }

    static int readInt(const std::string& key, int fallback = -1) {
        return EncryptedPlayerPrefs::GetInt(key, fallback);
    }

    std::shared_ptr<engine::AssetManifest> manifest;
};

}  // namespace map_scene

#pragma once
// A headless run for the run-wide manager's tests: settings with test keys, an in-memory store
// that remembers the order of its writes, a null audio system with known clip lengths, a fake
// connectivity probe, and small "_map" / "_zombies" / "_plain" scenes holding the manager's holders.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/NumberLabel.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/config/settings.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/localization/system_language.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/label.hpp"
#include "map/DialogPopup.hpp"
#include "map/MapUIElements.hpp"
#include "online/FacebookConnectPopup.hpp"
#include "tests/core/FakePreferenceStore.hpp"
#include "tests/support/RunState.hpp"

namespace run_fixture {

inline const std::string kPrivateKey = "RunFixturePrivateKey-23";
inline const std::vector<std::string> kKeys = {"runkey0A", "runkey1B", "runkey2C", "runkey3D", "runkey4E"};

// The probe block gives the connectivity check a target to read from the settings. The fake probe
// merely notes that target and opens no connection.
inline std::string settingsText() {
    return test_support::settingsTextWithKeys(
        kPrivateKey, kKeys, R"("probe": {"host": "127.0.0.1", "port": 9, "timeoutSeconds": 10})");
}

// Remembers the keys of protected writes (the value entries, not their check entries) in order.
class RecordingStore : public FakePreferenceStore {
  public:
    // Repeated writes of a key are kept as separate entries, so a test can check both the order
    // and the number of writes.
    std::vector<std::string> valueWrites;

    // Noted before the value is passed on, so the list follows the order of the calls.
    void setInt(const std::string& key, std::int32_t value) override {
        note(key);
        FakePreferenceStore::setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        note(key);
        FakePreferenceStore::setString(key, value);
    }

  private:
    void note(const std::string& key) {
        // Filters by suffix alone. Of the keys "cash", "cash_encryption_check" and
        // "cash_used_key", only "cash" is kept; an unprotected write is noted too, since its key
        // has neither ending.
        if (!key.ends_with("_encryption_check") && !key.ends_with("_used_key"))
            valueWrites.push_back(key);
    }
};

// A probe that stays pending until the test answers it.
struct FakeProbeControl {
    // The answer given by start itself. Changing it from Pending lets a test have a probe that is
    // finished at once.
    engine::ProbeState startState = engine::ProbeState::Pending;
    // The answer to each later poll, read afresh every time, so a test can change it while a probe
    // is under way.
    engine::ProbeState pollState = engine::ProbeState::Pending;
    // Counts the starts of all probes that share this control, and goes on counting across
    // restartRun.
    int starts = 0;
    std::string address;
    int port = 0;
};

// Keeps no state of its own: it reads its answers from the shared control and writes what it was
// asked there, so the test can steer a probe after handing it over and inspect it after it is
// destroyed.
class FakeProbe : public engine::ReachabilityProbe {
  public:
    explicit FakeProbe(std::shared_ptr<FakeProbeControl> control) : control_(std::move(control)) {}
    engine::ProbeStatus start(const std::string& address, int port) override {
        ++control_->starts;
        control_->address = address;
        control_->port = port;
        // The number differs from the one poll returns, so a result shows which of the two calls
        // it came from.
        return {control_->startState, 12.0f, "fake"};
    }
    engine::ProbeStatus poll() override { return {control_->pollState, 34.0f, "fake"}; }
    // Does nothing, so a poll after a cancel still reports whatever the control holds.
    void cancel() override {}

  private:
    std::shared_ptr<FakeProbeControl> control_;
};

// Fills in just two of the container's popups, the invitation and the dialog; the other popup
// fields stay unset and cannot be used in this scene.
inline void buildMap(engine::World& world) {
    engine::GameObject& sounds = world.createObject("MapLevelData");
    sounds.addComponent<engine::AudioSourceComponent>();
    auto& clips = sounds.addComponent<MapLevelData>();
    clips.buttonClick = "Sounds/buttonClick";
    engine::GameObject& ui = world.createObject("MapUIElements");
    auto& elements = ui.addComponent<MapUIElements>();
    for (const char* name : {"CashLabel", "GoldLabel"}) {
        engine::GameObject& label = world.createObject(name, &ui);
        // The Label goes on first and the NumberLabel joins it on the same object. The name is
        // wrapped in a std::string below because comparing two const char pointers would compare
        // addresses and not text.
        label.addComponent<engine::Label>();
        (std::string(name) == "CashLabel" ? elements._cashLabel : elements._goldLabel) =
            &label.addComponent<NumberLabel>();
    }
    engine::GameObject& popupsObject = world.createObject("PopupsContainer");
    auto& popups = popupsObject.addComponent<PopupsContainer>();
    engine::GameObject& invitation = world.createObject("FacebookConnectPopup", &popupsObject);
    popups.fbConnectPopup = &invitation.addComponent<FacebookConnectPopup>();
    invitation.setActive(false);
    engine::GameObject& story = world.createObject("DialogPopup", &popupsObject);
    popups.dialogPopup = &story.addComponent<DialogPopup>();
    story.setActive(false);
}

// Holds the battle's sound holder with its counter clip and nothing else. There is no popup
// container and no map UI, so code run here has to cope without them.
inline void buildBattle(engine::World& world) {
    engine::GameObject& holder = world.createObject("LevelData");
    holder.addComponent<engine::AudioSourceComponent>();
    holder.addComponent<LevelData>().counter = "Sounds/counter";
}

// GoogleTest makes a new fixture object for each test, so each begins with its own scenario, empty
// store and fresh probe control.
class RunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test_support::useSettingsText(settingsText(), "test-settings.json"));
        store = std::make_shared<RecordingStore>();
        installStore();
        probe = std::make_shared<FakeProbeControl>();
        // The factory takes its own shared copy of the control and does not capture the fixture,
        // so it stays valid by itself. Each call makes a new probe on the same control.
        InternetChecker::SetProbeFactory([control = probe] { return std::make_unique<FakeProbe>(control); });
        audio = test_support::nullAudio({{"Sounds/buttonClick", engine::ClipKind::Sfx, 0.5f},
                                         {"Sounds/counter", engine::ClipKind::Sfx, 0.25f},
                                         {"Music/secret-joker", engine::ClipKind::Music, 90.0f},
                                         {"Music/battle-farm", engine::ClipKind::Music, 60.0f}});
        // Comes last because it installs the audio created just above on the scenario's engine.
        prepareScenario();
    }

    void TearDown() override {
        // The engine goes first, so the scene is torn down while the store and settings it ran
        // with are still installed.
        scenario.reset();
        test_support::resetRunState();
    }

    void installStore() { test_support::installPreferenceStore(store); }

    // The shipped asset manifest as the engine's service, its clips known to the null audio.
    void installShippedManifest() {
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        // Leaves the function before the manifest is dereferenced below, since a failed load may
        // not hold one.
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        auto manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
        audio->setClips(manifest->clips);
        scenario->engine().setService(manifest);
    }

    // The device language the manager's start reads (LANG of the injected environment).
    void setSystemLocale(std::string locale) {
        // Has to be set before the scene whose start reads it. restartRun puts the English locale
        // back, so a test that wants another language in the second run must call this again after
        // it.
        engine::LocaleEnvironment environment;
        environment.variable = [locale](const std::string& name) -> std::optional<std::string> {
            if (name == "LANG")
                return locale;
            return std::nullopt;
        };
        // An empty list leaves LANG as the one source of a language in this environment.
        environment.preferredLocales = [] { return std::vector<std::string>{}; };
        scenario->engine().setService(std::make_shared<engine::LocaleEnvironment>(environment));
    }

    // Loads the map and runs its first frame (the manager's start).
    LevelManager& startOnMap() {
        // Loading the scene is not enough: the frame run next is what carries out the start, so
        // the manager is handed back already started.
        scenario->startScene("_map");
        scenario->runFrames(1);
        return LevelManager::Instance();
    }

    // A fresh engine with the same store and settings: the next run of the game.
    void restartRun() {
        // The old scenario is destroyed before the new one is built. Assigning a new one directly
        // would construct it while the old engine still existed. No scene is loaded afterwards,
        // and services that a test added, such as the manifest, are gone with the old engine.
        scenario.reset();
        scenario = std::make_unique<engine::Scenario>();
        prepareScenario();
    }

    std::unique_ptr<engine::Scenario> scenario = std::make_unique<engine::Scenario>();
    std::shared_ptr<RecordingStore> store;
    std::shared_ptr<FakeProbeControl> probe;
    std::shared_ptr<engine::AudioSystem> audio;

  private:
    // The run's audio, an English device and the small scenes on the current scenario.
    void prepareScenario() {
        // Everything here belongs to one engine and is lost with it, which is why both the set-up
        // and restartRun come through this function.
        engine::installAudio(scenario->engine(), audio);
        setSystemLocale("en_US.UTF-8");
        scenario->engine().scenes().registerScene("_map", buildMap);
        scenario->engine().scenes().registerScene("_zombies", buildBattle);
        // An empty scene, for running the manager where it finds none of its holders.
        scenario->engine().scenes().registerScene("_plain", [](engine::World&) {});
    }
};

}  // namespace run_fixture

#pragma once
// The process-wide state a headless run of the game depends on (current settings, data folder,
// the preferences' store, the connectivity probe, the sign-in), set up for a test and put back
// after it, so that no test sees what another left behind.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/InternetChecker.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/storage/preference_store.hpp"

namespace test_support {

// Settings text holding the store's private key and its five value keys; `moreJson` (members of
// the top object, without braces) is appended as is.
std::string settingsTextWithKeys(const std::string& privateKey, const std::vector<std::string>& keys,
                                 const std::string& moreJson = "");

// Makes the parsed text the current settings and the shipped data folder the resource root.
// A text that does not parse fails the test and returns false.
bool useSettingsText(std::string_view text, const std::string& sourceName);

// Makes the shipped data folder the resource root and its settings file current; false (and a
// failure) when that file does not load.
bool useShippedSettings();

// Installs `store` for both the protected and the plain preferences.
void installPreferenceStore(std::shared_ptr<engine::PreferenceStore> store);

// A null audio system that knows the given clips (by their names) and their lengths.
std::shared_ptr<engine::AudioSystem> nullAudio(const std::vector<engine::ClipInfo>& clips);

// A connectivity probe that fails at once: tests never touch the network.
struct OfflineProbe : engine::ReachabilityProbe {
    engine::ProbeStatus start(const std::string& address, int port) override;
    engine::ProbeStatus poll() override;
    void cancel() override {}
};

// Every connectivity check of the run gets an OfflineProbe.
void goOffline();

// Puts back what a run changed: no probe factory, no sign-in state, no store or keys, empty
// settings, the shipped data folder.
void resetRunState();

}  // namespace test_support

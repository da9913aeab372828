/*
 * Swaps the process-wide state of a run for test versions and puts it back. New settings are
 * parsed first and made current only when that succeeds, so a failed load leaves the previous
 * settings in force. resetRunState undoes what the other functions install and belongs at the end
 * of each test that used them.
 */
#include "tests/support/RunState.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/config/settings.hpp"
#include "engine/resources/resources.hpp"

namespace test_support {

std::string settingsTextWithKeys(const std::string& privateKey, const std::vector<std::string>& keys,
                                 const std::string& moreJson) {
    std::string keyList;
    // The keys a and b give "a","b". Nothing is escaped, so neither the keys nor the private key
    // may hold characters that JSON needs escaped.
    for (const auto& key : keys) keyList += (keyList.empty() ? "\"" : ",\"") + key + "\"";
    std::string text = R"({"secrets": {"privateKey": ")" + privateKey + R"(", "keys": [)" + keyList + "]}";
    if (!moreJson.empty()) {
        text += ", " + moreJson;
    }
    return text + "}";
}

bool useSettingsText(std::string_view text, const std::string& sourceName) {
    auto settings = engine::Settings::fromText(text, sourceName);
    if (!settings.hasValue()) {
        ADD_FAILURE() << sourceName << " does not parse";
        return false;
    }
    engine::Settings::setCurrent(std::move(*settings));
    engine::Resources::setDataDir(PD_DATA_DIR);
    return true;
}

bool useShippedSettings() {
    engine::Resources::setDataDir(PD_DATA_DIR);
    std::ifstream file(engine::Settings::defaultFile(PD_DATA_DIR));
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, bad text gives a discarded value, which is no object. The check below
    // so covers a missing file (empty text), broken JSON and a top level of another kind.
    nlohmann::json shipped = nlohmann::json::parse(text.str(), nullptr, false);
    if (!shipped.is_object()) {
        ADD_FAILURE() << "the shipped settings do not load";
        return false;
    }
    // Tests never reach past this machine, whatever an address in the settings says.
    shipped["net"]["loopbackOnly"] = true;
    auto settings =
        engine::Settings::fromText(shipped.dump(), engine::Settings::defaultFile(PD_DATA_DIR).string());
    if (!settings.hasValue()) {
        ADD_FAILURE() << "the shipped settings do not load";
        return false;
    }
    engine::Settings::setCurrent(std::move(*settings));
    return true;
}

void installPreferenceStore(std::shared_ptr<engine::PreferenceStore> store) {
    // Copied here and moved only in the second call; moving first would leave a null pointer for
    // the other.
    EncryptedPlayerPrefs::InstallStore(store);
    PlayerPrefs::InstallStore(std::move(store));
}

std::shared_ptr<engine::AudioSystem> nullAudio(const std::vector<engine::ClipInfo>& clips) {
    std::map<std::string, engine::ClipInfo> byName;
    // Of two clips with the same name the later one stays.
    for (const auto& clip : clips) byName[clip.name] = clip;
    auto audio = engine::AudioSystem::createNull();
    audio->setClips(std::move(byName));
    return audio;
}

engine::ProbeStatus OfflineProbe::start(const std::string&, int) {
    return {engine::ProbeState::Failed, 0.0f, "offline"};
}

engine::ProbeStatus OfflineProbe::poll() {
    return {engine::ProbeState::Failed, 0.0f, "offline"};
}

void goOffline() {
    InternetChecker::SetProbeFactory([] { return std::make_unique<OfflineProbe>(); });
}

void resetRunState() {
    InternetChecker::SetProbeFactory({});
    GameServices::Reset();
    EncryptedPlayerPrefs::Reset();
    PlayerPrefs::InstallStore(nullptr);
    engine::Settings::setCurrent(engine::Settings());
    engine::Resources::setDataDir(PD_DATA_DIR);
}

}  // namespace test_support

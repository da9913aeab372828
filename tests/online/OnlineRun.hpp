#pragma once
// A headless run of the game against the local test backend: the shipped settings with the backend
// and banner addresses pointing at a TestBackend on 127.0.0.1 and the HTTP client in loopback-only
// mode, a local social account (1001, friends 2002 and 3003) installed through the client factory,
// and an in-memory store. Frames are run until a condition holds, bounded by the wall clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/net/reachability_probe.hpp"
#include "engine/social/social_client.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/video/image.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/RunState.hpp"
#include "tests/support/TestBackend.hpp"

namespace online_test {

// The bytes of a PNG of one colour.
inline std::string pngBytes(int width, int height) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pd-online-" + std::to_string(::getpid()) + "-" + std::to_string(width) + ".png");
    EXPECT_TRUE(engine::writePng(file.string(), engine::RgbaImage(width, height, {30, 160, 220, 255})));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

// A connectivity probe that always reaches its address (no socket is opened).
class ReachedProbe : public engine::ReachabilityProbe {
  public:
    engine::ProbeStatus start(const std::string&, int) override {
        return {engine::ProbeState::Reached, 1.0f, ""};
    }
    engine::ProbeStatus poll() override { return {engine::ProbeState::Reached, 1.0f, ""}; }
    void cancel() override {}
};

inline const std::string kUserId = "1001";
inline const std::string kToken = "tok-1001-very-secret";

class OnlineRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream file(std::string(PD_DATA_DIR) + "/settings.json");
        std::stringstream text;
        text << file.rdbuf();
        nlohmann::json settings = nlohmann::json::parse(text.str());
        for (const auto& key : settings["secrets"]["keys"]) keys.push_back(key.get<std::string>());
        backend = std::make_unique<test_support::TestBackend>(keys, tls());
        ASSERT_TRUE(backend->start());
        settings["backend"]["baseUrl"] = backend->baseUrl();
        settings["banner"]["baseUrl"] = backend->baseUrl();
        settings["net"]["loopbackOnly"] = true;
        if (tls())
            settings["net"]["caFile"] = backend->certificateFile().string();
        customize(settings);
        ASSERT_TRUE(test_support::useSettingsText(settings.dump(), "online test settings"));
        test_support::goOffline();

        test_support::TestBackend::Account own;
        own.userId = kUserId;
        own.name = "Ann Player";
        backend->addAccount(kToken, own);
        engine::LocalSocialClient::Account account;
        account.userId = kUserId;
        account.name = "Ann Player";
        account.friends = {{"2002", "Bo Friend"}, {"3003", "Cy Friend"}};
        account.pictureBase = backend->baseUrl() + "/pic";
        account.token = engine::Secret<std::string>(kToken);
        social = std::make_shared<engine::LocalSocialClient>(account);
        engine::SocialClient::setFactory([client = social] { return client; });
        test_support::installGame(scenario.engine(), store);
    }

    void TearDown() override {
        engine::SocialClient::setFactory(nullptr);
        test_support::resetRunState();
        LevelManager::friends = nullptr;
        if (backend)
            backend->stop();
    }

    virtual bool tls() const { return false; }
    virtual void customize(nlohmann::json&) {}

    // Runs frames until the condition holds; false (and a failure) after `seconds` of wall time.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "condition not reached in " << seconds << " s";
                return false;
            }
            scenario.runFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void loginLocally() {
        bool done = false;
        engine::SocialClient& client = engine::SocialClient::of(scenario.engine());  // installs its pump
        client.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                        [&](const engine::LoginResult&) { done = true; });
        runUntil([&] { return done; });
    }

    // A friend account with a stored backup on the backend.
    void addFriend(const std::string& id, const std::string& name, nlohmann::ordered_json data) {
        test_support::TestBackend::Account account;
        account.userId = id;
        account.name = name;
        account.data = std::move(data);
        account.kills[0] = 5;
        account.kills[1] = 6;
        account.kills[2] = 7;
        backend->addAccount("tok-" + id, account);
    }

    std::vector<std::string> keys;
    std::unique_ptr<test_support::TestBackend> backend;
    std::shared_ptr<engine::LocalSocialClient> social;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Scenario scenario;
};

}  // namespace online_test

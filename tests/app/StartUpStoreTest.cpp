// A first run from the splash screen to the map leaves, in the save folder's store, every
// first-run value with a check entry that the shipped settings' keys confirm.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScenes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/config/settings.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/storage/user_preference_store.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Plays a first run against a store on disk, lets go of it, opens the same folder again and
// compares every entry of LevelManager::FirstRunValues() with what the store holds. The values are
// read from the store directly and not through EncryptedPlayerPrefs, so the stored entries
// themselves are checked. The keys come from the shipped settings and must be installed before any
// digest is computed.
class StartUpStoreTest : public test_support::ShippedSettingsFixture {};

TEST_F(StartUpStoreTest, TheFirstRunLeavesCheckedValuesOnDisk) {
    const test_support::TempFolder dir("pd-startup-store");
    {
        // The block ends the first run's hold on the store before the folder is opened a second
        // time.
        std::shared_ptr<engine::PreferenceStore> store = engine::openUserPreferenceStore(dir.path()).store;
        engine::Scenario run;
        test_support::installGame(run.engine(), store);
        // Flushes at the end of every frame; the hook keeps its own shared pointer, so the store
        // lives as long as the hook does.
        run.engine().hooks().add(engine::FramePhase::FrameEnd,
                                 [store](engine::Engine&, float) { store->flush(); });
        run.startScene(app::kFirstScene);
        run.runFrames(400);
        EXPECT_EQ(run.engine().activeSceneName(), "_map");
        // The keys and the installed store are static state that would outlast this block, so both
        // are dropped by hand.
        EncryptedPlayerPrefs::Reset();
        PlayerPrefs::InstallStore(nullptr);
    }

    // Read back from the file, with the shipped keys installed afresh.
    std::shared_ptr<engine::PreferenceStore> reopened = engine::openUserPreferenceStore(dir.path()).store;
    const engine::Settings& settings = engine::Settings::current();
    auto privateKey = settings.getSecret("secrets.privateKey");
    auto keys = settings.getSecretArray("secrets.keys");
    ASSERT_TRUE(privateKey.hasValue() && keys.hasValue());
    // InstallKeys returns an error or nothing; nullopt means that the keys were taken.
    ASSERT_EQ(EncryptedPlayerPrefs::InstallKeys(privateKey->reveal(), keys->reveal()), std::nullopt);
    for (const auto& value : LevelManager::FirstRunValues()) {
        SCOPED_TRACE(value.key);
        const std::string key = value.key;
        // A value takes three entries: for the key "gold" they are "gold", "gold_used_key" and
        // "gold_encryption_check".
        const auto index = reopened->getInt(key + "_used_key");
        const auto check = reopened->getString(key + "_encryption_check");
        ASSERT_TRUE(index.has_value());
        ASSERT_TRUE(check.has_value());
        // The digest is made over text, so a number is first turned into the text form that
        // EncryptedPlayerPrefs uses.
        const std::string text =
            value.isText ? std::string(value.text) : EncryptedPlayerPrefs::IntText(value.number);
        if (value.isText) {
            EXPECT_EQ(reopened->getString(key), text);
        } else {
            EXPECT_EQ(reopened->getInt(key), value.number);
        }
        // The key index is taken from the store, so the test need not know which key was picked
        // for a value.
        EXPECT_EQ(*check, EncryptedPlayerPrefs::CheckDigest(value.isText ? "string" : "int", *index, text));
    }
}

}  // namespace

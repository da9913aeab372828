/*
 * Puts a test on the shipped settings without network, adds the installed game where a test wants
 * one, and resets the shared state afterwards.
 */
#include "tests/support/GameRunFixture.hpp"

#include <utility>

#include "app/GameScenes.hpp"
#include "tests/support/RunState.hpp"

namespace test_support {

void installGame(engine::Engine& engine, std::shared_ptr<engine::PreferenceStore> store) {
    app::installGameServices(engine, std::move(store));
    app::registerGameScenes(engine);
}

void ShippedSettingsFixture::SetUp() {
    ASSERT_TRUE(useShippedSettings());
    goOffline();
}

void ShippedSettingsFixture::TearDown() {
    resetRunState();
}

void GameRunFixture::SetUp() {
    ShippedSettingsFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so it is checked again
    // here.
    if (HasFatalFailure()) {
        return;
    }
    installGame(scenario.engine(), store);
}

}  // namespace test_support

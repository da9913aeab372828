#pragma once
// A headless run of the game's own scenes and services with the shipped settings and keys, offline.

#include <gtest/gtest.h>

#include <memory>

#include "engine/harness/scenario.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/storage/preference_store.hpp"

namespace test_support {

// Installs the game's run-wide services (with `store` as the player's store) on the engine and
// registers its scenes, as the game does before its first scene.
void installGame(engine::Engine& engine, std::shared_ptr<engine::PreferenceStore> store);

// The shipped settings current and every connectivity check offline for the test; the run-wide
// state is put back afterwards. For tests that make their runs themselves.
class ShippedSettingsFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The same with `scenario` holding the game, installed with the in-memory `store`; no scene is
// loaded yet.
class GameRunFixture : public ShippedSettingsFixture {
  protected:
    void SetUp() override;

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Scenario scenario;
};

}  // namespace test_support

// The campaign player climbs missions from a fresh store through touch alone: the map, the story
// dialogs, the briefing, the battle with the bot and back, where the marker walks on. The same seed
// plays the same campaign.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/CampaignPlayer.hpp"
#include "app/GameScenes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/util/random.hpp"
#include "tests/support/GameRunFixture.hpp"

namespace {

// Frames a slice may take: about three minutes of game time a mission.
constexpr int kFramesPerMission = 60 * 180;

// Each run is a whole game of its own: a fresh in-memory store, the shipped settings and data,
// offline, no window; it starts on the splash screen.
class CampaignPlayerTest : public test_support::ShippedSettingsFixture {
  protected:
    void SetUp() override {
        ShippedSettingsFixture::SetUp();
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
        engine::setWidgetManifest(manifest.get());
    }

    void TearDown() override {
        engine::setWidgetManifest(nullptr);
        ShippedSettingsFixture::TearDown();
    }

    // Plays missions from..to in a new run; `check` sees the run before it ends.
    app::CampaignReport play(int from, int to, std::uint64_t seed,
                             const std::function<void(engine::Scenario&)>& check = {}) {
        engine::RandomStreams::setSeed(seed);
        engine::Scenario run;
        run.engine().setService(manifest);
        test_support::installGame(run.engine(), std::make_shared<engine::MemoryPreferenceStore>());
        app::CampaignPlayer::Options options;
        options.from = from;
        options.to = to;
        options.seed = seed;
        app::CampaignPlayer player(run.engine(), options);
        run.startScene(app::kFirstScene);
        run.runUntil([&] { return player.finished(); }, kFramesPerMission * (to - from + 1), "campaign");
        if (check) {
            check(run);
        }
        return player.report();
    }

    std::shared_ptr<engine::AssetManifest> manifest;
};

TEST_F(CampaignPlayerTest, ClimbsTheFirstMissionsFromAFreshStore) {
    const char* to = std::getenv("CAMPAIGN_TO");
    const int last = to != nullptr && std::atoi(to) > 0 ? std::atoi(to) : 12;
    std::int32_t storedGold = -1;
    std::int32_t storedCash = -1;
    std::int32_t storedComplete = -1;
    const app::CampaignReport report = play(1, last, 5, [&](engine::Scenario&) {
        // The protected values read back through their check entries: nothing was written around them.
        storedComplete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", -1);
        storedGold = EncryptedPlayerPrefs::GetInt("gold", -1);
        storedCash = EncryptedPlayerPrefs::GetInt("cash", -1);
    });
    ASSERT_FALSE(report.freeze) << report.toJson();
    EXPECT_TRUE(report.climbed()) << report.toJson();
    ASSERT_EQ(static_cast<int>(report.missions.size()), last);
    for (const app::CampaignMissionRow& row : report.missions) {
        SCOPED_TRACE(row.mission);
        EXPECT_EQ(row.result, "won");
        EXPECT_GE(row.tries, 1);
        EXPECT_GT(row.moves, 0);
    }
    EXPECT_EQ(storedComplete, last);
    EXPECT_EQ(storedGold, report.missions.back().goldAfter);
    EXPECT_EQ(storedCash, report.missions.back().cashAfter);
}

TEST_F(CampaignPlayerTest, TheSameSeedPlaysTheSameCampaign) {
    const std::string first = play(1, 2, 11).toJson(false);
    const std::string second = play(1, 2, 11).toJson(false);
    EXPECT_EQ(first, second);
}

}  // namespace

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

    struct Run {
        std::function<void()> prepareStore;                        // writes the store before the game starts
        std::function<bool(const app::CampaignReport&)> stopWhen;  // ends the run early
        std::function<void(engine::Scenario&)> check;              // sees the run before it ends
        int frames = 0;  // the frame budget; 0: three minutes of game time a mission
    };

    // Plays missions from..to in a new run.
    app::CampaignReport play(int from, int to, std::uint64_t seed) { return play(from, to, seed, Run()); }
    app::CampaignReport play(int from, int to, std::uint64_t seed, const Run& how) {
        engine::RandomStreams::setSeed(seed);
        engine::Scenario run;
        run.engine().setService(manifest);
        test_support::installGame(run.engine(), std::make_shared<engine::MemoryPreferenceStore>());
        if (how.prepareStore) {
            how.prepareStore();
        }
        app::CampaignPlayer::Options options;
        options.from = from;
        options.to = to;
        options.seed = seed;
        app::CampaignPlayer player(run.engine(), options);
        run.startScene(app::kFirstScene);
        run.runUntil([&] { return player.finished() || (how.stopWhen && how.stopWhen(player.report())); },
                     how.frames > 0 ? how.frames : kFramesPerMission * (to - from + 1), "campaign");
        const auto& check = how.check;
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
    std::int32_t storedPointer = -1;
    Run how;
    how.check = [&](engine::Scenario&) {
        // The protected values read back through their check entries: nothing was written around them.
        storedComplete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", -1);
        storedPointer = EncryptedPlayerPrefs::GetInt("lastLevelPointer", -1);
        storedGold = EncryptedPlayerPrefs::GetInt("gold", -1);
        storedCash = EncryptedPlayerPrefs::GetInt("cash", -1);
    };
    const app::CampaignReport report = play(1, last, 5, how);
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
    EXPECT_EQ(storedPointer, last + 1);  // the marker walked on to the next mission
    EXPECT_EQ(storedGold, report.missions.back().goldAfter);
    EXPECT_EQ(storedCash, report.missions.back().cashAfter);
}

TEST_F(CampaignPlayerTest, TheSameSeedPlaysTheSameCampaign) {
    const std::string first = play(1, 2, 11).toJson(false);
    const std::string second = play(1, 2, 11).toJson(false);
    EXPECT_EQ(first, second);
}

TEST_F(CampaignPlayerTest, PlaysSurvivalForItsWavesWhereItOpens) {
    std::int32_t pointer = -1;
    Run how;
    how.prepareStore = [] {
        LevelManager::Instance();  // installs the protected store's keys
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", 109);
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 110);
        EncryptedPlayerPrefs::SetInt("gold", 5000);
        // A hero of the ranks a climb brings here, so that he outlasts the ten waves.
        EncryptedPlayerPrefs::SetInt("bob_rank", 30);
        EncryptedPlayerPrefs::SetInt("bob_hp_rank", 30);
    };
    // Survival comes before mission 110: the run ends once its row is in.
    how.stopWhen = [](const app::CampaignReport& sofar) { return !sofar.missions.empty(); };
    how.frames = 60 * 60 * 15;  // ten survival waves take several minutes of game time
    how.check = [&](engine::Scenario&) { pointer = EncryptedPlayerPrefs::GetInt("lastLevelPointer", -1); };
    const app::CampaignReport report = play(110, 110, 7, how);
    ASSERT_FALSE(report.freeze) << report.toJson();
    ASSERT_FALSE(report.missions.empty());
    const app::CampaignMissionRow& survival = report.missions.front();
    EXPECT_EQ(survival.mission, 0);
    EXPECT_EQ(survival.kind, "survival");
    EXPECT_EQ(survival.result, "waves");
    EXPECT_GT(survival.moves, 0);
    // Ten monsters fell and the player left by the pause popup's confirmed exit.
    EXPECT_EQ(survival.wavesReached, 10) << report.toJson();
    EXPECT_EQ(pointer, 110);
}

}  // namespace

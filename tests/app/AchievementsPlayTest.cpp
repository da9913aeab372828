// Achievements over real play, through touches only: a first start whose older statistics are
// rebuilt into progress, a mission played by the campaign player, the badge on the map, the popup
// and a claim, then a mission played signed out. After each stretch the local game service's file
// must hold exactly the progress the store counted: nothing lost, nothing sent twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "achievements/Achievement.hpp"
#include "achievements/AchievementProgress.hpp"
#include "achievements/AchievementsPopup.hpp"
#include "achievements/GPGSAuthenticate.hpp"
#include "achievements/GPGSIds.hpp"
#include "achievements/GameServices.hpp"
#include "app/CampaignPlayer.hpp"
#include "app/GameScenes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/platform/offline_game_services.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_point.hpp"
#include "engine/ui/widget_assets.hpp"
#include "map/MapUIElements.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using Id = GPGSIds::Achievement;
using AP = AchievementProgress;

// Frames a mission may take: about three minutes of game time.
constexpr int kFramesPerMission = 60 * 180;

class AchievementsPlayTest : public test_support::GameRunFixture {
  protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
        scenario.engine().setService(manifest);
        engine::setWidgetManifest(manifest.get());
        signInToLocalService();
    }

    void TearDown() override {
        engine::setWidgetManifest(nullptr);
        GameRunFixture::TearDown();
    }

    // A local service over the same file (a new run of the service after a stretch away).
    void signInToLocalService() {
        auto local = GameServices::MakeClient(engine::Settings::current(), folder.path());
        ASSERT_TRUE(std::dynamic_pointer_cast<engine::LocalGameServices>(local));
        engine::installGameServicesClient(scenario.engine(), local);
        local->activate();
    }

    void signOut() {
        engine::installGameServicesClient(scenario.engine(), std::make_shared<engine::OfflineGameServices>());
        GameServices::Reset();
    }

    // The campaign player plays `mission` from the map and comes back to it.
    void playMission(int mission) {
        app::CampaignPlayer::Options options;
        options.from = mission;
        options.to = mission;
        options.seed = 5;
        app::CampaignPlayer player(scenario.engine(), options);
        ASSERT_TRUE(scenario.runUntil([&] { return player.finished(); }, kFramesPerMission, "the mission"));
        ASSERT_FALSE(player.report().freeze) << player.report().toJson();
        ASSERT_TRUE(player.report().climbed()) << player.report().toJson();
        waitForQuietMap();
    }

    // On the map, the manager loaded, no popup open and the marker at rest.
    void waitForQuietMap() {
        ASSERT_TRUE(scenario.runUntil(
            [&] {
                return scenario.engine().activeSceneName() == "_map" && LevelManager::Instance().LMLoaded &&
                       !LevelManager::Instance().isMapBusy &&
                       PopupsContainer::Current(scenario.world()) == PopupsContainer::PopupType::NONE;
            },
            900, "a quiet map"));
        scenario.runSeconds(0.5f);
    }

    // A tap at the screen point of the object's click area, as a finger does it.
    void tapOn(engine::GameObject& object) {
        auto point = engine::screenPointOfClickArea(scenario.world(), object);
        ASSERT_TRUE(point.has_value()) << object.name() << " is not on screen";
        scenario.tap(*point);
        scenario.runFrames(3);
    }

    engine::GameObject& mapButton(const std::string& name) {
        engine::GameObject* button = scenario.find(name);
        if (button == nullptr) {
            throw std::runtime_error("no " + name);
        }
        return *button;
    }

    AchievementsPopup& popup() { return *AchievementsPopup::OfScene(scenario.world()); }
    GPGSAuthenticate& badge() { return *scenario.findComponent<GPGSAuthenticate>(engine::Inactive::Include); }
    Achievement& row(Id id) {
        for (const auto& ref : popup().achievements) {
            if (ref->name == id) {
                return *ref.get();
            }
        }
        throw std::runtime_error("no row");
    }
    std::int32_t counterCash() {
        return scenario.findComponent<MapUIElements>(engine::Inactive::Include)->_cashLabel->_number;
    }

    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static std::int32_t kills() { return get("bob_kills") + get("hunter_kills") + get("crashgirl_kills"); }

    nlohmann::json serviceFile() {
        std::ifstream in(folder / GameServices::localFileName);
        const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        return parsed.is_discarded() ? nlohmann::json::object()
                                     : parsed.value("achievements", nlohmann::json::object());
    }

    // Every goal's service view against the store: a counted goal holds the stored count (gold in
    // whole steps of 100) up to its total, a whole goal is unlocked once reached, and nothing waits.
    void expectServiceHoldsTheStore() {
        const nlohmann::json file = serviceFile();
        const GPGSIds::ServiceIds read = GPGSIds::ReadServiceIds(engine::Settings::current());
        ASSERT_TRUE(read.faults.empty());
        for (Id id : GPGSIds::All()) {
            const auto& goals = GPGSIds::GoalsOf(id);
            const GPGSIds::AchievementType type = GPGSIds::TypeOf(id);
            const bool counted = type == GPGSIds::AchievementType::INCREMENT ||
                                 type == GPGSIds::AchievementType::MULTI_INCREMENT;
            const std::int32_t progress = AP::StoredProgress(id);
            for (std::size_t tier = 0; tier < goals.size(); ++tier) {
                const std::string& serviceId = read.ids.at(id).at(tier);
                SCOPED_TRACE(serviceId);
                const nlohmann::json entry = file.value(serviceId, nlohmann::json::object());
                if (counted) {
                    const std::int32_t unit =
                        id == Id::ACHIEVEMENT_MILLIONAIRE ? GameServices::goldPerServiceStep : 1;
                    const std::int32_t total = goals[tier] / unit;
                    EXPECT_EQ(entry.value("steps", 0), std::min(progress / unit, total));
                    EXPECT_EQ(get(AP::PendingKey(id, static_cast<int>(tier))), progress % unit);
                } else {
                    EXPECT_EQ(entry.value("unlocked", false), progress >= goals[tier]);
                }
                EXPECT_EQ(get(AP::MarkerKey(id, static_cast<int>(tier))), 0);
            }
        }
    }

    test_support::TempFolder folder{"achievements-play"};
    std::shared_ptr<engine::AssetManifest> manifest;
};

TEST_F(AchievementsPlayTest, AFirstStartAMissionAndTheMapReachTheServiceAndPayTheClaim) {
    // First start: the splash, the preloader's sign-in, the map, and the rebuild 2 s later. The
    // player comes from an older version: 99 kills counted, never rebuilt into achievements (they
    // are written as soon as the map has opened the store, before the rebuild).
    scenario.startScene(app::kFirstScene);
    ASSERT_TRUE(scenario.runUntil([] { return EncryptedPlayerPrefs::IsReady(); }, 1800, "the store"));
    ASSERT_EQ(get("achvmts_initial"), 0);
    EncryptedPlayerPrefs::SetInt("bob_kills", 99);
    ASSERT_TRUE(scenario.runUntil(
        [&] { return scenario.engine().activeSceneName() == "_map" && get("achvmts_initial") == 1; }, 1800,
        "the rebuild on the map"));
    scenario.runFrames(3);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 99);
    EXPECT_EQ(get("ACHIEVEMENT_COLLECTIONER"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_KILL_MACHINE"), 1);
    expectServiceHoldsTheStore();
    EXPECT_EQ(serviceFile()["ach_zombie_killer_iii"]["steps"], 99);

    // A battle with kills, played by touch: the hundredth kill reaches tier I.
    playMission(1);
    const std::int32_t afterFirst = kills();
    ASSERT_GT(afterFirst, 99);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), afterFirst);
    expectServiceHoldsTheStore();
    EXPECT_EQ(serviceFile()["ach_zombie_killer_i"]["unlocked"], true);

    // The map: the badge bounces; its button opens the popup with every row; the claim pays tier
    // I's 20 cash, also on the counter, and being the only claim it clears the badge.
    EXPECT_TRUE(badge().achAvailable->activeSelf());
    EXPECT_TRUE(badge().badgeBouncing());
    tapOn(mapButton("AchievementsButton"));
    ASSERT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
    scenario.runSeconds(1.5f);
    EXPECT_EQ(popup().achievements.size(), 35u);
    Achievement& killer = row(Id::ACHIEVEMENT_ZOMBIE_KILLER);
    EXPECT_TRUE(killer.hasReward());
    EXPECT_EQ(killer.title->text(), "Zombie Killer II");
    EXPECT_EQ(killer.goal->text(), std::to_string(afterFirst) + "/500");
    EXPECT_EQ(killer.reward->text(), "20");
    EXPECT_EQ(row(Id::ACHIEVEMENT_COLLECTIONER).goal->text(), "1/16");
    EXPECT_EQ(popup().rewards, 1);
    const std::int32_t cash = get("cash");
    tapOn(*killer.claimButton.get());
    EXPECT_EQ(get("cash"), cash + 20);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER_taken"), 1);
    EXPECT_EQ(get("achievement_new"), 0);
    scenario.runSeconds(3.0f);
    EXPECT_EQ(counterCash(), cash + 20);
    EXPECT_FALSE(badge().achAvailable->activeSelf());
    EXPECT_FALSE(killer.hasReward());
    EXPECT_EQ(killer.reward->text(), "35");
    tapOn(*popup().gameObject().childNamed("CloseButton"));
    waitForQuietMap();

    // A stretch signed out: a mission's kills wait in the store, the service's file stays as it was.
    signOut();
    const nlohmann::json before = serviceFile();
    playMission(2);
    const std::int32_t afterSecond = kills();
    ASSERT_GT(afterSecond, afterFirst);
    EXPECT_EQ(serviceFile(), before);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERii_incr"), afterSecond - afterFirst);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERii_waiting"), 1);

    // Back with the service: the button signs in, opens the popup and pushes; the next map load
    // pushes again. The service holds every kill once.
    signInToLocalService();
    tapOn(mapButton("AchievementsButton"));
    scenario.runFrames(3);
    ASSERT_TRUE(GameServices::IsAuthenticated());
    EXPECT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
    scenario.startScene("_map");
    waitForQuietMap();
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), afterSecond);
    expectServiceHoldsTheStore();
    EXPECT_EQ(serviceFile()["ach_zombie_killer_iii"]["steps"], afterSecond);
}

}  // namespace

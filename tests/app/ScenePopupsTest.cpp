// The game scenes' popups as a player reaches them: the message box's action button on the map
// and in battle (where no map holder exists), and the how-to-play arrows.

#include <gtest/gtest.h>

#include <memory>

#include "app/GameScenes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/config/settings.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/ui/ui_input_router.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/WallPopup.hpp"

namespace {

struct Offline : engine::ReachabilityProbe {
    engine::ProbeStatus start(const std::string&, int) override {
        return {engine::ProbeState::Failed, 0.0f, "offline"};
    }
    engine::ProbeStatus poll() override { return {engine::ProbeState::Failed, 0.0f, "offline"}; }
    void cancel() override {}
};

class ScenePopupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::setDataDir(PD_DATA_DIR);
        auto settings = engine::Settings::loadFile(engine::Settings::defaultFile(PD_DATA_DIR));
        ASSERT_TRUE(settings.hasValue());
        engine::Settings::setCurrent(std::move(*settings));
        InternetChecker::SetProbeFactory([] { return std::make_unique<Offline>(); });
        app::installGameServices(scenario.engine(), std::make_shared<engine::MemoryPreferenceStore>());
        app::registerGameScenes(scenario.engine());
    }
    void TearDown() override {
        InternetChecker::SetProbeFactory({});
        EncryptedPlayerPrefs::Reset();
        PlayerPrefs::InstallStore(nullptr);
        engine::Settings::setCurrent(engine::Settings());
    }

    PopupsContainer& enter(const std::string& scene) {
        scenario.startScene(scene);
        scenario.runFrames(2);
        PopupsContainer* popups = PopupsContainer::OfScene(scenario.world());
        EXPECT_NE(popups, nullptr);
        return *popups;
    }

    // Opens the message box with an action and presses its picture button.
    void pressAction(PopupsContainer& popups, MessagePopup::MessageType type) {
        MessagePopup& box = *popups.messagePopup;
        box.messageType = type;
        box.wallRank = 2;
        box.show(true);
        scenario.runFrames(2);
        scenario.clickButton("Picture");
        scenario.runFrames(2);
        EXPECT_FALSE(box.gameObject().activeSelf());
    }

    engine::Scenario scenario;
    engine::PointerRouter router{scenario.engine()};
};

TEST_F(ScenePopupsTest, TheMessageActionOpensItsPageOnTheMap) {
    PopupsContainer& popups = enter("_map");
    LevelManager::Instance().isMapBusy = false;
    pressAction(popups, MessagePopup::MessageType::WALL_NEW);
    ASSERT_TRUE(popups.wallPopup.valid());
    EXPECT_TRUE(popups.wallPopup->gameObject().activeSelf());
    EXPECT_EQ(popups.wallPopup->openWallNumber, 2);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::WALL_POPUP);
}

TEST_F(ScenePopupsTest, EveryMessageActionInBattleClosesTheBoxWithoutAMapHolder) {
    PopupsContainer& popups = enter("_zombies");
    ASSERT_FALSE(LevelManager::Instance().mapLevelData.valid());
    for (auto type : {MessagePopup::MessageType::BUS_NEW, MessagePopup::MessageType::WALL_NEW,
                      MessagePopup::MessageType::WEAPON_NEW, MessagePopup::MessageType::SURVIVAL_OPEN}) {
        SCOPED_TRACE(static_cast<int>(type));
        pressAction(popups, type);
    }
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::NONE);
}

TEST_F(ScenePopupsTest, TheHowToPlayArrowsStepThroughThePagesAndCloseAtTheEnd) {
    PopupsContainer& popups = enter("_map");
    TutorialPopup& tutorial = *popups.tutorialPopup;
    tutorial.show(true);
    scenario.runFrames(2);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::TUTORIAL_POPUP);
    for (int page = 1; page < TutorialPopup::kPageCount; ++page) {
        scenario.clickButton("NextArrow");
        scenario.runFrames(2);
        EXPECT_TRUE(tutorial.gameObject().activeSelf()) << page;
    }
    scenario.clickButton("NextArrow");
    scenario.runSeconds(1.0f);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::NONE);
}

}  // namespace

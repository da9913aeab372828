// The battle of a connected player: the friends' records of the mission are asked for at the start,
// and the won end popup lists the player and the friends with a score on it, ranked, with avatars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEndPopup.hpp"
#include "battle/MainGameSystem.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/core/queries.hpp"
#include "online/GameEndFriendsList.hpp"
#include "online/PlayerBackup.hpp"
#include "online/PlayerRecord.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

// Puts two friends with stored backups on the backend who differ in their score for mission 5: Bo
// has 900 and Cy has 0. With the player's own 300, the expected list has two rows, Bo above the
// player.
class EndPopupFriendsTest : public OnlineRun {
  protected:
    void SetUp() override {
        OnlineRun::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // is checked here before the backend pointer is used.
        if (HasFatalFailure())
            return;
        InternetChecker::SetProbeFactory([] { return std::make_unique<ReachedProbe>(); });
        // The battle moves on by its animations' events: it needs the shipped animators.
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        // The manifest is moved out of the load result, so it must be reached through the engine's
        // service from here on.
        scenario.engine().setService(std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest)));
        LevelManager::Instance();  // installs the store's keys
        backend->setFile("1001.png", pngBytes(32, 32));
        backend->setFile("2002.png", pngBytes(24, 24));
        nlohmann::ordered_json bo = PlayerBackup::Build("2002");
        bo["missionScore5"] = 900;
        addFriend("2002", "Bo Friend", bo);
        nlohmann::ordered_json cy = PlayerBackup::Build("3003");
        cy["missionScore5"] = 0;  // no score on this mission: no row
        addFriend("3003", "Cy Friend", cy);
    }
};

TEST_F(EndPopupFriendsTest, TheWonEndPopupListsThePlayerAndTheFriendsWithAScore) {
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    EncryptedPlayerPrefs::SetInt("missionScore5", 300);
    PlayerPrefs::SetInt("fb_invite_shown", 1);
    scenario.startScene("_map");
    LevelManager& manager = LevelManager::Instance();
    // Both conditions have to hold before the map is left: the social set-up has finished and the
    // player's upload has reached the backend once.
    ASSERT_TRUE(
        runUntil([&] { return manager.fbInit && backend->requestCount("/fbuserdata_android") == 1; }));
    scenario.runSeconds(3.0f);

    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);  // the mission is open
    // Set before the scene starts, because the battle is played for this mission; 5 matches the
    // missionScore5 keys written for the player and the friends.
    manager.currentLevel = 5;
    manager.levelHint = "hint2";
    scenario.startScene("_zombies");
    ASSERT_TRUE(runUntil([&] { return backend->requestCount("/fbfriendsdata") == 1; }));
    // Inactive objects are searched too, since the end popup is still closed at this point.
    GameEndFriendsList* list = scenario.findComponent<GameEndFriendsList>(engine::Inactive::Include);
    ASSERT_NE(list, nullptr);
    // Two records, not three: the player with 300 and Bo with 900, while Cy's 0 gives none.
    ASSERT_TRUE(runUntil([&] { return list->playerRecords.size() == 2; }));

    MainGameSystem* mgs = scenario.findComponent<MainGameSystem>();
    ASSERT_NE(mgs, nullptr);
    ASSERT_TRUE(runUntil([&] { return mgs->_gameState == GameState::GAME_PLAYING; }, 20.0));
    // Running the routine directly ends the battle as won without fighting it. The wait above
    // makes sure that the battle has reached its playing state first.
    mgs->startRoutine("GameClear", mgs->GameClear());
    GameEndPopup& popup = *PopupsContainer::OfScene(scenario.world())->gameEndPopup;
    ASSERT_TRUE(runUntil([&] { return popup.gameObject().activeSelf(); }, 20.0));
    scenario.runSeconds(1.0f);
    EXPECT_TRUE(popup.fbFriendsArea->activeSelf());
    EXPECT_FALSE(popup.notFBConnected->activeSelf());

    struct Row {
        std::string id, name, score, place, frame;
        bool separator;
    };
    // The cells are copied in the grid's child order, so the checks by index also prove the
    // ranking: index 0 has to hold the best score.
    std::vector<Row> rows;
    for (engine::GameObject* object : list->playersGrid->childList()) {
        const PlayerRecord* row = object->getComponent<PlayerRecord>();
        rows.push_back({row->userID, row->playerName->text(), row->playerScore->text(),
                        row->playerPlace->text(), row->playerFrame->spriteName(),
                        row->separator->gameObject().activeSelf()});
    }
    // An ASSERT, because the checks below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "2002");
    EXPECT_EQ(rows[0].name, "Bo");  // the first word of the name
    EXPECT_EQ(rows[0].score, "900");
    EXPECT_EQ(rows[0].place, "1");
    EXPECT_EQ(rows[0].frame, "place1");
    EXPECT_FALSE(rows[0].separator);
    EXPECT_EQ(rows[1].id, kUserId);
    EXPECT_EQ(rows[1].score, "300");
    EXPECT_EQ(rows[1].place, "2");
    EXPECT_EQ(rows[1].frame, "place2");
    EXPECT_TRUE(rows[1].separator);
    // The picture comes by a request of its own and may arrive after the row is built, so it is
    // awaited instead of being checked at once.
    EXPECT_TRUE(runUntil([&] {
        const PlayerRecord* bo = list->playerRecords.front().get();
        return bo != nullptr && bo->playerAvatar->picture() != nullptr;
    }));
}

}  // namespace
}  // namespace online_test

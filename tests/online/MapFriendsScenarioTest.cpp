// A connected player on the map against the local backend: the upload, the "load" restore, the
// friends' markers with their avatars on the mission buttons, and the five tabs of the records
// popup opened by the records button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/queries.hpp"
#include "map/MapMissions.hpp"
#include "map/MissionButton.hpp"
#include "map/Pointer.hpp"
#include "map/StorePopup.hpp"
#include "online/PlayerBackup.hpp"
#include "online/RecordsPopup.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

// Stores backups for both friends with numbers that put them in a different order from tab to tab:
// Bo leads Cy in chain and damage, Cy leads Bo in survival, and they tie on the mission. A tab
// that showed another tab's record would fail on its values or its order.
class MapFriendsScenarioTest : public OnlineRun {
  protected:
    void SetUp() override {
        OnlineRun::SetUp();
        // The base SetUp can stop at a failed ASSERT before its set-up is complete; nothing below
        // may run then.
        if (HasFatalFailure())
            return;
        InternetChecker::SetProbeFactory([] { return std::make_unique<ReachedProbe>(); });
        LevelManager::Instance();  // installs the store's keys
        backend->setFile("1001.png", pngBytes(32, 32));
        backend->setFile("2002.png", pngBytes(24, 24));
        // The request for this picture succeeds but its bytes are no image, which covers the case
        // of an avatar that arrives and cannot be decoded.
        backend->setFile("3003.png", "not a picture");
        nlohmann::ordered_json bo = PlayerBackup::Build("2002");
        bo["lastLevelPointer"] = 12;
        bo["recordBlocksNumber"] = 40;
        bo["recordDamageNumber"] = 900;
        bo["recordSurvivalMonsters"] = 3;
        addFriend("2002", "Bo Friend", bo);
        nlohmann::ordered_json cy = PlayerBackup::Build("3003");
        cy["lastLevelPointer"] = 12;  // two friends on one mission
        cy["recordBlocksNumber"] = 5;
        cy["recordDamageNumber"] = 100;
        cy["recordSurvivalMonsters"] = 30;
        addFriend("3003", "Cy Friend", cy);
    }

    // Looked up again on each call, so the helpers keep working after the map scene is loaded a
    // second time. The result is dereferenced unchecked: call it only while a map scene is loaded.
    MapMissions& missions() { return *scenario.findComponent<MapMissions>(engine::Inactive::Include); }
    // Null when no button has the id. The test calls it with ids that the map is expected to have
    // and uses the result directly.
    MissionButton* button(std::int32_t id) {
        for (MissionButton* each : missions().MissionButtons()) {
            if (each->iD == id)
                return each;
        }
        return nullptr;
    }
    // Empty references in the list are skipped, and null means that the user has no marker on the
    // map.
    Pointer* marker(const std::string& userId) {
        for (const auto& ref : missions().pointers) {
            if (ref && ref->userId == userId)
                return ref.get();
        }
        return nullptr;
    }
    // A missing marker, a marker without an avatar object and an avatar without a picture all
    // count as no avatar, so this can be polled before the marker exists.
    static bool hasAvatar(const Pointer* marker) {
        return marker != nullptr && marker->avatar && marker->avatar->picture();
    }
    RecordsPopup& records() { return *LevelManager::Instance().popupContainer->recordsPopup; }
    // The rows of a tab in grid order: name and value.
    std::vector<std::pair<std::string, std::int32_t>> rows(RecordsPopup::TabType type) {
        std::vector<std::pair<std::string, std::int32_t>> found;
        // The tabs are stored in the order of the enum, whose value serves as the index.
        RecordsGrid* grid = records().tabs[static_cast<std::size_t>(type)].grid.get();
        for (engine::GameObject* row : grid->childList()) {
            const PlayerItem* item = row->getComponent<PlayerItem>();
            found.emplace_back(item->nameLabel->text(), item->score);
            // The size is read after the row was added, so the first row must have place 1, the
            // second place 2, and so on. Tied scores still get places of their own.
            EXPECT_EQ(item->place, static_cast<std::int32_t>(found.size()));
        }
        return found;
    }
};

// Follows one session in order: restore, markers, records popup, second map load, disconnect. The
// request counts add up over the whole test, so a step that sends a request changes what later
// steps must expect.
TEST_F(MapFriendsScenarioTest, AConnectedPlayerGetsTheBackupFriendsMarkersAndTheFiveRecordsTabs) {
    nlohmann::ordered_json stored = PlayerBackup::Build(kUserId);
    stored["gold"] = 5000;
    stored["lastLevelComplete"] = 20;
    stored["lastLevelPointer"] = 21;
    stored["recordBlocksNumber"] = 17;
    stored["recordDamageNumber"] = 500;
    stored["recordSurvivalMonsters"] = 9;
    // The other two kill counters keep what Build gave them; the kills tab later expects a total
    // of 50 for the player.
    stored["bob_kills"] = 50;
    backend->setStoredData(kUserId, stored);
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    PlayerPrefs::SetInt("fb_invite_shown", 1);

    scenario.startScene("_map");
    // The value 5000 comes from the stored backup, so its appearance in the local store shows that
    // the restore has taken place.
    ASSERT_TRUE(runUntil([] { return EncryptedPlayerPrefs::GetInt("gold", 0) == 5000; }, 20.0));
    EXPECT_EQ(backend->requestCount("/fbuserdata_android"), 1u);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelPointer", 0), 21);

    // Markers: the player's on the restored mission, both friends on mission 12, avatars as they come.
    Pointer* own = missions().pointers.front().get();
    ASSERT_NE(own, nullptr);
    // The first entry of the list is the player's own marker; the friends' markers are found by
    // user id instead.
    EXPECT_EQ(own->userId, kUserId);
    EXPECT_EQ(own->score, 21);
    EXPECT_EQ(own->gameObject().parent(), &button(21)->gameObject());
    ASSERT_NE(marker("2002"), nullptr);
    ASSERT_NE(marker("3003"), nullptr);
    for (const char* id : {"2002", "3003"}) {
        EXPECT_EQ(marker(id)->score, 12);
        EXPECT_EQ(marker(id)->gameObject().parent(), &button(12)->gameObject()) << id;
        // Both friends' markers sit on one button, and the test fixes their height alone, leaving
        // the horizontal position open.
        EXPECT_EQ(marker(id)->transform().localPosition().y, MapMissions::kPointerOffset.y) << id;
    }
    ASSERT_TRUE(runUntil([&] { return hasAvatar(marker("2002")) && hasAvatar(own); }));
    // An absence cannot be awaited, so the undecodable picture gets a further second in which it
    // could wrongly appear.
    scenario.runSeconds(1.0f);
    EXPECT_FALSE(hasAvatar(marker("3003")));  // its picture does not decode: nothing shows
    EXPECT_TRUE(button(21)->buttonSprite->enabled());
    // The restored lastLevelPointer is 21, so button 21 is the last one with its sprite enabled
    // and 22 is the first without.
    EXPECT_FALSE(button(22)->buttonSprite->enabled());

    // The records button asks for fresh records and opens the popup on the reply.
    scenario.runSeconds(2.5f);
    // Taken just before the click, so that records requests sent earlier in the session do not
    // count.
    const std::size_t before = backend->requestCount("/fbfriendsdata");
    scenario.clickButton("RecordsButton");
    ASSERT_TRUE(runUntil([&] { return records().shown(); }));
    EXPECT_EQ(backend->requestCount("/fbfriendsdata"), before + 1);
    scenario.runFrames(2);
    using Tab = RecordsPopup::TabType;
    using Rows = std::vector<std::pair<std::string, std::int32_t>>;
    // Bo and Cy tie at 12 and still take places 2 and 3, as the place check in rows() demands.
    EXPECT_EQ(rows(Tab::MISSION), (Rows{{"Ann Player", 21}, {"Bo Friend", 12}, {"Cy Friend", 12}}));
    // The friends' 18 kills are the 5 + 6 + 7 that addFriend puts on their accounts, not a value
    // from their backups. The mission tab comes last because it was the one read before the
    // clicks, so returning to it is tested as well.
    const struct {
        const char* tabButton;
        Tab tab;
        Rows expected;
    } tabs[] = {
        {"ChainTab", Tab::CHAIN, {{"Bo Friend", 40}, {"Ann Player", 17}, {"Cy Friend", 5}}},
        {"DamageTab", Tab::DAMAGE, {{"Bo Friend", 900}, {"Ann Player", 500}, {"Cy Friend", 100}}},
        {"KillsTab", Tab::KILLS, {{"Ann Player", 50}, {"Bo Friend", 18}, {"Cy Friend", 18}}},
        {"SurvivalTab", Tab::SURVIVAL, {{"Cy Friend", 30}, {"Ann Player", 9}, {"Bo Friend", 3}}},
        {"MissionTab", Tab::MISSION, {{"Ann Player", 21}, {"Bo Friend", 12}, {"Cy Friend", 12}}},
    };
    for (const auto& t : tabs) {
        scenario.clickButton(t.tabButton);
        scenario.runFrames(1);
        EXPECT_EQ(rows(t.tab), t.expected) << t.tabButton;
        EXPECT_TRUE(records().tabs[static_cast<std::size_t>(t.tab)].scrollView->activeSelf()) << t.tabButton;
    }
    // While the player is connected, the popup offers the invitation in place of the connect
    // button.
    EXPECT_FALSE(records().fbConnectButton->activeSelf());
    EXPECT_TRUE(records().fbInviteButton->activeSelf());

    // The next map load uploads again without the overlay and puts the friends' markers back.
    scenario.startScene("_map");
    scenario.runSeconds(1.0f);
    EXPECT_FALSE(LevelManager::Instance().popupContainer->loadingPopup->gameObject().activeSelf());
    // The count includes the upload of the first map load, so 2 means one for each load.
    ASSERT_TRUE(
        runUntil([&] { return backend->requestCount("/fbuserdata_android") == 2 && marker("2002"); }));
    EXPECT_TRUE(hasAvatar(marker("2002")));  // the picture is known: no new request

    // The settings' disconnect forgets the friends and takes their markers off the map.
    ASSERT_TRUE(StorePopup::LogoutHook);
    // The hook works on the world it is given and is called here directly, without going through
    // the settings popup.
    StorePopup::LogoutHook(scenario.world());
    scenario.runFrames(1);
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_TRUE(LevelManager::Instance().fbUsersData.empty());
    // The list keeps the player's own marker, while the world holds one more Pointer, the survival
    // one, which is not part of this list. A friend's marker dropped from the list but left in the
    // scene would raise the second count.
    EXPECT_EQ(missions().pointers.size(), 1u);
    EXPECT_EQ(engine::findComponents<Pointer>(scenario.world(), engine::Inactive::Include).size(),
              2u);  // own, survival
}

}  // namespace
}  // namespace online_test

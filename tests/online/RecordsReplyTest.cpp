// The records reply on the map and in battle: what each scene takes from it into the friends'
// table, and what a bad reply shows (and leaves alone).

#include <gtest/gtest.h>

#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/label.hpp"
#include "online/ReplyHandling.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

using Scene = ReplyHandling::Scene;

// Feeds hand-written reply texts straight to ReplyHandling, with no records request in between.
// The map is loaded and the player logged in first, because the replies act on the popups and on
// the friends' table of the live LevelManager.
class RecordsReplyTest : public OnlineRun {
  protected:
    void SetUp() override {
        OnlineRun::SetUp();
        // Without a started backend the scene and the login below have nothing to talk to.
        if (HasFatalFailure())
            return;
        scenario.startScene("_map");
        runUntil([] { return LevelManager::Instance().LMLoaded; });
        scenario.runSeconds(2.5f);
        loginLocally();
        // Stands for the friends list that was posted with the request: a reply may fill entries
        // for these two ids and no others. The member is static and outlives the fixture, so the
        // base TearDown sets it back to null.
        LevelManager::friends = nlohmann::json::array({{{"id", "2002"}}, {{"id", "3003"}}});
    }

    // Mixes the number forms a reply may carry: plain numbers, the damage as the text "70" and the
    // survival record as the fraction 2.5. The kills are fixed at 1 + 2 + 3 = 6. The extra text is
    // placed before the closing brace and must therefore begin with a comma.
    static std::string friendEntry(const std::string& id, const std::string& name, int pointer,
                                   const std::string& extra = "") {
        return R"({"fbid":")" + id + R"(","fbName":")" + name + R"(","lastLevelPointer":)" +
               std::to_string(pointer) +
               R"(,"recordBlocksNumber":4,"recordDamageNumber":"70","recordSurvivalMonsters":2.5,)" +
               R"("bob_kills":1,"hunter_kills":2,"crashgirl_kills":3)" + extra + "}";
    }
    // Expects the entries already joined by commas and adds the brackets itself; an empty text
    // gives an empty list.
    static std::string reply(const std::string& friends) {
        return R"({"type":"records","username":"Ann Player","friends":[)" + friends + "]}";
    }
    // Reads the label's text whether or not the popup is open.
    std::string shownMessage() {
        PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
        return popups->messagePopup->message->text();
    }
    bool loaderShown() {
        return LevelManager::Instance().popupContainer->loadingPopup->gameObject().activeSelf();
    }
    std::string localized(const char* key) { return PopupsContainer::LocalizedText(scenario.engine(), key); }
    // A reference to the live table, so writing through it prepares the state that a reply will
    // meet.
    std::map<std::string, FbUser>& users() { return LevelManager::Instance().fbUsersData; }
};

// Handles one and the same reply first as the battle and then as the map. The order matters: the
// battle must leave the old name and records in place, and the map then has to replace them.
TEST_F(RecordsReplyTest, EachSceneTakesItsOwnFieldsAndAMissingScoreIsZero) {
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 33);
    EncryptedPlayerPrefs::SetInt("recordDamageNumber", 800);
    EncryptedPlayerPrefs::SetInt("missionScore7", 120);
    EncryptedPlayerPrefs::SetInt("bob_kills", 10);
    EncryptedPlayerPrefs::SetInt("crashgirl_kills", 5);
    FbUser known;
    known.fbId = "2002";
    known.fbName = "Old Name";
    // Neither 55 nor 3 occurs in the reply, so a check can tell a kept value from one that was
    // taken over.
    known.currentMissionScore = 55;
    known.lastLevelPointer = 3;
    users()["2002"] = known;

    // Battle: only the score of the request's mission (0 when absent); the name and records stay.
    const std::string first =
        reply(friendEntry("2002", "New Name", 40) + "," +
              friendEntry("3003", "Cy Friend", 0, R"(,"missionScore7":90)") + "," +
              friendEntry("4004", "Not Asked", 9) + "," + friendEntry("12a", "Bad Id", 9));
    ASSERT_TRUE(ReplyHandling::OnFriendsRecordsReceived(first, Scene::Battle, 7));
    EXPECT_EQ(users().at("2002").fbName, "Old Name");
    // Bo's entry carries no missionScore7, and a missing score resets the old 55 to 0.
    EXPECT_EQ(users().at("2002").currentMissionScore, 0);
    // The reply says 40, but the battle does not take this field over.
    EXPECT_EQ(users().at("2002").lastLevelPointer, 3);
    // Cy had no entry before, so the battle creates one and fills in the name too; Bo's existing
    // name was left as it was.
    EXPECT_EQ(users().at("3003").fbName, "Cy Friend");
    EXPECT_EQ(users().at("3003").currentMissionScore, 90);
    EXPECT_FALSE(users().contains("4004"));                   // not a posted friend
    EXPECT_FALSE(users().contains("12a"));                    // not a usable id
    // The player is not among the reply's friends; 120 is the missionScore7 from the local store.
    EXPECT_EQ(users().at(kUserId).currentMissionScore, 120);  // the own score of the mission played

    // Map: the name, the four records (text and fractions read), the kills, and the own entry from
    // the store.
    ASSERT_TRUE(ReplyHandling::OnFriendsRecordsReceived(first, Scene::Map, 7));
    const FbUser& bo = users().at("2002");
    EXPECT_EQ(bo.fbName, "New Name");
    EXPECT_EQ(bo.lastLevelPointer, 40);
    // Sent as the text "70" and read as a number.
    EXPECT_EQ(bo.recordDamageNumber, 70);
    EXPECT_EQ(bo.recordSurvivalMonsters, 2);  // 2.5 rounds half to even
    // 1 + 2 + 3 from the three kill fields of the entry.
    EXPECT_EQ(bo.totalKills, 6);
    const FbUser& own = users().at(kUserId);
    EXPECT_EQ(own.fbName, "Ann Player");
    EXPECT_EQ(own.lastLevelPointer, 33);
    EXPECT_EQ(own.recordDamageNumber, 800);
    EXPECT_EQ(own.currentMissionScore, 120);
    // 10 + 5 from the store; hunter_kills was not set in this test and adds nothing.
    EXPECT_EQ(own.totalKills, 15);
}

// A reply is taken as a whole or not at all: one bad element must leave the table exactly as it
// was. The cases share one scene and one table, so each of them also relies on the previous ones
// having changed nothing.
TEST_F(RecordsReplyTest, ABadRecordsReplyShowsItsMessageAndChangesNothing) {
    FbUser known;
    known.fbId = "2002";
    known.fbName = "Bo Friend";
    known.currentMissionScore = 55;
    users()["2002"] = known;
    struct Case {
        const char* what;
        std::string text;
        Scene scene;
        const char* message;
        bool loaderAfter;  // the overlay was up before the reply
    };
    // The expected results differ by scene. On the map the loading overlay is taken down, in
    // battle it stays up, and an old version has a message of its own for each scene. The large
    // score is 2 to the power of 33, which does not fit a 32-bit integer.
    const Case cases[] = {
        {"transport failure on the map", "error", Scene::Map, "data_error", false},
        {"transport failure in battle", "error", Scene::Battle, "data_error", true},
        {"old version on the map", R"({"type":"oldver"})", Scene::Map, "old_ver_records_error", false},
        {"old version in battle", R"({"type":"oldver"})", Scene::Battle, "old_ver_error", true},
        {"empty object", "{}", Scene::Map, "data_error", false},
        {"friends not a list", R"({"type":"x","username":"A","friends":{}})", Scene::Map, "data_error",
         false},
        {"no username", R"({"type":"x","friends":[]})", Scene::Battle, "data_error", true},
        {"null name",
         reply(R"({"fbid":"2002","fbName":null,"lastLevelPointer":1,"recordBlocksNumber":1,)"
               R"("recordDamageNumber":1,"recordSurvivalMonsters":1,"bob_kills":1,)"
               R"("hunter_kills":1,"crashgirl_kills":1})"),
         Scene::Map, "data_error", false},
        {"a score past 32 bits", reply(friendEntry("2002", "Bo", 1, R"(,"missionScore7":8589934592)")),
         Scene::Battle, "data_error", true},
        {"an element not an object", reply("[1]"), Scene::Map, "data_error", false},
    };
    for (const Case& c : cases) {
        // Raised again for each case, since a map case before it has taken the overlay down.
        LevelManager::Instance().popupContainer->loadingPopup->show(true);
        EXPECT_FALSE(ReplyHandling::OnFriendsRecordsReceived(c.text, c.scene, 7)) << c.what;
        EXPECT_EQ(shownMessage(), localized(c.message)) << c.what;
        EXPECT_EQ(loaderShown(), c.loaderAfter) << c.what;
        // One entry means that neither a new friend nor the player's own entry was added. It is an
        // ASSERT because the lookups below need the entry to exist.
        ASSERT_EQ(users().size(), 1u) << c.what;
        EXPECT_EQ(users().at("2002").currentMissionScore, 55) << c.what;
        EXPECT_EQ(users().at("2002").fbName, "Bo Friend") << c.what;
    }
}

}  // namespace
}  // namespace online_test

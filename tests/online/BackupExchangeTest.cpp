/*
 * Runs player backups from the map scene against a test backend and checks both directions: what
 * the upload carries and what a reply may change on the device. A backup runs as a LevelManager
 * routine while frames advance until its reply text arrives; ReplyHandling then takes that text
 * and restores data, grants the bonus or shows a message. The preferences, the friends list and
 * the backend's stored data are shared state, so they must be set before an exchange starts. Two
 * derived fixtures repeat the exchange over TLS, with and without the CA file.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/ui/label.hpp"
#include "online/BackendExchange.hpp"
#include "online/PlayerBackup.hpp"
#include "online/ReplyHandling.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

using test_support::BackendFault;

class BackupExchangeTest : public OnlineRun {
  protected:
    // 700 ms is well below the 1500 ms the slow-reply case uses, so that case ends in a timeout
    // and not in a late answer.
    void customize(nlohmann::json& settings) override { settings["net"]["backend"]["totalTimeoutMs"] = 700; }

    void SetUp() override {
        OnlineRun::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it is checked here
        // before the scene is started on a half-built run.
        if (HasFatalFailure())
            return;
        scenario.startScene("_map");
        runUntil([] { return LevelManager::Instance().LMLoaded; });
        scenario.runSeconds(2.5f);  // the start-up's own delayed steps
        // Logs in last, after the start-up steps have run, so each test begins with a token in
        // place.
        loginLocally();
    }

    // Runs one backup exchange to its reply.
    std::string backup(bool getMissionRecord) {
        // Optional, so that an empty reply text can be told from no reply yet.
        std::optional<std::string> reply;
        LevelManager& manager = LevelManager::Instance();
        manager.startRoutine(
            manager.SavePlayerData([&](const std::string& text) { reply = text; }, false, getMissionRecord));
        // The callback writes to the local above, so the function waits here for the reply and
        // does not return at once. If the wait ends without one, the caller gets an empty text.
        runUntil([&] { return reply.has_value(); });
        return reply.value_or("");
    }

    // Walks all recorded requests and keeps the latest on the backup path, so other traffic in
    // between does not matter.
    const test_support::RecordedRequest lastBackupRequest() {
        test_support::RecordedRequest last;
        for (const auto& request : backend->requests()) {
            if (request.path == "/fbuserdata_android")
                last = request;
        }
        return last;
    }

    // Gives the first field of that name. The marker text tells a missing field from one that was
    // sent empty.
    static std::string field(const test_support::RecordedRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.fields) {
            if (key == name)
                return value;
        }
        return "<absent>";
    }

    // Every entry of the store, for before/after comparisons.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> all;
        for (const std::string& key : store->keys()) {
            // Each key is tried as an integer first and then as text; an entry that is neither is
            // left out.
            if (auto i = store->getInt(key)) {
                all[key] = std::to_string(*i);
            } else if (auto s = store->getString(key)) {
                all[key] = *s;
            }
        }
        return all;
    }

    // Gives an empty text while the popup or its label does not exist, so a comparison fails
    // instead of crashing.
    std::string shownMessage() {
        PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
        if (popups == nullptr || !popups->messagePopup || !popups->messagePopup->message)
            return "";
        return popups->messagePopup->message->text();
    }
    std::string localized(const char* key) { return PopupsContainer::LocalizedText(scenario.engine(), key); }
};

TEST_F(BackupExchangeTest, TheUploadIsSignedAndCarriesTheWholeStoreInWireOrder) {
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 259);
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 7);  // never sent: derived from the above
    EncryptedPlayerPrefs::SetInt("missionScore7", 4200);
    EncryptedPlayerPrefs::SetInt("bob_rank", 9);
    store->setInt("bob_rank", 12);  // tampered: its check no longer matches, so the default goes out
    // The name holds characters that have a meaning in form encoding. It must arrive unchanged:
    // the plus may not become a space, nor may %20 be decoded once too often.
    LevelManager::friends = nlohmann::json::array({{{"id", "2002"}, {"name", "A&B+C%20D"}}});

    ASSERT_NE(backup(false), "error");
    EXPECT_EQ(backend->lastRejection(), "");  // the backend verified order, version, index and hash
    const auto request = lastBackupRequest();
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    // Comparing the whole list checks the order as well as the names, and shows that currentLevel
    // is absent when no mission record is asked for.
    EXPECT_EQ(names, (std::vector<std::string>{"data", "friends", "index", "hash", "ver", "access_token"}));
    EXPECT_EQ(field(request, "ver"), "288");
    EXPECT_EQ(field(request, "access_token"), kToken);
    EXPECT_EQ(field(request, "friends"), R"([{"id":"2002","name":"A&B+C%20D"}])");

    const std::string data = field(request, "data");
    // The ordered type keeps the keys as they stood in the text; the plain one would sort them and
    // hide a wrong order.
    const auto parsed = nlohmann::ordered_json::parse(data);
    // Must hold before the loop, which uses one entry of Keys() for each parsed key and would
    // otherwise run past the end.
    ASSERT_EQ(parsed.size(), PlayerBackup::keyCount);
    std::size_t at = 0;
    for (const auto& [key, value] : parsed.items()) {
        EXPECT_EQ(key, PlayerBackup::Keys()[at++].json);
    }
    EXPECT_EQ(data, parsed.dump());  // compact, integers as integers
    EXPECT_EQ(parsed["fbid"], kUserId);
    // 259 completed plus one, not the 7 that was stored.
    EXPECT_EQ(parsed["lastLevelPointer"], 260);
    EXPECT_EQ(parsed["gold"], 600);  // first-run value
    EXPECT_EQ(parsed["bob_rank"], 1);
    EXPECT_EQ(parsed["missionScore7"], 4200);
    EXPECT_EQ(parsed["power_strike"], "minigun");
    EXPECT_EQ(parsed["free_top_gun_range"], 1);

    ASSERT_NE(backup(true), "error");
    EXPECT_EQ(field(lastBackupRequest(), "currentLevel"),
              std::to_string(LevelManager::Instance().currentLevel));
    EXPECT_EQ(backend->lastRejection(), "");
}

TEST_F(BackupExchangeTest, WithoutATokenNothingIsSentAndTheAnswerIsError) {
    social->LogOut();
    // Requests made during set-up are already recorded, so the count is compared with this value
    // and not with 0.
    const std::size_t before = backend->requests().size();
    EXPECT_EQ(backup(false), "error");
    std::optional<std::string> records;
    LevelManager& manager = LevelManager::Instance();
    manager.startRoutine(manager.GetFriendsRecords([&](const std::string& text) { records = text; }, true));
    runUntil([&] { return records.has_value(); });
    // An optional without a value never equals a text, so a missing answer fails here too.
    EXPECT_EQ(records, "error");
    EXPECT_EQ(backend->requests().size(), before);
}

TEST_F(BackupExchangeTest, EveryBadReplyLeavesTheStoreUnchangedAndShowsItsMessage) {
    // A backup of this account is already on the backend (a "load" would take it over).
    nlohmann::ordered_json stored = PlayerBackup::Build(kUserId);
    // Differs from the device's own gold, so a backup taken over by mistake would show in the
    // snapshot.
    stored["gold"] = 5000;
    backend->setStoredData(kUserId, stored);
    // With a friend who has a backup, an accepted reply would have an entry to add, so the empty
    // table checked below means something.
    addFriend("2002", "Bo Friend", PlayerBackup::Build("2002"));
    LevelManager::friends = nlohmann::json::array({{{"id", "2002"}}});
    engine::CapturingLogSink log;

    struct Case {
        BackendFault fault;
        const char* message;
    };
    // Damaged content and failed transfers share one message; only the outdated version has its
    // own.
    const Case cases[] = {
        {BackendFault::WrongHash, "data_error"},          {BackendFault::UpperCaseHash, "data_error"},
        {BackendFault::IndexFive, "data_error"},          {BackendFault::IndexMinusOne, "data_error"},
        {BackendFault::OtherAccountData, "data_error"},   {BackendFault::EmptyData, "data_error"},
        {BackendFault::TruncatedJson, "data_error"},      {BackendFault::OverCapBody, "data_error"},
        {BackendFault::TopLevelArray, "data_error"},      {BackendFault::FriendsNotList, "data_error"},
        {BackendFault::FractionNumbers, "data_error"},    {BackendFault::HugeNumbers, "data_error"},
        {BackendFault::NullTexts, "data_error"},          {BackendFault::OutOfRangeValue, "data_error"},
        {BackendFault::WrongWeaponForHero, "data_error"}, {BackendFault::Status500, "data_error"},
        {BackendFault::CloseConnection, "data_error"},    {BackendFault::SlowReply, "data_error"},
        {BackendFault::RedirectToHttp, "data_error"},     {BackendFault::OldVersion, "old_ver_error"},
    };
    backend->setSlowReplyMs(1500);
    for (const Case& c : cases) {
        backend->setFault(c.fault);
        const auto before = snapshot();
        const std::string reply = backup(true);
        // A failed transfer goes through the same handling as a damaged reply and must be refused
        // there. The printed number is the fault's enum value, which tells the cases apart.
        EXPECT_FALSE(ReplyHandling::OnResponseReceived(reply, ReplyHandling::Scene::Map, 1))
            << static_cast<int>(c.fault);
        scenario.runSeconds(1.2f);  // a restore's later part would run now
        EXPECT_EQ(snapshot(), before) << static_cast<int>(c.fault);
        EXPECT_EQ(shownMessage(), localized(c.message)) << static_cast<int>(c.fault);
        EXPECT_TRUE(LevelManager::Instance().fbUsersData.empty()) << static_cast<int>(c.fault);
    }
    EXPECT_FALSE(log.contains(kToken));
    for (const std::string& key : keys) EXPECT_FALSE(log.contains(key));
}

// The exchanges build on each other: the cash and the connected flag left by one are the starting
// point of the next.
TEST_F(BackupExchangeTest, SoundRepliesRestoreGrantTheBonusAndFillTheFriendsTable) {
    nlohmann::ordered_json friendData = PlayerBackup::Build("2002");
    friendData["lastLevelPointer"] = 12;
    friendData["missionScore1"] = 333;
    addFriend("2002", "Bo Friend", friendData);
    LevelManager::friends = nlohmann::json::array({{{"id", "2002"}}, {{"id", "9999"}}});
    EncryptedPlayerPrefs::SetInt("bob_hp", 321);
    EncryptedPlayerPrefs::SetInt("cash", 5);

    // First contact: the backend has no backup, the device's data says not yet connected: +10 cash only.
    const std::string first = backup(true);
    ASSERT_TRUE(ReplyHandling::OnResponseReceived(first, ReplyHandling::Scene::Map, 1));
    // Part of the handling runs after the call has returned, so the values are read only after
    // this wait.
    scenario.runSeconds(1.2f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", 0), 15);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fbconnected", 0), 1);

    // A later "load" takes over the stored backup, except the heroes' current health.
    nlohmann::ordered_json stored = PlayerBackup::Build(kUserId);
    stored["gold"] = 5000;
    stored["cash"] = 20;
    stored["lastLevelComplete"] = 30;
    stored["lastLevelPointer"] = "31";  // numbers as text are read
    stored["bob_weapon"] = "ak74";
    // A key missing from the backup leaves the device's value alone, so the 77 stored next must
    // survive the restore.
    stored.erase("missionScore7");
    EncryptedPlayerPrefs::SetInt("missionScore7", 77);
    backend->setStoredData(kUserId, stored);
    backend->forceReplyType("load");
    ASSERT_TRUE(ReplyHandling::OnResponseReceived(backup(true), ReplyHandling::Scene::Map, 1));
    scenario.runSeconds(1.2f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 5000);
    // Exactly the stored 20, replacing the earlier 15: a "load" adds no bonus.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", 0), 20);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelPointer", 0), 31);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", ""), "ak74");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("missionScore7", 0), 77);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_hp", 0), 321);

    // "new" for a connected device: everything restored and 10 cash on top.
    stored["cash"] = 20;
    stored["fbconnected"] = 1;
    backend->setStoredData(kUserId, stored);
    backend->forceReplyType("new");
    // The device has to count as connected here; as a first contact it would get only the 10 cash.
    EncryptedPlayerPrefs::SetInt("fbconnected", 1);
    ASSERT_TRUE(ReplyHandling::OnResponseReceived(backup(true), ReplyHandling::Scene::Map, 1));
    scenario.runSeconds(1.2f);
    // The backend's "new" answers with what was posted: the device's own values, cash 20 + 10.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", 0), 30);

    const auto& users = LevelManager::Instance().fbUsersData;
    ASSERT_TRUE(users.contains("2002"));
    EXPECT_FALSE(users.contains("9999"));  // no such account: no entry
    EXPECT_EQ(users.at("2002").fbName, "Bo Friend");
    EXPECT_EQ(users.at("2002").lastLevelPointer, 12);
    // Comes from the friend's missionScore1, the score for the mission being asked about.
    EXPECT_EQ(users.at("2002").currentMissionScore, 333);
    // The player has an entry too, although the friends list does not name this account.
    ASSERT_TRUE(users.contains(kUserId));
    EXPECT_EQ(users.at(kUserId).fbName, "Ann Player");
}

class BackupOverTlsTest : public BackupExchangeTest {
  protected:
    bool tls() const override { return true; }
};

TEST_F(BackupOverTlsTest, TheBackendIsTrustedThroughTheCaFile) {
    EXPECT_NE(backup(false), "error");
    EXPECT_EQ(backend->lastRejection(), "");
}

// Applies the parent's settings first and then removes only the CA file, so trust is the single
// difference from the test above.
class BackupUntrustedTlsTest : public BackupOverTlsTest {
  protected:
    void customize(nlohmann::json& settings) override {
        BackupOverTlsTest::customize(settings);
        settings["net"].erase("caFile");
    }
};

TEST_F(BackupUntrustedTlsTest, AnUntrustedCertificateIsAnError) {
    EXPECT_EQ(backup(false), "error");
    // The connection fails before any request is sent, so the backend has recorded none.
    EXPECT_EQ(backend->requestCount("/fbuserdata_android"), 0u);
}

}  // namespace
}  // namespace online_test

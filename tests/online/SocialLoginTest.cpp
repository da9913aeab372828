/*
 * Drives the social login on the map against the local backend, from set-up and friends query to
 * upload, restore and avatars. Subclasses of the local social client answer chosen queries with
 * errors or without an address and count the calls, so the tests can check both the outcome and
 * the number of attempts. A client reaches the game through the SocialClient factory, which has to
 * be set before the map scene starts. From there the tests run frames until a state is reached,
 * then read the preferences, the LevelManager's friends' table, the popups and the backend's
 * request counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/ui/label.hpp"
#include "engine/video/image.hpp"
#include "online/PlayerBackup.hpp"
#include "online/SocialHandler.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

// The image goes through a temporary file because the writer takes a path. The process id in the
// name keeps test processes running side by side apart, and the file is removed once it is read,
// so repeated calls can use the same name.
std::string avatarPng() {
    const auto file =
        std::filesystem::temp_directory_path() / ("pd-avatar-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(engine::writePng(file.string(), engine::RgbaImage(32, 32, {10, 200, 10, 255})));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

// The local account whose friends query fails a given number of times first.
class FlakyGraphClient : public engine::LocalSocialClient {
  public:
    using LocalSocialClient::LocalSocialClient;
    // Set by a test before the scene starts; at 0 the client answers like its base class.
    int failuresLeft = 0;
    int friendQueries = 0;

  protected:
    engine::GraphResult answerGraph(const std::string& path, engine::GraphMethod method) override {
        // With position 0, rfind tests for a prefix: this matches the query of the player's own
        // data, but not paths such as /me/scores or /me/picture.
        if (path.rfind("/me?", 0) == 0) {
            ++friendQueries;
            if (failuresLeft > 0) {
                --failuresLeft;
                // A non-empty first field is the error, and the result carries no data.
                return {"temporarily unavailable", {}};
            }
        }
        return LocalSocialClient::answerGraph(path, method);
    }
};

// Replaces the base fixture's client by one that can fail on demand. Of the two friends, Bo alone
// gets an account with a backup on the backend, so Cy is known to the social client but not to the
// backend.
class SocialLoginTest : public OnlineRun {
  protected:
    void SetUp() override {
        OnlineRun::SetUp();
        if (HasFatalFailure())
            return;
        engine::LocalSocialClient::Account account;
        account.userId = kUserId;
        account.name = "Ann Player";
        account.friends = {{"2002", "Bo Friend"}, {"3003", "Cy Friend"}};
        account.pictureBase = backend->baseUrl() + "/pic";
        account.token = engine::Secret<std::string>(kToken);
        flaky = std::make_shared<FlakyGraphClient>(account);
        // Has to follow the base SetUp, which installs a factory of its own. The lambda holds a
        // shared pointer, so the game and the test work with the same client and the test can read
        // its counters.
        engine::SocialClient::setFactory([client = flaky] { return client; });
        backend->setFile("1001.png", avatarPng());
        backend->setFile("2002.png", avatarPng());
        backend->setFile("3003.png", "not a picture");
        nlohmann::ordered_json friendData = PlayerBackup::Build("2002");
        friendData["lastLevelPointer"] = 40;
        friendData["missionScore1"] = 900;
        addFriend("2002", "Bo Friend", friendData);
    }

    std::shared_ptr<FlakyGraphClient> flaky;
};

// Covers the whole path of a successful login, with the stored backup of 5000 gold as the sign
// that the restore is done.
TEST_F(SocialLoginTest, AConnectedPlayerIsLoggedInOnTheMapAndTheBackupIsRestored) {
    nlohmann::ordered_json stored = PlayerBackup::Build(kUserId);
    stored["gold"] = 5000;
    stored["lastLevelComplete"] = 20;
    stored["lastLevelPointer"] = 21;
    backend->setStoredData(kUserId, stored);
    LevelManager::Instance();  // installs the store's keys
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    PlayerPrefs::SetInt("fb_invite_shown", 1);
    // In place before the scene starts, so that what is logged during the login is covered by the
    // token check at the end.
    engine::CapturingLogSink log;

    scenario.startScene("_map");
    ASSERT_TRUE(runUntil([] { return EncryptedPlayerPrefs::GetInt("gold", 0) == 5000; }, 20.0));
    LevelManager& manager = LevelManager::Instance();
    EXPECT_TRUE(manager.fbInit);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fbconnected", 0), 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("lastLevelPointer", 0), 21);
    EXPECT_EQ(flaky->lastPermissions(),
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    const auto& paths = flaky->graphPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/me/scores"), paths.end());
    EXPECT_EQ(backend->requestCount("/fbuserdata_android"), 1u);
    EXPECT_EQ(backend->lastRejection(), "");

    // Friends' data and avatars; a friend whose picture does not decode has none.
    ASSERT_TRUE(
        runUntil([&] { return manager.fbUsersData.count("2002") && manager.fbUsersData["2002"].fbTexture; }));
    EXPECT_EQ(manager.fbUsersData["2002"].lastLevelPointer, 40);
    EXPECT_EQ(manager.fbUsersData["2002"].currentMissionScore, 900);
    // Indexing the map creates an empty entry for a missing user, so the wait is for the picture
    // and not for the entry.
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(manager.fbUsersData[kUserId].fbTexture); }));
    // Uses count, because indexing would create the very entry whose absence is checked.
    EXPECT_FALSE(manager.fbUsersData.count("3003"));  // no backup on the backend: no entry
    EXPECT_FALSE(log.contains(kToken));
}

// One first attempt and three retries make four queries in total. After the last failure nothing
// is uploaded, since the upload needs the friends.
TEST_F(SocialLoginTest, TheFriendsQueryIsRetriedAtMostThreeTimesASecondApart) {
    LevelManager::Instance();
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    // Far more failures than there are attempts, so the query cannot succeed within this part.
    flaky->failuresLeft = 100;
    scenario.startScene("_map");
    ASSERT_TRUE(runUntil([&] { return flaky->friendQueries >= 1; }));
    // Half a second is shorter than the pause before a retry, so a second query here would mean
    // that the pause was skipped.
    scenario.runSeconds(0.5f);
    EXPECT_EQ(flaky->friendQueries, 1);  // not at once
    // Longer than the three pauses of a second together, which leaves room for a fifth query to
    // show up if the limit did not hold.
    scenario.runSeconds(5.0f);
    EXPECT_EQ(flaky->friendQueries, 4);
    EXPECT_EQ(backend->requestCount("/fbuserdata_android"), 0u);

    flaky->failuresLeft = 2;
    flaky->friendQueries = 0;
    scenario.startScene("_map");  // fbInit is still false: a new set-up is not needed, only activation
    EXPECT_EQ(backend->requestCount("/fbuserdata_android"), 0u);
}

// The local account whose own picture path fails and whose friends' picture replies carry no
// address.
class PicturelessClient : public engine::LocalSocialClient {
  public:
    using LocalSocialClient::LocalSocialClient;
    // Counts the picture queries of the player and the friends together.
    int pictureQueries = 0;

  protected:
    engine::GraphResult answerGraph(const std::string& path, engine::GraphMethod method) override {
        if (path.find("/picture") == std::string::npos)
            return LocalSocialClient::answerGraph(path, method);
        ++pictureQueries;
        // The player's own picture ends in an error, while a friend's query below succeeds with
        // data that has no url field. The two ways of getting no picture are thus tested in one
        // run.
        if (path.rfind("/me/", 0) == 0)
            return {"no such picture", {}};
        return {"", R"({"data":{"is_silhouette":true}})"};
    }
};

// Checks that both kinds of failure leave the texture empty and do not set off a loop of queries.
TEST_F(SocialLoginTest, PicturePathFailuresLeaveNoAvatarAndAreNotRepeated) {
    engine::LocalSocialClient::Account account;
    account.userId = kUserId;
    account.name = "Ann Player";
    account.friends = {{"2002", "Bo Friend"}};
    account.pictureBase = backend->baseUrl() + "/pic";
    account.token = engine::Secret<std::string>(kToken);
    auto client = std::make_shared<PicturelessClient>(account);
    // Takes the place of the fixture's flaky client; the scene has not started yet, so the game
    // will pick up this one.
    engine::SocialClient::setFactory([client] { return client; });
    LevelManager::Instance();
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    PlayerPrefs::SetInt("fb_invite_shown", 1);
    scenario.startScene("_map");
    LevelManager& manager = LevelManager::Instance();
    ASSERT_TRUE(runUntil([&] { return manager.fbUsersData.count("2002") == 1; }, 20.0));
    // Time for repeated queries to show up in the counter before it is compared.
    scenario.runSeconds(5.0f);
    EXPECT_FALSE(manager.fbUsersData["2002"].fbTexture);
    EXPECT_FALSE(manager.fbUsersData[kUserId].fbTexture);
    // The own picture once (a path error ends it), the friend's once for the one reply, the own
    // entry's once more for that reply.
    EXPECT_EQ(client->pictureQueries, 3);
    // Without an address in the reply there is nothing to download, although the backend does have
    // this file.
    EXPECT_EQ(backend->requestCount("/pic/2002.png"), 0u);
}

// The login is tried twice with a client that cannot log in. The first failure shows the message
// and leaves no loading overlay behind, and the second one must stay silent.
TEST_F(SocialLoginTest, AFailedLoginOnTheMapShowsItsMessageOnlyOnce) {
    auto offline = std::make_shared<engine::OfflineSocialClient>();
    engine::SocialClient::setFactory([offline] { return offline; });
    LevelManager::Instance();
    EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    scenario.startScene("_map");
    LevelManager& manager = LevelManager::Instance();
    ASSERT_TRUE(runUntil([&] { return manager.fbInit; }));
    PopupsContainer* popups = manager.popupContainer.get();
    EXPECT_EQ(popups->messagePopup->message->text(),
              PopupsContainer::LocalizedText(scenario.engine(), "fblogin_failed"));
    EXPECT_FALSE(popups->loadingPopup->gameObject().activeSelf());
    // Closed by hand, so that an open popup after the next attempt could come from that attempt
    // alone.
    popups->messagePopup->show(false);
    scenario.findComponent<FacebookHandler>()->FBLogin();
    scenario.runSeconds(1.0f);
    EXPECT_FALSE(popups->messagePopup->gameObject().activeSelf());
    // Compares the total with the count of banner requests: if they are equal, no upload or other
    // request reached the backend.
    EXPECT_EQ(backend->requests().size(), backend->requestCount("/get/baner.json"));  // nothing else sent
}

// Follows the client's callback through to the engine: the manager's speed drops to 0 and the
// clock's time scale with it, and the opposite call brings the scale back to 1.
TEST_F(SocialLoginTest, TheClientsHideCallbackStopsTheGameThroughTheManagersSpeed) {
    scenario.startScene("_map");
    ASSERT_TRUE(runUntil([&] { return flaky->IsInitialized(); }));
    // The argument tells whether the game is shown: false stops it and true lets it run on.
    flaky->fireHide(false);
    scenario.runFrames(2);
    EXPECT_EQ(LevelManager::Instance().speed, 0.0f);
    EXPECT_EQ(scenario.engine().clock().timeScale(), 0.0f);
    flaky->fireHide(true);
    scenario.runFrames(2);
    EXPECT_EQ(scenario.engine().clock().timeScale(), 1.0f);
}

}  // namespace
}  // namespace online_test

/*
 * Turns a backend reply into changes of LevelManager's shared friends' table. Both entry points
 * read and check the whole reply first, leave through Fail() if it is not Ok, and otherwise settle
 * whose table it is, merge the player and the friends, and then call the view callbacks. The
 * backup reply can also start a restore, while the records reply takes the player's values from
 * the stored records. The callbacks run last because they read the merged table.
 */
#include "online/ReplyHandling.hpp"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/social/social_client.hpp"
#include "online/OnlineMessages.hpp"
#include "online/PlayerBackup.hpp"

namespace {

std::string currentUserId() {
    auto token = engine::SocialClient::of(engine::Engine::current()).CurrentAccessToken();
    return token ? token->userId : std::string();
}

// Gives 0 both for a missing key and for a value that ReadInt() cannot read, so callers that must
// tell "absent" from 0 have to check for the key themselves.
std::int32_t dataInt(const nlohmann::json& data, const std::string& key) {
    auto found = data.find(key);
    if (found == data.end())
        return 0;
    return PlayerBackup::ReadInt(*found).value_or(0);
}

}  // namespace

// With owner "" and user "7" the table is kept and now belongs to "7". With owner "7" and user
// "8", or no user at all, it is emptied and the result is true. The same user again changes
// nothing. Callers must run this before they add entries, or the new entries could be cleared with
// the old ones.
bool ReplyHandling::ForgetOtherUsers(const std::string& userId) {
    LevelManager& manager = LevelManager::Instance();
    if (userId == manager.fbUsersOwner)
        return false;
    const bool owned = !manager.fbUsersOwner.empty() || userId.empty();
    manager.fbUsersOwner = userId;
    if (!owned)
        return false;  // the first user of the run: what the table holds is theirs
    manager.fbUsersData.clear();
    return true;
}

std::vector<std::pair<std::string, FbUser>> ReplyHandling::GetTopPlayers(
    const std::map<std::string, FbUser>& users) {
    // Copies the map in id order, which the stable sort keeps for equal scores: a = 50, b = 80, c
    // = 50 becomes b, a, c. As the pairs are copies, later changes of the table do not reach the
    // result.
    std::vector<std::pair<std::string, FbUser>> ranked(users.begin(), users.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.currentMissionScore > b.second.currentMissionScore;
    });
    return ranked;
}

void ReplyHandling::Fail(BackupReply::Outcome outcome, Scene scene, bool records, bool hideLoader) {
    if (hideLoader)
        OnlineMessages::SetLoader(false);
    if (outcome == BackupReply::Outcome::OldVersion) {
        // The records wording is used only for a records reply on the map; an old version in
        // battle, or on a backup reply, gives the general one.
        OnlineMessages::ShowMessage(records && scene == Scene::Map ? "old_ver_records_error"
                                                                   : "old_ver_error");
    } else {
        OnlineMessages::ShowMessage("data_error");
    }
}

bool ReplyHandling::OnResponseReceived(const std::string& response, Scene scene, std::int32_t mission,
                                       const Views& views) {
    const std::string userId = currentUserId();
    BackupReply reply;
    // The mission is the one the request was made for, and the posted ids come from
    // LevelManager::friends, so that list must be filled before a reply is handled.
    const auto outcome = BackupReply::ReadBackup(response, mission, userId,
                                                 BackupReply::PostedIds(LevelManager::friends), reply);
    if (outcome != BackupReply::Outcome::Ok) {
        Fail(outcome, scene, false, true);
        return false;
    }
    // Every check has passed: from here on the reply acts.
    ForgetOtherUsers(userId);
    LevelManager& manager = LevelManager::Instance();
    EncryptedPlayerPrefs::SetInt("fbconnected", 1);
    // The restore is started as a routine, so code after this line must not count on the stored
    // values being restored already. The entry below is therefore filled from reply.data.
    if (reply.type == "load" || reply.type == "new") {
        manager.startRoutine("SetPlayerData", manager.SetPlayerData(reply.data, reply.hash, reply.dataText,
                                                                    reply.index, reply.type));
    } else if (reply.type == "idle") {
        manager.InitialCheckAchievements(true);
    }
    FbUser& own = manager.fbUsersData[userId];
    own.fbId = userId;
    own.fbName = reply.username;
    const std::string scoreKey = "missionScore" + std::to_string(mission);
    if (scene == Scene::Map) {
        own.lastLevelPointer = dataInt(reply.data, "lastLevelPointer");
        own.recordBlocksNumber = dataInt(reply.data, "recordBlocksNumber");
        own.recordDamageNumber = dataInt(reply.data, "recordDamageNumber");
        own.recordSurvivalMonsters = dataInt(reply.data, "recordSurvivalMonsters");
    }
    // The key carries the mission number, as in "missionScore12". If the reply lacks it, the score
    // already in the table stays; without this check dataInt() would put 0 there.
    if (reply.data.contains(scoreKey))
        own.currentMissionScore = dataInt(reply.data, scoreKey);
    for (const FriendEntry& entry : reply.friends) {
        auto [it, added] = manager.fbUsersData.try_emplace(entry.id);
        FbUser& user = it->second;
        if (added) {
            user.fbId = entry.id;
            user.fbName = entry.name;
        }
        // In battle a friend who is already listed keeps the map values held in the table; only a
        // new entry is filled from the reply. totalKills is left alone here and comes with the
        // records reply.
        if (scene == Scene::Map || added) {
            user.lastLevelPointer = entry.lastLevelPointer;
            user.recordBlocksNumber = entry.recordBlocksNumber;
            user.recordDamageNumber = entry.recordDamageNumber;
            user.recordSurvivalMonsters = entry.recordSurvivalMonsters;
        }
        if (entry.missionScore)
            user.currentMissionScore = *entry.missionScore;
    }
    OnlineMessages::SetLoader(false);
    if (views.friendsUpdated)
        views.friendsUpdated(reply);
    if (views.tail)
        views.tail();
    return true;
}

bool ReplyHandling::OnFriendsRecordsReceived(const std::string& response, Scene scene, std::int32_t mission,
                                             const Views& views) {
    const std::string userId = currentUserId();
    BackupReply reply;
    const auto outcome = BackupReply::ReadRecords(response, mission, userId,
                                                  BackupReply::PostedIds(LevelManager::friends), reply);
    if (outcome != BackupReply::Outcome::Ok) {
        // Only on the map does a failed records reply hide the common loader here; in battle just
        // the message is shown.
        Fail(outcome, scene, true, scene == Scene::Map);
        return false;
    }
    ForgetOtherUsers(userId);
    LevelManager& manager = LevelManager::Instance();
    const std::string scoreKey = "missionScore" + std::to_string(mission);
    if (scene == Scene::Map) {
        auto [it, added] = manager.fbUsersData.try_emplace(userId);
        FbUser& own = it->second;
        own.fbId = userId;
        if (added)
            own.fbName = reply.username;
        own.lastLevelPointer = EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
        own.recordBlocksNumber = EncryptedPlayerPrefs::GetInt("recordBlocksNumber", 0);
        own.recordDamageNumber = EncryptedPlayerPrefs::GetInt("recordDamageNumber", 0);
        own.recordSurvivalMonsters = EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0);
        own.currentMissionScore = EncryptedPlayerPrefs::GetInt(scoreKey, 0);
        // Summed in 64 bits and capped at INT32_MAX, so large counts cannot turn negative.
        std::int64_t kills = 0;
        for (const char* hero : {"bob_kills", "hunter_kills", "crashgirl_kills"}) {
            kills += EncryptedPlayerPrefs::GetInt(hero, 0);
        }
        own.totalKills = static_cast<std::int32_t>(std::min<std::int64_t>(kills, INT32_MAX));
    } else {
        // The end popup lists the player by the score of this mission, not of the map's last one.
        auto [it, added] = manager.fbUsersData.try_emplace(userId);
        it->second.fbId = userId;
        if (added)
            it->second.fbName = reply.username;
        it->second.currentMissionScore = EncryptedPlayerPrefs::GetInt(scoreKey, 0);
    }
    for (const FriendEntry& entry : reply.friends) {
        auto [it, added] = manager.fbUsersData.try_emplace(entry.id);
        FbUser& user = it->second;
        // A friend already in the table keeps the name in battle, while on the map the name from
        // the reply replaces it.
        if (added)
            user.fbId = entry.id;
        if (added || scene == Scene::Map)
            user.fbName = entry.name;
        if (scene == Scene::Map) {
            user.lastLevelPointer = entry.lastLevelPointer;
            user.recordBlocksNumber = entry.recordBlocksNumber;
            user.recordDamageNumber = entry.recordDamageNumber;
            user.recordSurvivalMonsters = entry.recordSurvivalMonsters;
            user.totalKills = entry.totalKills;
        }
        // Unlike in the backup reply, a missing score counts as 0 and replaces the old one, so a
        // score from another mission does not linger in the ranking.
        user.currentMissionScore = entry.missionScore.value_or(0);
    }
    if (views.friendsUpdated)
        views.friendsUpdated(reply);
    if (views.tail)
        views.tail();
    return true;
}

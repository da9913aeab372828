#pragma once
// A backend reply read and checked as a whole before anything acts on it. A backup reply (any type
// but "oldver") must carry a key number 0..4 and a signature that matches, a data object of the
// current user whose every value is valid, a display name and a list of friends; a records reply a
// type, a display name and a list of friends. Friend entries must be objects with a text "fbid"
// and a text "fbName" and readable numbers; an entry whose id is not 1..32 digits, or that was not
// asked for (neither a posted friend nor the player), is dropped.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct FriendEntry {
    std::string id;
    std::string name;
    std::int32_t lastLevelPointer = 0;
    std::int32_t recordBlocksNumber = 0;
    std::int32_t recordDamageNumber = 0;
    std::int32_t recordSurvivalMonsters = 0;
    std::optional<std::int32_t> missionScore;  // "missionScore" + the request's mission, when present
    std::int32_t totalKills = 0;               // records replies
};

class BackupReply {
  public:
    enum class Outcome { Ok, DataError, OldVersion };

    std::string type;
    nlohmann::json data;   // the parsed data object (backup replies)
    std::string dataText;  // the data text without backslashes: what is parsed and signed
    std::int32_t index = -1;
    std::string hash;
    std::string username;
    std::vector<FriendEntry> friends;

    // `mission`: the mission of the request ("missionScore" + it is read); `userId`: the current
    // social user; `askedIds`: the friend ids that were posted.
    static Outcome ReadBackup(const std::string& response, std::int32_t mission, const std::string& userId,
                              const std::set<std::string>& askedIds, BackupReply& out);
    static Outcome ReadRecords(const std::string& response, std::int32_t mission, const std::string& userId,
                               const std::set<std::string>& askedIds, BackupReply& out);

    // The ids of the friends list as it is posted.
    static std::set<std::string> PostedIds(const nlohmann::json& friends);

  private:
    static bool ReadFriends(const nlohmann::json& list, std::int32_t mission, bool kills,
                            const std::string& userId, const std::set<std::string>& askedIds,
                            std::vector<FriendEntry>& out);
};

/*
 * Reads a backend reply into a BackupReply and reports it as usable, outdated or bad. Both readers
 * parse the text, read the type, stop at "oldver", then require the other fields and read the
 * friends; a backup reply also has its data text cleaned, parsed and checked against signature and
 * owner. Fields are written to `out` as they are read, so it may be partly filled after any
 * outcome but Ok. Friends are appended, so each call needs a fresh BackupReply.
 */
#include "online/BackupReply.hpp"

#include <algorithm>

#include "engine/json/json_reader.hpp"
#include "engine/log/log.hpp"
#include "online/FBUtils.hpp"
#include "online/PlayerBackup.hpp"
#include "online/PlayerDataRestore.hpp"

namespace {

// A missing key and a value of the wrong kind both give none, so callers need one test. An integer
// is accepted as text: 123 becomes "123".
std::optional<std::string> textField(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return FBUtils::ReadText(*found);
}

// A field that is present but null reads as 0, while a missing field gives none.
std::optional<std::int32_t> numberField(const nlohmann::json& object, const std::string& key) {
    auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return FBUtils::ReadNumber(*found);
}

}  // namespace

// Entries without a text id are skipped and repeated ids collapse into one. A list that is not an
// array, such as null, gives an empty set, which leaves the player as the sole accepted id.
std::set<std::string> BackupReply::PostedIds(const nlohmann::json& friends) {
    std::set<std::string> ids;
    if (!friends.is_array())
        return ids;
    for (const auto& entry : friends) {
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string())
            ids.insert(entry["id"].get<std::string>());
    }
    return ids;
}

// False means a malformed list and makes the callers refuse the whole reply; an entry with an
// unwanted id is just skipped. An empty array is valid. Entries read before a failure stay in
// `out`.
bool BackupReply::ReadFriends(const nlohmann::json& list, std::int32_t mission, bool kills,
                              const std::string& userId, const std::set<std::string>& askedIds,
                              std::vector<FriendEntry>& out) {
    if (!list.is_array())
        return false;
    // Mission 7 reads the key "missionScore7".
    const std::string scoreKey = "missionScore" + std::to_string(mission);
    for (const nlohmann::json& element : list) {
        if (!element.is_object())
            return false;
        FriendEntry entry;
        // The required fields are checked before the id filter further down, so a malformed entry
        // fails the list even if its id would have been dropped.
        const auto id = textField(element, "fbid");
        const auto name = textField(element, "fbName");
        const auto pointer = numberField(element, "lastLevelPointer");
        const auto blocks = numberField(element, "recordBlocksNumber");
        const auto damage = numberField(element, "recordDamageNumber");
        const auto survival = numberField(element, "recordSurvivalMonsters");
        if (!id || !name || !pointer || !blocks || !damage || !survival)
            return false;
        // The score may be absent, which leaves missionScore empty, but a score that is present
        // and unreadable fails the list.
        if (element.contains(scoreKey)) {
            entry.missionScore = numberField(element, scoreKey);
            if (!entry.missionScore)
                return false;
        }
        if (kills) {
            // Summed in 64 bits, then clamped: three counts of 2147483647 add up to 6442450941,
            // which would overflow 32 bits, and are stored as 2147483647.
            std::int64_t total = 0;
            for (const char* hero : {"bob_kills", "hunter_kills", "crashgirl_kills"}) {
                const auto count = numberField(element, hero);
                if (!count)
                    return false;
                total += *count;
            }
            entry.totalKills =
                static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
        }
        // Outside input that ends up in graph paths and the friends' table: only asked-for ids.
        if (!FBUtils::IsUsableUserId(*id) || (*id != userId && !askedIds.contains(*id)))
            continue;
        entry.id = *id;
        entry.name = *name;
        entry.lastLevelPointer = *pointer;
        entry.recordBlocksNumber = *blocks;
        entry.recordDamageNumber = *damage;
        entry.recordSurvivalMonsters = *survival;
        out.push_back(std::move(entry));
    }
    return true;
}

BackupReply::Outcome BackupReply::ReadBackup(const std::string& response, std::int32_t mission,
                                             const std::string& userId, const std::set<std::string>& askedIds,
                                             BackupReply& out) {
    const std::optional<nlohmann::json> reply = FBUtils::DeserializeServerResponse(response);
    // The empty test also catches a reply with an overflowing number, which the parser returns as
    // an empty object.
    if (!reply || reply->empty()) {
        engine::logWarning() << "Response error ocured";
        return Outcome::DataError;
    }
    const auto type = textField(*reply, "type");
    if (!type)
        return Outcome::DataError;
    out.type = *type;
    // Tested before the other fields are required, so an "oldver" reply needs nothing but its
    // type.
    if (out.type == "oldver") {
        engine::logWarning() << "Please update app";
        return Outcome::OldVersion;
    }
    const auto dataText = textField(*reply, "data");
    if (!dataText)
        return Outcome::DataError;
    out.dataText = *dataText;
    // The text taken from the reply can still hold escaped quotes: {\"a\":1} becomes {"a":1}. This
    // must come before both the parse and the signature check, which use the cleaned text.
    out.dataText.erase(std::remove(out.dataText.begin(), out.dataText.end(), '\\'), out.dataText.end());
    out.data = engine::JsonReader::parseOrDiscarded(out.dataText);
    if (!out.data.is_object() || out.data.empty()) {
        engine::logWarning() << "Player data error ocured";
        return Outcome::DataError;
    }
    const auto index = numberField(*reply, "index");
    const auto hash = textField(*reply, "hash");
    const auto username = textField(*reply, "username");
    // The contains test is needed because the reply is const here: operator[] on a const object
    // requires the key to exist.
    if (!index || !hash || !username || !reply->contains("friends"))
        return Outcome::DataError;
    out.index = *index;
    out.hash = *hash;
    out.username = *username;
    // Signature, owner and values, for every type (an "idle" reply included).
    if (!PlayerDataRestore::SignatureMatches(out.hash, out.dataText, out.index, out.type)) {
        engine::logWarning() << "wrong data";
        return Outcome::DataError;
    }
    // The comparison is with a JSON text, so an "fbid" stored as a number does not match. Testing
    // contains first keeps operator[] from inserting a null entry into out.data.
    if (userId.empty() || !out.data.contains("fbid") || out.data["fbid"] != userId)
        return Outcome::DataError;
    // A result that tests true refuses the reply.
    if (PlayerBackup::ValidateForRestore(out.data))
        return Outcome::DataError;
    // Kill counts are not asked for here, so totalKills stays 0 in these entries.
    if (!ReadFriends((*reply)["friends"], mission, false, userId, askedIds, out.friends))
        return Outcome::DataError;
    return Outcome::Ok;
}

// Follows the same steps as ReadBackup without data, index or hash, but every friend entry must
// also carry its three kill counts.
BackupReply::Outcome BackupReply::ReadRecords(const std::string& response, std::int32_t mission,
                                              const std::string& userId,
                                              const std::set<std::string>& askedIds, BackupReply& out) {
    const std::optional<nlohmann::json> reply = FBUtils::DeserializeServerResponse(response);
    if (!reply || reply->empty()) {
        engine::logWarning() << "Response error ocured";
        return Outcome::DataError;
    }
    const auto type = textField(*reply, "type");
    if (!type)
        return Outcome::DataError;
    out.type = *type;
    if (out.type == "oldver") {
        engine::logWarning() << "Please update app";
        return Outcome::OldVersion;
    }
    const auto username = textField(*reply, "username");
    if (!username || !reply->contains("friends") || userId.empty())
        return Outcome::DataError;
    out.username = *username;
    if (!ReadFriends((*reply)["friends"], mission, true, userId, askedIds, out.friends))
        return Outcome::DataError;
    return Outcome::Ok;
}

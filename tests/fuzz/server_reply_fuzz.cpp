// Any text as a reply of the backend or the social graph, read the way the game reads it: the
// backup and records replies (signature, owner, every value, the friends list), the graph's
// profile, friends and picture replies and the game services' backup reply. A reply is refused or
// read, never a crash, and a reply read as restorable is written to a store without a fault.
//
// The first byte chooses how the rest is used. Bit 0: the rest is a JSON object whose "hash" is
// replaced by the right signature of its "data", so that the checks after the signature are
// reached. Bit 1: with bit 0, the "data" object is laid over a complete backup of the store, so
// that single values reach the value checks and the restore's writes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/AchievementRebuild.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/json/json_reader.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "online/BackupReply.hpp"
#include "online/FBUtils.hpp"
#include "online/PlayerBackup.hpp"
#include "online/PlayerDataRestore.hpp"

namespace {

const std::string kUserId = "1001";

// The reply with its data's signature made right (and the data laid over a complete backup).
std::string signedReply(const std::string& text, bool overBackup) {
    nlohmann::ordered_json reply = engine::JsonReader::parseOrdered(text).valueOr(nlohmann::ordered_json());
    if (!reply.is_object())
        return text;
    std::string data;
    if (overBackup) {
        nlohmann::ordered_json full = PlayerBackup::Build(kUserId);
        if (reply.contains("data") && reply["data"].is_object()) {
            for (const auto& [key, value] : reply["data"].items()) full[key] = value;
        }
        data = PlayerBackup::Text(full);
    } else if (reply.contains("data")) {
        data = reply["data"].is_string() ? reply["data"].get<std::string>() : reply["data"].dump();
    }
    const std::string type =
        reply.contains("type") && reply["type"].is_string() ? reply["type"].get<std::string>() : "load";
    const std::int32_t index = reply.contains("index") && reply["index"].is_number_integer()
                                   ? static_cast<std::int32_t>(reply["index"].get<std::int64_t>() & 3)
                                   : 0;
    std::string signedText = data;
    signedText.erase(std::remove(signedText.begin(), signedText.end(), '\\'), signedText.end());
    reply["data"] = data;
    reply["type"] = type;
    reply["index"] = index;
    reply["hash"] =
        EncryptedPlayerPrefs::Md5(signedText + EncryptedPlayerPrefs::keys()[static_cast<std::size_t>(index)] +
                                  std::to_string(index) + type);
    return reply.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        return !EncryptedPlayerPrefs::InstallKeys(
            "FuzzPrivateKey-23chars!", {"fuzzkey0", "fuzzkey1", "fuzzkey2", "fuzzkey3", "fuzzkey4"});
    }();
    if (!installed || size == 0)
        return 0;
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    EncryptedPlayerPrefs::InstallStore(store);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string reply = (data[0] & 1) != 0 ? signedReply(text, (data[0] & 2) != 0) : text;

    const std::set<std::string> asked = {"2002", "3003"};
    BackupReply backup;
    if (BackupReply::ReadBackup(reply, 1, kUserId, asked, backup) == BackupReply::Outcome::Ok &&
        !PlayerDataRestore::Check(backup.data, backup.hash, backup.dataText, backup.index, backup.type,
                                  kUserId)) {
        PlayerDataRestore::Write(backup.data, *PlayerBackup::ReadInt(backup.data["cash"]));
    }
    BackupReply records;
    (void)BackupReply::ReadRecords(reply, 7, kUserId, asked, records);
    (void)FBUtils::DeserializeJSONProfile(reply);
    (void)FBUtils::DeserializeJSONFriends(reply);
    (void)FBUtils::DeserializePictureURLString(reply);
    (void)AchievementRebuild::BackupOutcome(reply);
    EncryptedPlayerPrefs::InstallStore(nullptr);
    return 0;
}

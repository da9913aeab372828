/*
 * Decides whether a backup reply may replace the stored progress and carries out the result.
 * SetPlayerData runs Check first and then takes one of two ways: a bonus added to the local cash,
 * or Write followed by a pause and a refresh. Write and the later reads take values out of their
 * optionals without a test, so they depend on Check having passed.
 */
#include "online/PlayerDataRestore.hpp"

#include <algorithm>
#include <limits>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/social/social_client.hpp"
#include "online/OnlineMessages.hpp"
#include "online/PlayerBackup.hpp"

namespace {

// The sum is taken in 64 bits and capped: 2147483640 plus 10 would overflow 32 bits and gives
// 2147483647 instead.
std::int32_t plusBonus(std::int32_t cash) {
    const std::int64_t sum = static_cast<std::int64_t>(cash) + PlayerDataRestore::connectionBonusCash;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

void refuse() {
    engine::logWarning() << "wrong data";
    OnlineMessages::SetLoader(false);
    OnlineMessages::ShowMessage("data_error");
}

}  // namespace

bool PlayerDataRestore::SignatureMatches(const std::string& hash, const std::string& mData,
                                         std::int32_t index, const std::string& type) {
    const auto& keys = EncryptedPlayerPrefs::keys();
    if (index < 0 || index > 4 || static_cast<std::size_t>(index) >= keys.size())
        return false;
    const std::string digest = EncryptedPlayerPrefs::Md5(mData + keys[static_cast<std::size_t>(index)] +
                                                         std::to_string(index) + type);
    // An empty digest counts as a mismatch, so an empty hash can't pass by equalling it.
    return !digest.empty() && digest == hash;
}

std::optional<std::string> PlayerDataRestore::Check(const nlohmann::json& pData, const std::string& hash,
                                                    const std::string& mData, std::int32_t index,
                                                    const std::string& type, const std::string& userId) {
    if (type != "load" && type != "new")
        return "not a restoring reply";
    if (!SignatureMatches(hash, mData, index, type))
        return "signature";
    if (userId.empty())
        return "no current social user";
    // The type and presence tests come first because indexing a const object by a missing key is
    // undefined and get would throw on a value that isn't a string.
    if (!pData.is_object() || !pData.contains("fbid") || !pData["fbid"].is_string() ||
        pData["fbid"].get<std::string>() != userId) {
        return "the data belongs to another account";
    }
    return PlayerBackup::ValidateForRestore(pData);
}

void PlayerDataRestore::Write(const nlohmann::json& pData, std::int32_t cash) {
    EncryptedPlayerPrefs::Group group;
    for (const PlayerBackup::Key& key : PlayerBackup::Keys()) {
        switch (key.kind) {
            case PlayerBackup::Kind::UserId:
                break;
            case PlayerBackup::Kind::DerivedPointer:
                // The table has no store key for this entry, so its name is spelt out here.
                EncryptedPlayerPrefs::SetInt("lastLevelPointer", *PlayerBackup::ReadInt(pData.at(key.json)));
                break;
            case PlayerBackup::Kind::Text:
                EncryptedPlayerPrefs::SetString(key.stored, pData.at(key.json).get<std::string>());
                break;
            case PlayerBackup::Kind::Int: {
                if (key.json == "cash") {
                    // The caller's amount, which may include the bonus, replaces the one in the
                    // data.
                    EncryptedPlayerPrefs::SetInt("cash", cash);
                } else if (key.json == "fbconnected") {
                    EncryptedPlayerPrefs::SetInt("fbconnected", 1);
                } else if (auto found = pData.find(key.json); found != pData.end()) {
                    // Only mission scores can be absent after Check; an absent one leaves the
                    // stored score as it was.
                    EncryptedPlayerPrefs::SetInt(key.stored, *PlayerBackup::ReadInt(*found));
                }
                break;
            }
        }
    }
}

// The arguments are taken by value because the routine still reads pData after its wait, when a
// caller's object could be gone.
engine::Routine PlayerDataRestore::SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                                 std::int32_t index, std::string type) {
    std::string userId;
    if (auto token = engine::SocialClient::of(engine::Engine::current()).CurrentAccessToken()) {
        userId = token->userId;
    }
    if (auto fault = Check(pData, hash, mData, index, type, userId)) {
        engine::logDebug() << "restore refused: " << *fault;
        refuse();
        co_return;
    }
    LevelManager& manager = LevelManager::Instance();
    std::int32_t pDataCash = *PlayerBackup::ReadInt(pData["cash"]);
    if (type == "new") {
        // The data isn't marked as connected: local progress stays and only the local cash is
        // written, so 250 becomes 260 whatever cash the reply holds.
        if (*PlayerBackup::ReadInt(pData["fbconnected"]) == 0) {
            const std::int32_t cash = plusBonus(EncryptedPlayerPrefs::GetInt("cash", 0));
            EncryptedPlayerPrefs::SetInt("cash", cash);
            if (manager.engine().activeSceneName() == "_map") {
                manager.showMapCounters(cash, EncryptedPlayerPrefs::GetInt("gold", 0));
            }
            co_return;
        }
        pDataCash = plusBonus(pDataCash);
    }
    Write(pData, pDataCash);
    co_await engine::waitSeconds(refreshDelaySeconds);
    // The manager and the scene are looked up anew, since the player may have left the map during
    // the wait.
    LevelManager& later = LevelManager::Instance();
    if (later.engine().activeSceneName() == "_map") {
        later.showMapCounters(pDataCash, *PlayerBackup::ReadInt(pData["gold"]));
        later.refreshHeroViews();
    }
    later.InitialCheckAchievements(true);
}

/*
 * Turns the player's state and friends list into forms, posts them and gives each request one text
 * answer. A request routine first looks up the social token: with one it builds the form and
 * awaits the shared post routine, without one it awaits the error routine. Both ends store the
 * callback in LevelManager::responseCallback before testing it, so an empty callback also replaces
 * the stored one.
 */
#include "online/BackendExchange.hpp"

#include <memory>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/social/social_client.hpp"
#include "engine/util/random.hpp"
#include "online/OnlineMessages.hpp"
#include "online/PlayerBackup.hpp"

namespace {

constexpr const char* kBackupPath = "/fbuserdata_android";
constexpr const char* kRecordsPath = "/fbfriendsdata";

// Posts the form and waits for its end; the reply body or "error".
engine::Routine postAndAnswer(std::string path, engine::FormFields fields,
                              BackendExchange::OnResponse callback) {
    // Shared by this routine and the completion lambda, so the lambda has a valid place to write
    // even if the routine's frame is gone. The optional stays empty while the request runs.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    const std::string base = engine::Settings::current().getString("backend.baseUrl").valueOr("");
    engine::HttpClient& client = engine::HttpClient::of(engine::Engine::current());
    // A named local, so the handle lives in the routine's frame for the whole wait and goes away
    // with that frame.
    engine::HttpTransfer transfer =
        client.postForm(base + path, fields, BackendExchange::Limits(),
                        [result](const engine::HttpResult& done) { *result = done; });
    const auto* pending = result.get();  // the condition owns nothing: it may outlive the locals
    co_await engine::waitUntil([pending] { return pending->has_value(); });
    std::string response;
    // The first dereference is the shared pointer, the second the optional; the second is valid
    // only because the wait above ends when a value is present.
    if (!(*result)->ok()) {
        engine::logWarning() << "Error: " << (*result)->error;
        response = "error";
    } else {
        response = std::move((*result)->body);
    }
    // Stored before the call, so code run by the callback already finds it there.
    LevelManager::responseCallback = callback;
    if (callback)
        callback(response);
}

engine::Routine answerError(BackendExchange::OnResponse callback) {
    // The wait keeps the answer asynchronous: the callback never runs inside the call that starts
    // the request, just as with a real post.
    co_await engine::nextFrame();
    LevelManager::responseCallback = callback;
    if (callback)
        callback("error");
}

std::optional<engine::AccessToken> currentToken() {
    return engine::SocialClient::of(engine::Engine::current()).CurrentAccessToken();
}

}  // namespace

engine::HttpLimits BackendExchange::Limits() {
    engine::HttpLimits defaults;
    defaults.connectTimeoutMs = 5'000;
    defaults.totalTimeoutMs = 15'000;
    defaults.maxBodyBytes = 1 << 20;
    defaults.maxRedirects = 0;
    engine::HttpLimits limits = engine::HttpClient::limitsFromSettings("net.backend", defaults);
    // Set again after the settings are read, so "net.backend" can change the other limits but not
    // turn redirects on; the form carries the access token and is posted to one address.
    limits.maxRedirects = 0;
    return limits;
}

std::string BackendExchange::FriendsText() {
    // Compact output with non-ASCII characters left as they are. The replace handler swaps invalid
    // UTF-8 for U+FFFD; the default handler would throw on such a friend name.
    return LevelManager::friends.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::FormFields BackendExchange::BackupForm(const std::string& userId, const std::string& token,
                                               std::int32_t index, std::optional<std::int32_t> currentLevel) {
    // Built once and used for both the "data" field and the hash, so the signature covers exactly
    // the text that is sent.
    const std::string playerData = PlayerBackup::Text(PlayerBackup::Build(userId));
    const std::string indexText = std::to_string(index);
    const auto& keys = EncryptedPlayerPrefs::keys();
    // The sign is tested before the cast, because -1 as size_t would become a huge number; an
    // index outside the list never reaches keys[index].
    const std::string key = index >= 0 && static_cast<std::size_t>(index) < keys.size() ? keys[index] : "";
    engine::FormFields fields;
    fields.emplace_back("data", playerData);
    fields.emplace_back("friends", FriendsText());
    if (currentLevel)
        fields.emplace_back("currentLevel", std::to_string(*currentLevel));
    fields.emplace_back("index", indexText);
    // Data, key and index are joined without separators: data {"a":1}, key K and index 3 give the
    // MD5 of {"a":1}K3.
    fields.emplace_back("hash", EncryptedPlayerPrefs::Md5(playerData + key + indexText));
    fields.emplace_back("ver", std::to_string(LevelManager::Instance().ver));
    fields.emplace_back("access_token", token);
    return fields;
}

engine::FormFields BackendExchange::RecordsForm(const std::string& userId, const std::string& token,
                                                std::optional<std::int32_t> currentLevel) {
    engine::FormFields fields;
    fields.emplace_back("friends", FriendsText());
    if (currentLevel)
        fields.emplace_back("currentLevel", std::to_string(*currentLevel));
    fields.emplace_back("ver", std::to_string(LevelManager::Instance().ver));
    // Names the player here, since this form has no player data built from the user id.
    fields.emplace_back("user_fbid", userId);
    fields.emplace_back("access_token", token);
    return fields;
}

engine::Routine BackendExchange::SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord) {
    OnlineMessages::SetLoader(showLoader, "saving_msg");
    // Token, level and player data are read after this wait, so the post reflects the state at
    // that moment and not at the call.
    co_await engine::waitSeconds(backupWaitSeconds);
    const std::optional<engine::AccessToken> token = currentToken();
    if (!token) {
        co_await answerError(callback);
        co_return;
    }
    // Both ends are included, so one of five key numbers is drawn for each save. The same number
    // picks the key and is sent as "index".
    const std::int32_t index = engine::RandomStreams::stream("online.backupKey").rangeInclusive(0, 4);
    std::optional<std::int32_t> level;
    if (getMissionRecord)
        level = LevelManager::Instance().currentLevel;
    co_await postAndAnswer(kBackupPath, BackupForm(token->userId, token->tokenString.reveal(), index, level),
                           callback);
}

engine::Routine BackendExchange::GetFriendsRecords(OnResponse callback, bool getMissionRecord) {
    const std::optional<engine::AccessToken> token = currentToken();
    if (!token) {
        co_await answerError(callback);
        co_return;
    }
    std::optional<std::int32_t> level;
    if (getMissionRecord)
        level = LevelManager::Instance().currentLevel;
    co_await postAndAnswer(kRecordsPath, RecordsForm(token->userId, token->tokenString.reveal(), level),
                           callback);
}

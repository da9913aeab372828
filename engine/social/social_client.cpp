#include "engine/social/social_client.hpp"

#include <nlohmann/json.hpp>

#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// A static inside the function is built on first use, so setFactory() works even during static
// initialization. While it is empty, of() falls back to the settings.
std::function<std::shared_ptr<SocialClient>()>& factory() {
    static std::function<std::shared_ptr<SocialClient>()> made;
    return made;
}

// The id part of a picture path "/ID/picture?...", empty for any other path.
std::string picturePathId(const std::string& path) {
    const std::string suffix = "/picture";
    if (path.size() < 2 || path[0] != '/')
        return {};
    // For "/42/picture?x" the second slash is at 3, the text from there starts with "/picture",
    // and the result is "42".
    const std::size_t end = path.find('/', 1);
    if (end == std::string::npos || path.compare(end, suffix.size(), suffix) != 0)
        return {};
    return path.substr(1, end - 1);
}

}  // namespace

// The factory must return a client, since the result is dereferenced at once.
SocialClient& SocialClient::of(Engine& engine) {
    if (SocialClient* client = engine.service<SocialClient>())
        return *client;
    std::shared_ptr<SocialClient> client = factory() ? factory()() : fromSettings();
    // Taken before the pointer is moved into the service below.
    SocialClient& installed = *client;
    // The hook holds a weak reference so that it does not keep the client alive itself; the lock
    // keeps it alive while its answers run.
    std::weak_ptr<SocialClient> weak = client;
    engine.setService<SocialClient>(std::move(client));
    engine.hooks().add(FramePhase::InputSample, [weak](Engine&, float) {
        if (auto live = weak.lock())
            live->pump();
    });
    return installed;
}

// Has no effect on an engine that already has a client, because of() returns that one first.
void SocialClient::setFactory(std::function<std::shared_ptr<SocialClient>()> made) {
    factory() = std::move(made);
}

std::shared_ptr<SocialClient> SocialClient::fromSettings() {
    if (Settings::current().getString("social.client").valueOr("offline") == "local") {
        return std::make_shared<LocalSocialClient>(LocalSocialClient::accountFromSettings());
    }
    return std::make_shared<OfflineSocialClient>();
}

// The queue is swapped out before anything runs: a callback may make another call, whose answer
// then goes into the fresh queue and waits for the next pump instead of changing the vector being
// looped over.
void QueuedSocialClient::pump() {
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& answer : due) answer();
}

void OfflineSocialClient::Init(InitDelegate onInitComplete, HideDelegate) {
    later([this, onInitComplete] {
        // Set before the callback, which may check IsInitialized().
        initialized_ = true;
        if (onInitComplete)
            onInitComplete();
    });
}

// Reports an error rather than a cancel, so callers can tell the two apart.
void OfflineSocialClient::LogInWithReadPermissions(const std::vector<std::string>&, LoginDelegate callback) {
    later([callback] {
        if (callback)
            callback(LoginResult{false, "no social network on this device"});
    });
}

void OfflineSocialClient::API(const std::string&, GraphMethod, GraphDelegate callback, Fields) {
    later([callback] {
        if (callback)
            callback(GraphResult{"not logged in", {}});
    });
}

void OfflineSocialClient::AppRequest(const std::string&, const std::string&, AppRequestDelegate callback) {
    later([callback] {
        if (callback)
            callback(AppRequestResult{false, "not logged in"});
    });
}

LocalSocialClient::LocalSocialClient(Account account) : account_(std::move(account)) {
    // The parameter has been moved from by now, so the token is read from the member.
    Log::addRedaction(account_.token.reveal());
}

// Missing settings become empty strings instead of failing here; an empty user id or token makes
// the login fail later.
LocalSocialClient::Account LocalSocialClient::accountFromSettings() {
    const Settings& settings = Settings::current();
    Account account;
    account.userId = settings.getString("social.local.userId").valueOr("");
    account.name = settings.getString("social.local.name").valueOr("");
    account.pictureBase = settings.getString("social.local.pictureBase").valueOr("");
    // Each key under the friends setting is an id and its value the name: key "42" with value
    // "Friend A" gives {"42", "Friend A"}.
    for (const std::string& id : settings.getKeys("social.local.friends").valueOr({})) {
        account.friends.push_back({id, settings.getString("social.local.friends." + id).valueOr("")});
    }
    account.token = settings.getSecret("secrets.socialToken").valueOr(Secret<std::string>());
    return account;
}

void LocalSocialClient::Init(InitDelegate onInitComplete, HideDelegate onHide) {
    // Stored at once, not with the queued answer, so fireHide() works straight after this call; a
    // second Init replaces it.
    onHide_ = std::move(onHide);
    later([this, onInitComplete] {
        initialized_ = true;
        if (onInitComplete)
            onInitComplete();
    });
}

void LocalSocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 LoginDelegate callback) {
    permissions_ = permissions;
    later([this, callback] {
        const bool usable = !account_.userId.empty() && !account_.token.reveal().empty();
        // Updated before the callback so that it can already fetch the token. A failed login also
        // clears an earlier one.
        loggedIn_ = usable;
        if (callback)
            callback(LoginResult{false, usable ? "" : "no local account"});
    });
}

std::optional<AccessToken> LocalSocialClient::CurrentAccessToken() const {
    if (!loggedIn_)
        return std::nullopt;
    return AccessToken{account_.userId, account_.token};
}

// Answers a few fixed paths and gives an error for the rest. Subclasses can override it to answer
// others.
GraphResult LocalSocialClient::answerGraph(const std::string& path, GraphMethod method) {
    if (!loggedIn_)
        return {"not logged in", {}};
    if (path.rfind("/me?", 0) == 0 && path.find("friends") != std::string::npos) {
        // Starts as an explicit array so that an account without friends yields an empty list, not
        // null.
        nlohmann::json friends = nlohmann::json::array();
        for (const Friend& known : account_.friends) friends.push_back({{"id", known.id}});
        nlohmann::json reply = {{"id", account_.userId}, {"friends", {{"data", friends}}}};
        return {{}, reply.dump()};
    }
    if (path == "/me/scores" && method == GraphMethod::POST)
        return {{}, "{\"success\":true}"};
    const std::string id = picturePathId(path);
    if (!id.empty() && !account_.pictureBase.empty()) {
        // "me" stands for the account itself: user "7" with picture base "pics" gets "pics/7.png".
        const std::string owner = id == "me" ? account_.userId : id;
        nlohmann::json reply = {{"data", {{"url", account_.pictureBase + "/" + owner + ".png"}}}};
        return {{}, reply.dump()};
    }
    return {"unknown graph path", {}};
}

// The path is recorded even if the answer turns out to be an error. A request made right after a
// login call in the same frame is answered after that login, so it already counts as logged in if
// the login worked.
void LocalSocialClient::API(const std::string& path, GraphMethod method, GraphDelegate callback, Fields) {
    graphPaths_.push_back(path);
    later([this, path, method, callback] {
        GraphResult result = answerGraph(path, method);
        if (callback)
            callback(result);
    });
}

void LocalSocialClient::AppRequest(const std::string&, const std::string&, AppRequestDelegate callback) {
    ++appRequests_;
    later([callback] {
        // A default result means neither cancelled nor failed; login state is not checked.
        if (callback)
            callback(AppRequestResult{});
    });
}

// Calls straight through without the queue, and does nothing until Init has stored a callback.
void LocalSocialClient::fireHide(bool gameShown) {
    if (onHide_)
        onHide_(gameShown);
}

}  // namespace engine

/*
 * Runs the social login and what follows from it. start() or a button leads to OnLoggedIn(), which
 * asks the Graph API for friends; APICallback() stores them and calls StartExchange(), where each
 * scene's handler picks its backend request. The reply returns through BackupCallback() or
 * RecordsCallback() to ReplyHandling, and then to the scene's BackupTail(), RecordsTail() or
 * FailTail(). LevelManager holds the state that handlers share: fbInit, the friends and the table
 * of users. Avatars load separately and are handed to the views one by one.
 */
#include "online/SocialHandler.hpp"

#include <optional>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/ui/picture_header.hpp"
#include "online/FBUtils.hpp"
#include "online/GameEndFriendsList.hpp"
#include "online/OnlineMessages.hpp"
#include "online/RecordsPopup.hpp"
#include "online/RecordsSlide.hpp"

namespace {

constexpr const char* kFriendsQuery = "/me?fields=id,friends.limit(100).fields(id)";
constexpr std::size_t kMaxAvatarBytes = 512u << 10;
constexpr int kMaxAvatarSide = 512;

RecordsPopup* RecordsPopupOfScene() {
    PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
    return popups != nullptr ? popups->recordsPopup.get() : nullptr;
}

// Takes its arguments by value because a coroutine's reference parameters could dangle once it has
// been suspended.
engine::Routine after(float seconds, std::function<void()> then) {
    co_await engine::waitSeconds(seconds);
    then();
}

// Always ends by calling the callback, with an empty picture if the transfer or the decoding
// failed, so the caller can decide whether to retry.
engine::Routine downloadPicture(std::string url, std::function<void(engine::Picture)> callback) {
    engine::HttpLimits defaults;
    defaults.maxBodyBytes = kMaxAvatarBytes;
    defaults.maxRedirects = 3;
    engine::HttpLimits limits = engine::HttpClient::limitsFromSettings("net.pictures", defaults);
    // Settings can lower the size limit but not raise it: a configured 1 MiB is cut back to 512
    // KiB.
    limits.maxBodyBytes = std::min(limits.maxBodyBytes, kMaxAvatarBytes);
    // Shared with the completion callback, so the callback still has a valid place to write to if
    // this routine ends before the transfer reports.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    engine::HttpTransfer transfer =
        engine::HttpClient::of(engine::Engine::current())
            .get(url, limits, [result](const engine::HttpResult& done) { *result = done; });
    const auto* pending = result.get();  // the condition owns nothing: it may outlive the locals
    co_await engine::waitUntil([pending] { return pending->has_value(); });
    engine::Picture picture;
    if ((*result)->ok()) {
        if (auto decoded = engine::decodeBoundedPicture((*result)->body, kMaxAvatarBytes, kMaxAvatarSide,
                                                        kMaxAvatarSide)) {
            picture = *decoded;
        }
    }
    callback(picture);
}

}  // namespace

// Wraps a callback so that it does nothing once this component is gone. The lambdas given to it
// capture a plain `this`, which would dangle if a reply came after a scene change. Arg is named by
// the caller, while F is deduced.
template <class Arg, class F>
std::function<void(const Arg&)> SocialHandler::guarded(F f) {
    return [self = engine::ComponentRef<SocialHandler>(this), f](const Arg& arg) {
        if (self)
            f(arg);
    };
}

engine::SocialClient& SocialHandler::client() {
    return engine::SocialClient::of(engine());
}

LevelManager& SocialHandler::LM() {
    return LevelManager::Instance();
}

void SocialHandler::start() {
    LevelManager& manager = LM();
    engine::SocialClient& social = client();
    // Until fbInit is set, start() does no more than initialise or activate the client; after a
    // fresh Init the login goes on in SetInit(). Later handlers find fbInit set and go straight to
    // the login check below.
    if (!manager.fbInit) {
        if (social.IsInitialized()) {
            social.ActivateApp();
            return;
        }
        const engine::ComponentRef<SocialHandler> self(this);
        social.Init(
            [self] {
                if (self)
                    self->SetInit();
            },
            [self](bool shown) {
                if (self)
                    self->OnHideUnity(shown);
            });
        return;
    }
    if (!manager.hasInternet)
        return;
    if (social.IsLoggedIn()) {
        OnLoggedIn();
    } else if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1) {
        FBLogin();
    }
}

void SocialHandler::SetInit() {
    if (client().IsLoggedIn()) {
        OnLoggedIn();
    } else if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1) {
        FBLogin();
    }
}

// Does nothing when already logged in, and OnLoggedIn() is not run again in that case. The loader
// shown on the map is hidden by whichever step ends the chain, such as LoginFailed() or
// BackupTail().
void SocialHandler::FBLogin() {
    if (client().IsLoggedIn())
        return;
    if (scene_ == ReplyHandling::Scene::Map)
        OnlineMessages::SetLoader(true);
    client().LogInWithReadPermissions(
        {"public_profile", "email", "user_friends"},
        guarded<engine::LoginResult>([this](const engine::LoginResult& result) { LoginCallback(result); }));
}

void SocialHandler::LoginCallback(const engine::LoginResult&) {
    // The client's own state decides, not the result that was passed in.
    if (client().IsLoggedIn()) {
        OnLoggedIn();
    } else {
        LoginFailed();
    }
}

void SocialHandler::OnLoggedIn() {
    const std::optional<engine::AccessToken> token = client().CurrentAccessToken();
    if (!token)
        return;
    if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 0)
        EncryptedPlayerPrefs::SetInt("connect_facebook", 1);
    // Must come before the table is searched for the player's picture below, so that another
    // user's entries and markers are gone by then.
    ForgetOtherUsers(token->userId);
    // Resumes an invitation that had to log in first; see InviteFriends().
    if (isInviting)
        InviteFriends();
    if (PostsScore()) {
        client().API("/me/scores", engine::GraphMethod::POST,
                     [](const engine::GraphResult& result) {
                         engine::logDebug() << "Result: " << (result.error.empty() ? "posted" : result.error);
                     },
                     {{"score", std::to_string(EncryptedPlayerPrefs::GetInt("recordDamageNumber", 0))}});
    }
    AskGraph(0);
    // A picture loaded earlier in the run is reused, for instance after a scene change, and
    // nothing is downloaded.
    auto own = LM().fbUsersData.find(token->userId);
    if (own != LM().fbUsersData.end() && own->second.fbTexture) {
        ShowOwnAvatar(own->second.fbTexture);
    } else {
        LoadOwnPicture(0);
    }
}

void SocialHandler::AskGraph(int attempt) {
    client().API(kFriendsQuery, engine::GraphMethod::GET,
                 guarded<engine::GraphResult>(
                     [this, attempt](const engine::GraphResult& result) { APICallback(result, attempt); }),
                 {});
}

void SocialHandler::APICallback(const engine::GraphResult& result, int attempt) {
    if (!result.error.empty()) {
        // Attempts count from 0, so there are maxRetries + 1 tries in all: with a maxRetries of 2
        // the attempts are 0, 1 and 2, and the log then says 3 times.
        if (attempt < maxRetries) {
            startRoutine("graph retry", after(retryDelaySeconds, [this, attempt] { AskGraph(attempt + 1); }));
        } else {
            engine::logWarning() << "friends query failed " << (attempt + 1) << " times: " << result.error;
            OnlineMessages::SetLoader(false);
        }
        return;
    }
    LevelManager::profile = FBUtils::DeserializeJSONProfile(result.rawResult);
    // Must be stored before the exchange starts, because ReplyHandling checks replies against the
    // ids in LevelManager::friends.
    LevelManager::friends = FBUtils::DeserializeJSONFriends(result.rawResult);
    StartExchange();
    // Set after StartExchange(), since the map's handler passes !fbInit to SavePlayerData().
    // Setting it earlier would make the first exchange of the run look like a later one.
    LM().fbInit = true;
}

// Works in two steps: the Graph reply only names an address, and the picture is then downloaded
// from there. An error in the first step is logged and ends the matter without calling the
// callback; the callback runs only after the download step.
void SocialHandler::LoadPictureAPI(const std::string& path, std::function<void(engine::Picture)> callback) {
    client().API(path, engine::GraphMethod::GET,
                 guarded<engine::GraphResult>([this, callback](const engine::GraphResult& result) {
                     if (!result.error.empty()) {
                         engine::logError() << "picture path: " << result.error;
                         return;
                     }
                     const std::optional<std::string> url =
                         FBUtils::DeserializePictureURLString(result.rawResult);
                     if (!url) {
                         engine::logError() << "picture path: no address in the reply";
                         return;
                     }
                     startRoutine("LoadPictureEnumerator", downloadPicture(*url, callback));
                 }),
                 {});
}

void SocialHandler::LoadOwnPicture(int attempt) {
    LoadPictureAPI(FBUtils::GetPictureURL("me", 128, 128), [this, attempt](engine::Picture picture) {
        MyPictureCallback(std::move(picture), attempt);
    });
}

void SocialHandler::MyPictureCallback(engine::Picture picture, int attempt) {
    // An empty picture means that the download or the decoding failed. It is tried again after a
    // pause, up to maxRetries times.
    if (!picture) {
        if (attempt < maxRetries) {
            startRoutine("picture retry",
                         after(retryDelaySeconds, [this, attempt] { LoadOwnPicture(attempt + 1); }));
        } else {
            engine::logWarning() << "own picture failed " << (attempt + 1) << " times";
        }
        return;
    }
    // The user may have logged out during the download, and then there is no entry to put the
    // picture in.
    const std::optional<engine::AccessToken> token = client().CurrentAccessToken();
    if (!token)
        return;
    FbUser& own = LM().fbUsersData[token->userId];
    own.fbId = token->userId;
    own.fbTexture = picture;
    ShowOwnAvatar(picture);
}

void SocialHandler::InviteFriends() {
    // Set before the login check so that the wish outlasts the login: OnLoggedIn() sees the flag
    // and calls this method again. The flag is cleared once the request dialog has answered,
    // whatever the answer is.
    isInviting = true;
    if (!client().IsLoggedIn()) {
        FBLogin();
        return;
    }
    OnlineMessages::SetLoader(true);
    client().AppRequest(PopupsContainer::LocalizedText(engine(), "invite_message"),
                        PopupsContainer::LocalizedText(engine(), "invite_title"),
                        guarded<engine::AppRequestResult>([this](const engine::AppRequestResult&) {
                            OnlineMessages::SetLoader(false);
                            isInviting = false;
                        }));
}

void SocialHandler::OnHideUnity(bool isGameShown) {
    // Stops the game's speed while the client's window covers the game and sets it to 1
    // afterwards, whatever it was before.
    LM().speed = isGameShown ? 1.0f : 0.0f;
}

void SocialHandler::ShowOwnAvatar(const engine::Picture& picture) {
    if (views.ownMarkerAvatar)
        views.ownMarkerAvatar(picture);
}

void SocialHandler::ShowFriendAvatar(const std::string& userId, const engine::Picture& picture) {
    if (views.markerAvatar)
        views.markerAvatar(userId, picture);
}

void SocialHandler::ForgetOtherUsers(const std::string& userId) {
    // The markers are removed only if the table was really emptied; on the first login of the run
    // both stay.
    if (ReplyHandling::ForgetOtherUsers(userId) && views.clearMarkers)
        views.clearMarkers();
}

void SocialHandler::LogOut() {
    client().LogOut();
    LM().fbUsersData.clear();
    // With no owner left, the next login counts as the first user and takes over the empty table.
    LM().fbUsersOwner.clear();
    if (views.clearMarkers)
        views.clearMarkers();
}

std::vector<std::pair<std::string, FbUser>> SocialHandler::Ranked() {
    return ReplyHandling::GetTopPlayers(LevelManager::Instance().fbUsersData);
}

void SocialHandler::FirstTimeInvite() {
    if (PlayerPrefs::GetInt("fb_invite_shown", 0) == 0) {
        // Stored before the invitation opens, so it is offered once even if the player cancels it
        // or the login fails.
        PlayerPrefs::SetInt("fb_invite_shown", 1);
        InviteFriends();
    }
}

void SocialHandler::FetchFriendAvatars() {
    for (const auto& [id, user] : LM().fbUsersData) {
        // Users who already have a picture are skipped, so calling this after each reply asks only
        // for those still lacking one.
        if (user.fbTexture || !FBUtils::IsUsableUserId(id))
            continue;
        // Copied because the callback runs later, when the table entry and its key may be gone.
        // For the same reason the user is looked up again there by id.
        const std::string userId = id;
        LoadPictureAPI(FBUtils::GetPictureURL(userId, 128, 128), [this, userId](engine::Picture picture) {
            if (!picture)
                return;  // no retry: the next reply asks again
            auto found = LM().fbUsersData.find(userId);
            if (found == LM().fbUsersData.end())
                return;  // forgotten meanwhile (a logout or another user)
            found->second.fbTexture = picture;
            ShowFriendAvatar(userId, picture);
        });
    }
}

namespace {

// The markers a map reply moves: the player's on `ownScore`, each friend's on its furthest mission.
FriendsViews::Markers markersOf(const BackupReply& reply, const std::string& ownId, std::int32_t ownScore,
                                bool centre) {
    FriendsViews::Markers markers;
    markers.ownId = ownId;
    // Missions on the map count from 1, so a value of 0 puts the marker on mission 1. The same
    // holds for friends below.
    markers.ownScore = std::max(1, ownScore);
    markers.centreOnOwn = centre;
    for (const FriendEntry& entry : reply.friends) {
        markers.friends.emplace_back(entry.id, std::max(1, entry.lastLevelPointer));
    }
    return markers;
}

// Falls back to mission 1 when the pointer is missing or cannot be read as a number.
std::int32_t dataPointer(const nlohmann::json& data) {
    auto found = data.find("lastLevelPointer");
    return found == data.end() ? 1 : FBUtils::ReadNumber(*found).value_or(1);
}

}  // namespace

void SocialHandler::OnResponseReceived(const std::string& response, std::int32_t mission) {
    const std::optional<engine::AccessToken> token = client().CurrentAccessToken();
    const std::string ownId = token ? token->userId : std::string();
    ReplyHandling::Views hooks;
    // Capturing by reference is fine here because ReplyHandling calls the hook before it returns,
    // while the locals still exist. The hook must not be stored.
    hooks.friendsUpdated = [&](const BackupReply& reply) {
        if (scene_ != ReplyHandling::Scene::Map || !views.placeMarkers)
            return;
        const bool restoring = reply.type == "load" || reply.type == "new";
        // For "load" and "new" the restore has only been started, so the stored pointer may still
        // be the old one and the reply's own data is used. Only "load" also centres the map on the
        // player.
        const std::int32_t own =
            restoring ? dataPointer(reply.data) : EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
        views.placeMarkers(markersOf(reply, ownId, own, reply.type == "load"));
    };
    if (!ReplyHandling::OnResponseReceived(response, scene_, mission, hooks)) {
        FailTail(false);
        return;
    }
    // Follows the merge, since it walks the table that the reply has just filled.
    FetchFriendAvatars();
    BackupTail();
}

void SocialHandler::OnFriendsRecordsReceived(const std::string& response, std::int32_t mission) {
    const std::optional<engine::AccessToken> token = client().CurrentAccessToken();
    const std::string ownId = token ? token->userId : std::string();
    ReplyHandling::Views hooks;
    hooks.friendsUpdated = [&](const BackupReply& reply) {
        if (scene_ != ReplyHandling::Scene::Map || !views.placeMarkers)
            return;
        views.placeMarkers(
            markersOf(reply, ownId, EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1), false));
        auto own = LM().fbUsersData.find(ownId);
        if (own != LM().fbUsersData.end() && own->second.fbTexture)
            ShowOwnAvatar(own->second.fbTexture);
    };
    if (!ReplyHandling::OnFriendsRecordsReceived(response, scene_, mission, hooks)) {
        FailTail(true);
        return;
    }
    FetchFriendAvatars();
    RecordsTail();
}

std::function<void(const std::string&)> SocialHandler::BackupCallback() {
    // Read when the request is made, not when the reply comes. If the player picks another mission
    // meanwhile, the reply is still read with the score key of the mission it was made for.
    const std::int32_t mission = LM().currentLevel;
    return [self = engine::ComponentRef<SocialHandler>(this), mission](const std::string& reply) {
        if (self)
            self->OnResponseReceived(reply, mission);
    };
}

std::function<void(const std::string&)> SocialHandler::RecordsCallback(std::int32_t mission) {
    return [self = engine::ComponentRef<SocialHandler>(this), mission](const std::string& reply) {
        if (self)
            self->OnFriendsRecordsReceived(reply, mission);
    };
}

// On the map each login leads to a save exchange; the second argument is true only for the first
// one of the run.
void FacebookHandler::StartExchange() {
    LevelManager& manager = LM();
    startRoutine("SavePlayerData", manager.SavePlayerData(BackupCallback(), !manager.fbInit, true));
}

void FacebookHandler::LoginFailed() {
    OnlineMessages::SetLoader(false);
    // The message appears only before the first exchange of the run. Setting fbInit then lets
    // later start() calls skip the initialising step.
    if (!LM().fbInit) {
        OnlineMessages::ShowMessage("fblogin_failed");
        LM().fbInit = true;
    }
}

void FacebookHandler::OnRecordsButtonClick() {
    PopupsContainer::PlayMapButtonClick();
    // Without a current login the player counts as not connected: the popup shows what is stored.
    if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1 && LM().hasInternet &&
        client().CurrentAccessToken()) {
        OnlineMessages::SetLoader(true, "getting_fb_data");
        // Tells RecordsTail() that the reply belongs to the popup and not to the briefing page.
        // The popup therefore opens only after the table has been refreshed.
        recordsPopupOpening = true;
        startRoutine("GetFriendsRecords", LM().GetFriendsRecords(RecordsCallback(LM().currentLevel), false));
    } else if (RecordsPopup* popup = RecordsPopupOfScene()) {
        popup->show(true);
    }
}

// Called by the records page on each refresh. Without a connection, internet or a token nothing is
// requested and no reply follows.
void FacebookHandler::OnSliderPopupOpen() {
    if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) != 1 || !LM().hasInternet ||
        !client().CurrentAccessToken()) {
        return;
    }
    startRoutine("GetFriendsRecords", LM().GetFriendsRecords(RecordsCallback(LM().currentLevel), true));
}

void FacebookHandler::updateFriendsUI(bool reInit) {
    if (RecordsSlide* slide = rs.get())
        slide->updateFriendsUI(Ranked(), reInit);
}

void FacebookHandler::ShowFriendAvatar(const std::string& userId, const engine::Picture& picture) {
    // The base method updates the map marker, and then the page's row gets the picture too, if the
    // page exists.
    SocialHandler::ShowFriendAvatar(userId, picture);
    if (RecordsSlide* slide = rs.get())
        slide->ShowAvatar(userId, picture);
}

void FacebookHandler::BackupTail() {
    if (views.refreshStore)
        views.refreshStore();
    OnlineMessages::SetLoader(false);
    if (PopupsContainer::Current(world()) == PopupsContainer::PopupType::RECORDS_POPUP) {
        // Makes an open popup rebuild its lists from the merged table in its next update(). A
        // closed one needs nothing, since show() clears the flag itself.
        if (RecordsPopup* popup = RecordsPopupOfScene())
            popup->initRecordsPopup = false;
    }
    FirstTimeInvite();
    // Passing true makes the briefing refresh itself, and that can request records. RecordsTail()
    // passes false, so the two replies do not trigger each other in a loop.
    updateFriendsUI(true);
}

void FacebookHandler::RecordsTail() {
    // The flag is cleared once the popup has been shown, so later records replies go to the page's
    // rows again.
    if (recordsPopupOpening) {
        OnlineMessages::SetLoader(false);
        if (RecordsPopup* popup = RecordsPopupOfScene())
            popup->show(true);
        recordsPopupOpening = false;
    } else {
        updateFriendsUI(false);
    }
}

void FacebookHandler::FailTail(bool records) {
    // Without this a failed request would leave the flag set, and the next records reply meant for
    // the page would open the popup instead.
    if (records)
        recordsPopupOpening = false;
    if (RecordsSlide* slide = rs.get(); slide != nullptr && slide->gameObject().activeInHierarchy()) {
        if (engine::Sprite* loader = slide->loader.get())
            loader->gameObject().setActive(false);
    }
}

void FacebookHandlerGame::OnFBConnectClick() {
    // Remembered across the login, because StartExchange() runs only after the friends query has
    // answered.
    isManualConnect = true;
    FBLogin();
}

void FacebookHandlerGame::StartExchange() {
    LevelManager& manager = LM();
    // A login by button saves the player's data, while an automatic one only fetches records for
    // the end popup. The flag holds for one exchange and is reset below.
    if (isManualConnect) {
        startRoutine("SavePlayerData", manager.SavePlayerData(BackupCallback(), true, true));
    } else {
        startRoutine("GetFriendsRecords",
                     manager.GetFriendsRecords(RecordsCallback(manager.currentLevel), true));
    }
    isManualConnect = false;
}

void FacebookHandlerGame::updateFriendsUI() {
    if (GameEndFriendsList* list = gep.get())
        list->updateFriendsUI(Ranked());
}

void FacebookHandlerGame::ShowFriendAvatar(const std::string& userId, const engine::Picture& picture) {
    if (GameEndFriendsList* list = gep.get())
        list->ShowAvatar(userId, picture);
}

void FacebookHandlerGame::BackupTail() {
    OnlineMessages::SetLoader(false);
    FirstTimeInvite();
    if (views.refreshEndPopup)
        views.refreshEndPopup();
    // Comes after refreshEndPopup, so the friends' list is filled once the popup's own refresh has
    // run.
    updateFriendsUI();
}

void FacebookHandlerGame::RecordsTail() {
    updateFriendsUI();
}

#pragma once
// The social login of a scene, shared by the map's FacebookHandler and the battle's
// FacebookHandlerGame: the client's set-up once a run, the automatic login of a connected player,
// the login on request, the graph query of the player's friends, the own avatar, the invite and the
// backend exchange that follows the graph reply. The replies go to ReplyHandling. The graph query
// and the own picture are asked again at most maxRetries times, retryDelaySeconds apart; then the
// failure is logged and the overlay hidden. The client's hide callback stops the game by setting
// LevelManager::speed (0 while covered, 1 when shown). Routines and pending answers die with the
// component: a callback that arrives after it is gone does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/social/social_client.hpp"
#include "engine/ui/picture_textures.hpp"
#include "online/ReplyHandling.hpp"

class GameEndFriendsList;
class LevelManager;
class RecordsSlide;

// What a scene shows of the friends' data outside the online views (the map's markers and mission
// buttons, the rewards popup, the end popup); set by the scene's assembly, unset ones do nothing.
struct FriendsViews {
    struct Markers {
        std::string ownId;
        std::int32_t ownScore = 1;
        std::vector<std::pair<std::string, std::int32_t>> friends;  // id, mission of the marker
        bool centreOnOwn = false;                                   // after a "load"
    };
    std::function<void(const Markers&)> placeMarkers;
    std::function<void(const std::string& userId, const engine::Picture&)> markerAvatar;
    std::function<void(const engine::Picture&)> ownMarkerAvatar;
    std::function<void()> clearMarkers;
    std::function<void()> refreshStore;
    std::function<void()> refreshEndPopup;
};

class SocialHandler : public engine::Component {
  public:
    static constexpr int maxRetries = 3;
    static constexpr float retryDelaySeconds = 1.0f;

    bool isInviting = false;
    FriendsViews views;

    void SetInit();
    void FBLogin();
    void OnLoggedIn();
    void InviteFriends();
    // Whether the game is shown (false while the client's screens cover it).
    void OnHideUnity(bool isGameShown);
    // The picture of a graph picture path, handed to `callback` (none when it fails).
    void LoadPictureAPI(const std::string& path, std::function<void(engine::Picture)> callback);

    // The replies of exchanges asked for `mission` ("missionScore" + it is read).
    virtual void OnResponseReceived(const std::string& response, std::int32_t mission);
    virtual void OnFriendsRecordsReceived(const std::string& response, std::int32_t mission);
    // The settings' disconnect: the client logs out; the friends' table and markers are forgotten.
    void LogOut();

  protected:
    explicit SocialHandler(ReplyHandling::Scene scene) : scene_(scene) {}

    void start() override;
    engine::SocialClient& client();
    LevelManager& LM();

    // What follows a successful graph query: the scene's backend exchange.
    virtual void StartExchange() = 0;
    virtual void LoginFailed() {}
    virtual bool PostsScore() const { return false; }
    virtual void ShowOwnAvatar(const engine::Picture& picture);
    // Where a friend's avatar shows once it has arrived (markers, rows).
    virtual void ShowFriendAvatar(const std::string& userId, const engine::Picture& picture);
    // The tails of sound replies and the extra steps of failed ones.
    virtual void BackupTail() {}
    virtual void RecordsTail() {}
    virtual void FailTail(bool records) {}
    // The mission and the reply callback of an exchange started now.
    std::function<void(const std::string&)> BackupCallback();
    std::function<void(const std::string&)> RecordsCallback(std::int32_t mission);
    // The friends' table ranked for the views.
    static std::vector<std::pair<std::string, FbUser>> Ranked();
    // Forgets the friends' table (and the markers) when the user is not the last one.
    void ForgetOtherUsers(const std::string& userId);
    void FirstTimeInvite();

  private:
    // Asks for the picture of every known user without one.
    void FetchFriendAvatars();
    void LoginCallback(const engine::LoginResult& result);
    void AskGraph(int attempt);
    void APICallback(const engine::GraphResult& result, int attempt);
    void LoadOwnPicture(int attempt);
    void MyPictureCallback(engine::Picture picture, int attempt);
    // A callback that runs only while this component lives.
    template <class Arg, class F>
    std::function<void(const Arg&)> guarded(F f);

    ReplyHandling::Scene scene_;
};

// The map scene's handler: backup upload after each graph reply (the saving overlay for the first of
// the run), the records button and the briefing's records page.
class FacebookHandler : public SocialHandler {
  public:
    FacebookHandler() : SocialHandler(ReplyHandling::Scene::Map) {}
    bool recordsPopupOpening = false;
    engine::ComponentRef<RecordsSlide> rs;

    void OnRecordsButtonClick();
    void OnSliderPopupOpen();
    // The ranking to the briefing's records page (with `reInit` it only refreshes the briefing).
    void updateFriendsUI(bool reInit);

  protected:
    void StartExchange() override;
    void LoginFailed() override;
    bool PostsScore() const override { return true; }
    void ShowFriendAvatar(const std::string& userId, const engine::Picture& picture) override;
    void BackupTail() override;
    void RecordsTail() override;
    void FailTail(bool records) override;
};

// The battle scene's handler: friends' records of the mission, or the backup upload after a connect
// from the end popup.
class FacebookHandlerGame : public SocialHandler {
  public:
    FacebookHandlerGame() : SocialHandler(ReplyHandling::Scene::Battle) {}
    bool isManualConnect = false;
    // The end popup's friends' area.
    engine::ComponentRef<GameEndFriendsList> gep;

    void OnFBConnectClick();
    // The ranking to the end popup's friends' area.
    void updateFriendsUI();

  protected:
    void StartExchange() override;
    void ShowFriendAvatar(const std::string& userId, const engine::Picture& picture) override;
    void BackupTail() override;
    void RecordsTail() override;
};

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
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/social/social_client.hpp"
#include "engine/ui/picture_textures.hpp"
#include "online/ReplyHandling.hpp"

class LevelManager;

class SocialHandler : public engine::Component {
  public:
    static constexpr int maxRetries = 3;
    static constexpr float retryDelaySeconds = 1.0f;

    bool isInviting = false;

    void SetInit();
    void FBLogin();
    void OnLoggedIn();
    void InviteFriends();
    // Whether the game is shown (false while the client's screens cover it).
    void OnHideUnity(bool isGameShown);
    // The picture of a graph picture path, handed to `callback` (none when it fails).
    void LoadPictureAPI(const std::string& path, std::function<void(engine::Picture)> callback);

    virtual void OnResponseReceived(const std::string& response);
    virtual void OnFriendsRecordsReceived(const std::string& response);

  protected:
    explicit SocialHandler(ReplyHandling::Scene scene) : scene_(scene) {}

    void start() override;
    engine::SocialClient& client();
    LevelManager& LM();

    // What follows a successful graph query: the scene's backend exchange.
    virtual void StartExchange() = 0;
    virtual void LoginFailed() {}
    virtual bool PostsScore() const { return false; }
    virtual void ShowOwnAvatar(const engine::Picture&) {}
    // Where a friend's avatar shows once it has arrived (markers, rows).
    virtual void ShowFriendAvatar(const std::string&, const engine::Picture&) {}
    virtual ReplyHandling::Views Views() { return {}; }

  private:
    // Asks for the picture of every known user without one (the own entry included).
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

  protected:
    // The mission of the exchange under way ("missionScore" + it is read from the reply).
    std::int32_t requestMission_ = 1;
};

// The map scene's handler: backup upload after each graph reply (the saving overlay for the first of
// the run), the records button and the briefing's records page.
class FacebookHandler : public SocialHandler {
  public:
    FacebookHandler() : SocialHandler(ReplyHandling::Scene::Map) {}
    bool recordsPopupOpening = false;

    void OnRecordsButtonClick();
    void OnSliderPopupOpen();
    void OnFriendsRecordsReceived(const std::string& response) override;

  protected:
    void StartExchange() override;
    void LoginFailed() override;
    bool PostsScore() const override { return true; }
};

// The battle scene's handler: friends' records of the mission, or the backup upload after a connect
// from the end popup.
class FacebookHandlerGame : public SocialHandler {
  public:
    FacebookHandlerGame() : SocialHandler(ReplyHandling::Scene::Battle) {}
    bool isManualConnect = false;

    void OnFBConnectClick();

  protected:
    void StartExchange() override;
};

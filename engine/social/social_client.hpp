#pragma once
// The social-network client the game talks to: set-up, login state, login with read permissions,
// the current access token, graph requests by path, the app-request (invite) dialog, the hide
// callback and log-out. Every answer comes through a callback on a later frame, never inside the
// call. No social network exists on this platform: "social.client" in the settings picks a stand-in,
// "local" (one account and its friends from "social.local", the token from the secrets) or "offline"
// (every login fails). Tests install their own client through setFactory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/secret.hpp"

namespace engine {

class Engine;

struct AccessToken {
    std::string userId;
    Secret<std::string> tokenString;  // registered with the log for redaction
};

struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty on success or cancel
};

// A graph answer: an error text, or the raw reply text.
struct GraphResult {
    std::string error;
    std::string rawResult;
};

struct AppRequestResult {
    bool cancelled = false;
    std::string error;
};

enum class GraphMethod { GET, POST };

class SocialClient {
  public:
    using InitDelegate = std::function<void()>;
    // Argument: whether the game is shown (false while the client's screens cover it).
    using HideDelegate = std::function<void(bool gameShown)>;
    using LoginDelegate = std::function<void(const LoginResult&)>;
    using GraphDelegate = std::function<void(const GraphResult&)>;
    using AppRequestDelegate = std::function<void(const AppRequestResult&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    virtual ~SocialClient() = default;

    virtual void Init(InitDelegate onInitComplete, HideDelegate onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginDelegate callback) = 0;
    // The current token; none while logged out.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void API(const std::string& path, GraphMethod method, GraphDelegate callback,
                     Fields form = {}) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title,
                            AppRequestDelegate callback) = 0;
    virtual void LogOut() = 0;

    // Delivers the answers that are due (the frame hook calls it once a frame).
    virtual void pump() = 0;

    // The engine's client: made on first use by the factory, or from "social.client", with a frame
    // hook that pumps it.
    static SocialClient& of(Engine& engine);
    // Replaces how of() makes a client (tests); an empty factory goes back to the settings.
    static void setFactory(std::function<std::shared_ptr<SocialClient>()> factory);
    // A client from the settings: "local", or "offline" for anything else.
    static std::shared_ptr<SocialClient> fromSettings();
};

// Answers are queued and handed out by pump(), one frame after the call.
class QueuedSocialClient : public SocialClient {
  public:
    void pump() override;

  protected:
    void later(std::function<void()> answer) { due_.push_back(std::move(answer)); }

  private:
    std::vector<std::function<void()>> due_;
};

// Every login fails; graph requests answer with an error.
class OfflineSocialClient final : public QueuedSocialClient {
  public:
    void Init(InitDelegate onInitComplete, HideDelegate onHide) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginDelegate callback) override;
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void API(const std::string& path, GraphMethod method, GraphDelegate callback, Fields form) override;
    void AppRequest(const std::string& message, const std::string& title,
                    AppRequestDelegate callback) override;
    void LogOut() override {}

  private:
    bool initialized_ = false;
};

// One local account: the user id and name, friends (id and name), an address prefix for pictures
// ("pictureBase" + "/" + id + ".png"), and the token. Logins succeed at once (on the next frame);
// the login is not kept between runs.
class LocalSocialClient : public QueuedSocialClient {
  public:
    struct Friend {
        std::string id;
        std::string name;
    };
    struct Account {
        std::string userId;
        std::string name;
        std::vector<Friend> friends;
        std::string pictureBase;
        Secret<std::string> token;
    };

    explicit LocalSocialClient(Account account);
    // The account of "social.local" ("userId", "name", "friends": [{"id","name"}], "pictureBase") and
    // the token "secrets.socialToken".
    static Account accountFromSettings();

    void Init(InitDelegate onInitComplete, HideDelegate onHide) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginDelegate callback) override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    void API(const std::string& path, GraphMethod method, GraphDelegate callback, Fields form) override;
    void AppRequest(const std::string& message, const std::string& title,
                    AppRequestDelegate callback) override;
    void LogOut() override { loggedIn_ = false; }

    // What the client was asked, for tests.
    int activations() const { return activations_; }
    const std::vector<std::string>& graphPaths() const { return graphPaths_; }
    const std::vector<std::string>& lastPermissions() const { return permissions_; }
    int appRequests() const { return appRequests_; }
    // Calls the hide callback as the client's own screens would.
    void fireHide(bool gameShown);

  protected:
    // The graph answer for a path (raw reply text), or an error.
    virtual GraphResult answerGraph(const std::string& path, GraphMethod method);
    Account account_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    HideDelegate onHide_;

  private:
    int activations_ = 0;
    int appRequests_ = 0;
    std::vector<std::string> graphPaths_;
    std::vector<std::string> permissions_;
};

}  // namespace engine

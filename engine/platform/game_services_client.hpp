#pragma once
// The platform's game-services client: the local user's sign-in and the achievements service
// (report an achievement complete, increment a counted one, show the service's own view).
//
// Every result comes later, on the main thread: a client queues its answers with deliverLater()
// and the frame hands them over (installGameServicesClient adds the hook), never inside the call
// that asked. A client may also never answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class GameServicesClient {
  public:
    using Result = std::function<void(bool success)>;

    virtual ~GameServicesClient() = default;

    // Prepares the client; called once at start.
    virtual void activate() = 0;
    // Signs the local user in; `done` gets whether the user is signed in afterwards.
    virtual void signIn(Result done) = 0;
    virtual bool isSignedIn() const = 0;
    // Reports the achievement `id` as 100 % done.
    virtual void reportComplete(const std::string& id, Result done) = 0;
    // Adds `steps` to the counted achievement `id`.
    virtual void increment(const std::string& id, std::int32_t steps, Result done) = 0;
    // Opens the service's own list of achievements.
    virtual void showAchievements() = 0;

    // Hands over the answers queued before this call, in their order; answers queued while they
    // run wait for the next call.
    void deliverDue();
    std::size_t queuedAnswers() const { return queued_.size(); }

  protected:
    void deliverLater(std::function<void()> answer);

  private:
    std::vector<std::function<void()>> queued_;
};

// Makes `client` the engine's game-services client and delivers its answers at the start of every
// frame (before input is sampled). Replaces an earlier client.
void installGameServicesClient(Engine& engine, std::shared_ptr<GameServicesClient> client);

}  // namespace engine

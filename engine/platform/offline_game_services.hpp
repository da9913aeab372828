#pragma once
// A game-services client with no service behind it: sign-in and every report fail (later, as
// every answer does).

#include "engine/platform/game_services_client.hpp"

namespace engine {

class OfflineGameServices : public GameServicesClient {
  public:
    void activate() override {}
    void signIn(Result done) override;
    bool isSignedIn() const override { return false; }
    void reportComplete(const std::string& id, Result done) override;
    void increment(const std::string& id, std::int32_t steps, Result done) override;
    void showAchievements() override {}

  private:
    void fail(Result done);
};

}  // namespace engine

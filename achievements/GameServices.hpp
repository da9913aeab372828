#pragma once
// The game's access to the platform's game-services client (engine::GameServicesClient): which
// client the run uses ("gameServices.client" of the settings: "local", the stand-in that keeps the
// service's view in a file of the save folder, or "offline", where sign-in fails), the service's
// achievements built from the catalogue, and the sign-in with a time limit, so that a silent
// service can never hold up the caller. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/platform/game_services_client.hpp"
#include "engine/platform/local_game_services.hpp"

namespace engine {
class Engine;
class Settings;
}  // namespace engine

class GameServices {
  public:
    GameServices() = delete;

    static constexpr float signInTimeLimitSeconds = 10.0f;
    static constexpr const char* clientSetting = "gameServices.client";
    static constexpr const char* localFileName = "game_services.json";

    using SignInDone = std::function<void(bool success)>;

    // The client the settings choose; the local one keeps its file in `saveDir` (none when empty).
    // An unknown choice is logged and gets the local client.
    static std::shared_ptr<engine::GameServicesClient> MakeClient(const engine::Settings& settings,
                                                                  const std::filesystem::path& saveDir);

    // The service's achievements: every goal's id (from the settings) with its step total: the goal
    // of a counted goal (MILLIONAIRE counts steps of 100 gold), 0 for a goal reported whole.
    // Achievements whose ids are faulty are left out.
    static std::vector<engine::LocalGameServices::Slot> ServiceSlots(const engine::Settings& settings);
    static constexpr std::int32_t goldPerServiceStep = 100;

    // The current engine's client; a run that installed none gets a local client without a file.
    static engine::GameServicesClient& Client();

    // Signs the local user in on behalf of `owner`. `done` runs exactly once: with the client's
    // answer, or with false when `timeLimitSeconds` of game time pass first (a later answer is then
    // ignored). Neither runs once `owner` is destroyed.
    static void Authenticate(engine::Component& owner, SignInDone done,
                             float timeLimitSeconds = signInTimeLimitSeconds);

    // The client reports the user signed in and the game has taken that answer.
    static bool IsAuthenticated();
    // Forgets the sign-in and the push's calls in flight (end of run; tests).
    static void Reset();
};

#pragma once
// Stand-in of the game-services achievements client. Sign-in goes to a backend that answers once,
// possibly never; the client gives every attempt a time limit after which it answers as a failure,
// so a silent service can never hold up the caller. The default backend is the local stand-in: it
// signs the local player in on the next frame. Main thread only.

#include <functional>

#include "engine/core/component.hpp"

class GameServices {
  public:
    GameServices() = delete;

    static constexpr float signInTimeLimitSeconds = 10.0f;

    using SignInDone = std::function<void(bool success)>;
    // Starts one sign-in attempt and calls `done` at most once, later, on the main thread.
    using SignInBackend = std::function<void(engine::Component& owner, SignInDone done)>;

    // Replaces the backend (tests); an empty one restores the local stand-in.
    static void SetSignInBackend(SignInBackend backend);

    // Signs the local user in on behalf of `owner`. `done` runs exactly once: with the backend's
    // answer, or with false when `timeLimitSeconds` of game time pass first (a later answer is then
    // ignored). Neither runs once `owner` is destroyed.
    static void Authenticate(engine::Component& owner, SignInDone done,
                             float timeLimitSeconds = signInTimeLimitSeconds);

    // The last attempt ended signed in.
    static bool IsAuthenticated();
    // Forgets the sign-in and restores the local backend (end of run; tests).
    static void Reset();
};

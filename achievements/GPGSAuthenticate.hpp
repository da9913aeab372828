#pragma once
// The game-services sign-in of the preloader scene: when it starts it signs the local user in,
// logs "Authenticated" or "Authentication error" when the attempt ends (a silent service ends as an
// error after GameServices' time limit), and then loads "_map" whatever the result. It never asks
// for the run-wide manager: that is first made in the map scene.

#include "engine/core/component.hpp"

class GPGSAuthenticate : public engine::Component {
  public:
    static constexpr const char* nextScene = "_map";

    // False: the map's badge re-reads "achievement_new" on its next frame and sets it again.
    bool init = false;

    // Clears `init` of the loaded scene's component; nothing where the scene has none.
    static void RefreshBadge();

  protected:
    void start() override;
};

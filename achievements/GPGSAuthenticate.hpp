#pragma once
// The game-services sign-in of the preloader scene: when it starts it signs the local user in,
// logs "Authenticated" or "Authentication error" when the attempt ends (a silent service ends as an
// error after GameServices' time limit), and then loads "_map" whatever the result. It never asks
// for the run-wide manager: that is first made in the map scene.

#include "engine/core/component.hpp"

class GPGSAuthenticate : public engine::Component {
  public:
    static constexpr const char* nextScene = "_map";

  protected:
    void start() override;
};

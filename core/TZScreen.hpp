#pragma once
// The splash screen of the first scene: 2 s after it starts it loads "_preloader".

#include "engine/core/component.hpp"

class TZScreen : public engine::Component {
  public:
    static constexpr float splashSeconds = 2.0f;

    // Loads "_preloader".
    void LoadPreloader();

  protected:
    void start() override;
};

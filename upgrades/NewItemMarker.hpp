#pragma once
// The small bouncing "new" badge of the upgrade screens and their map buttons. While shown it
// bounces between its rest position and `bounceY` (local y) in 0.5 s, back and forth, endlessly;
// hiding it (or its object going inactive with a page) ends the bounce and puts it back at rest.
// What it is shown for, and whether showing clears the flag behind it, is its owner's business.

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/tween_runner.hpp"

class NewItemMarker : public engine::Component {
  public:
    static constexpr float kBounceSeconds = 0.5f;

    // The local y the badge bounces to.
    float bounceY = 0.0f;

    // Activates the badge and starts its bounce (a bounce already running goes on).
    void Show();
    // Ends the bounce and deactivates the badge.
    void Hide();
    // Shown and bouncing.
    bool IsBouncing() const { return bounce_.isActive(); }

  protected:
    void awake() override;
    void onDisable() override;

  private:
    void stopBounce();

    engine::Vec3 restPosition_{};
    engine::TweenHandle bounce_;
};

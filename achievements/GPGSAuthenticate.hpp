#pragma once
// The game-services sign-in and the map's achievements button. In "_preloader" it activates the
// client, signs the local user in, logs "Authenticated" or "Authentication error" when the attempt
// ends (a silent service ends as an error after GameServices' time limit) and then loads "_map"
// whatever the result; there it never asks for the run-wide manager, which is first made on the
// map. On the map it carries the achievements button and its new-reward badge, which shows
// "achievement_new" and is drawn again whenever `init` is cleared.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/tween_runner.hpp"

class GPGSAuthenticate : public engine::Component {
  public:
    static constexpr const char* nextScene = "_map";
    static constexpr engine::Vec3 badgeRest{58.0f, 64.0f, 0.0f};
    static constexpr float badgeBounceY = 56.0f;
    static constexpr float badgeBounceSeconds = 0.5f;

    // The badge on the map's achievements button (none in the preloader).
    engine::ObjectHandle achAvailable;
    // False: the badge re-reads "achievement_new" on its next frame and sets it again.
    bool init = false;

    // Clears `init` of the loaded scene's component; nothing where the scene has none.
    static void RefreshBadge();

    // Signs the local user in on behalf of `owner`. On success on the map the click sounds, the
    // achievements popup opens and the push runs; the result is logged. Only the preloader's own sign-in
    // (`loadsMap`) goes on to load "_map", so a late answer never leaves another scene.
    static void Authenticate(engine::Component& owner, bool loadsMap);

    // The map's achievements button: signed out it signs in (the popup opens only on success),
    // signed in it opens the popup.
    void OnAchivementsButtonClick();

    bool badgeBouncing() const { return bounce_.isActive(); }

  protected:
    void start() override;
    void update(float dtSeconds) override;

  private:
    void DrawBadge();

    engine::TweenHandle bounce_;
};

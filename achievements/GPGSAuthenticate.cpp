/*
 * Signs the player in to the game services and draws the reward badge on the map. In the
 * preloader, start launches the sign-in and its callback moves on to the map whether it worked or
 * not. On the map, the button either signs in or opens the popup, and update redraws the badge
 * whenever `init` is false. Other code asks for a redraw by clearing that flag, never by drawing
 * itself.
 */
#include "achievements/GPGSAuthenticate.hpp"

#include "achievements/AchievementProgress.hpp"
#include "achievements/AchievementsPopup.hpp"
#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace {

bool onMap(engine::Engine& running) {
    return running.activeSceneName() == "_map";
}

void playMapClick() {
    LevelManager& manager = LevelManager::Instance();
    if (MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->buttonClick);
    }
}

}  // namespace

void GPGSAuthenticate::start() {
    // The client is activated before the sign-in below uses it.
    GameServices::Client().activate();
    if (engine().activeSceneName() == "_preloader") {
        Authenticate(*this, true);
    }
}

void GPGSAuthenticate::Authenticate(engine::Component& owner, bool loadsMap) {
    // Captures only the flag and looks the engine up again when the answer arrives, so nothing
    // here depends on the component that asked still existing.
    GameServices::Authenticate(owner, [loadsMap](bool success) {
        engine::Engine& running = engine::Engine::current();
        if (success) {
            if (onMap(running)) {
                playMapClick();
                AchievementsPopup::Open(running.world());
                // What waited for the service goes now.
                LevelManager::Instance().SendGoogleAchievements();
            }
            engine::Log::info("Authenticated");
        } else {
            engine::Log::info("Authentication error");
        }
        // Stands outside the success test so a failed sign-in still leaves the preloader; the
        // scene test avoids loading the map over itself.
        if (loadsMap && !onMap(running)) {
            running.loadScene(nextScene);
        }
    });
}

void GPGSAuthenticate::OnAchivementsButtonClick() {
    if (!GameServices::IsAuthenticated()) {
        Authenticate(*this, false);
        return;
    }
    playMapClick();
    AchievementsPopup::Open(engine().world());
}

// The scene name is tested first, and the short circuit then keeps LevelManager::Instance() from
// being reached in the preloader.
void GPGSAuthenticate::update(float) {
    // The preloader never touches the run-wide manager.
    if (engine().activeSceneName() == "_preloader" || init || !LevelManager::Instance().LMLoaded) {
        return;
    }
    DrawBadge();
    init = true;
}

void GPGSAuthenticate::DrawBadge() {
    engine::GameObject* badge = achAvailable.get();
    if (badge == nullptr) {
        return;
    }
    // The running bounce is stopped and the badge put back at rest before anything else; otherwise
    // a redraw in mid-bounce would leave it displaced or moved by two tweens.
    bounce_.cancel();
    engine().tweens().cancelAll(*badge);
    badge->transform().setLocalPosition(badgeRest);
    if (EncryptedPlayerPrefs::GetInt(AchievementProgress::newRewardKey, 0) == 1) {
        badge->setActive(true);
        // Only y changes, so the badge swings between 64 and 56, half a second each way.
        const engine::Vec3 top{badgeRest.x, badgeBounceY, badgeRest.z};
        bounce_ = engine()
                      .tweens()
                      .moveLocal(*badge, top, badgeBounceSeconds)
                      .from(badgeRest)
                      .setLoops(-1, engine::LoopMode::PingPong);
    } else {
        badge->setActive(false);
        badge->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void GPGSAuthenticate::RefreshBadge() {
    // Tolerates a call with no engine running, so code that records progress need not check for
    // one.
    engine::Engine* running = engine::Engine::currentOrNull();
    if (running == nullptr) {
        return;
    }
    if (GPGSAuthenticate* badge =
            engine::findComponent<GPGSAuthenticate>(running->world(), engine::Inactive::Include)) {
        badge->init = false;
    }
}

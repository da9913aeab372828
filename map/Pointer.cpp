/*
 * Keeps a marker's volume and its looping bob up to date once the level manager has loaded. update
 * acts only when isAnimating disagrees with what the marker should be doing, so a running bob is
 * not started a second time.
 */
#include "map/Pointer.hpp"

#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void Pointer::awake() {
    LM = &LevelManager::Instance();
}

void Pointer::update(float) {
    LevelManager* manager = LM.get();
    if (manager == nullptr) {
        LM = &LevelManager::Instance();
        manager = LM.get();
    }
    if (manager == nullptr || !manager->LMLoaded) {
        return;
    }
    if (engine::AudioSourceComponent* source = audio.get(); source != nullptr && source->hasSource()) {
        source->source().setVolume(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    }
    if (isMyPointer) {
        if (manager->isMapBusy) {
            if (isAnimating) {
                stopBob();
            }
        } else if (!isAnimating) {
            startBob(kOwnBobY);
        }
    } else if (isSurvivalPointer && !isAnimating) {
        startBob(kSurvivalBobY);
    }
}

void Pointer::startBob(float toY) {
    // Only y changes; the bob swings between the current height and toY until its handle is
    // cancelled.
    engine::Vec3 position = transform().localPosition();
    position.y = toY;
    bob_ = engine()
               .tweens()
               .moveLocal(gameObject(), position, kBobSeconds)
               .setLoops(-1, engine::LoopMode::PingPong);
    isAnimating = true;
}

void Pointer::stopBob() {
    bob_.cancel();
    // Must drop together with the tween, or update would not start the bob again once the map is
    // free.
    isAnimating = false;
}

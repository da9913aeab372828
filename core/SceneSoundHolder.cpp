/*
 * Applies the stored effects volume once, from update rather than start, because the manager may
 * still be loading when the scene begins.
 */
#include "core/SceneSoundHolder.hpp"

#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/core/game_object.hpp"

void SceneSoundHolder::awake() {
    LM = &LevelManager::Instance();
}

void SceneSoundHolder::start() {
    audio = gameObject().getComponent<engine::AudioSourceComponent>();
}

void SceneSoundHolder::update(float) {
    if (initLevelData) {
        return;
    }
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded) {
        return;
    }
    if (engine::AudioSourceComponent* source = audio.get()) {
        source->source().setVolume(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    }
    // Set even when no source was found, so the volume is not tried again afterwards.
    initLevelData = true;
}

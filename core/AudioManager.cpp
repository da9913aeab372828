/*
 * Keeps one music source playing across scenes. Setup runs in steps: awake makes sure the source
 * exists, start loads the main theme into it, and update begins playback once LevelManager reports
 * it is loaded. After that, scene loads and PlayMusicTheme switch clips, while update ends a
 * battle theme that has run too long.
 */
#include "core/AudioManager.hpp"

#include "core/GameManager.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace {

engine::ComponentRef<AudioManager>& cached() {
    static engine::ComponentRef<AudioManager> instance;
    return instance;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    // The cached reference yields null once the component is gone, so the next call fetches or
    // adds one again instead of returning a dead object.
    if (AudioManager* live = cached().get()) {
        return *live;
    }
    AudioManager& made = GameManager::Instance().AddMainComponent<AudioManager>();
    cached() = &made;
    return made;
}

void AudioManager::awake() {
    LM = &LevelManager::Instance();
    if (gameObject().getComponent<engine::AudioSourceComponent>() == nullptr) {
        gameObject().addComponent<engine::AudioSourceComponent>();
    }
}

engine::AudioSource* AudioManager::source() const {
    engine::AudioSourceComponent* component = audio.get();
    return component != nullptr ? &component->source() : nullptr;
}

void AudioManager::start() {
    audio = gameObject().getComponent<engine::AudioSourceComponent>();
    mainTheme = mainThemeClip;
    if (engine::AudioSource* music = source()) {
        music->setLoop(true);
        music->setClip(mainTheme);
    }
}

void AudioManager::update(float dtSeconds) {
    engine::AudioSource* music = source();
    if (music == nullptr) {
        return;
    }
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    // Runs once, guarded by initAudio; the stored volume replaces the default of 1.0 before the
    // first sound.
    if (LM->LMLoaded && !initAudio) {
        initVolume = PlayerPrefs::GetFloat("musicVolume", 1.0f);
        music->setVolume(initVolume);
        music->play();
        initAudio = true;
    }
    if (engine().activeSceneName() != "_zombies") {
        return;
    }
    // Only looping is switched off, so the current pass still plays to its end. A theme started at
    // 30 s stops looping once the clock passes 1230 s.
    if (audioTimer > 0.0f && engine().clock().time() - audioTimer > loopLimitSeconds) {
        music->setLoop(false);
    }
    // At 0.5 per second a volume of 1.0 reaches zero in about 2 s. initVolume is untouched, so the
    // next theme starts at full level again.
    if (!music->loop() && music->length() - music->time() <= fadeWindowSeconds && music->volume() > 0.0f) {
        music->setVolume(music->volume() - fadePerSecond * dtSeconds);
    }
}

void AudioManager::onSceneLoaded(const std::string& sceneName) {
    if (sceneName != "_map") {
        return;
    }
    if (engine::AudioSource* music = source()) {
        music->setLoop(true);
        music->setClip(mainTheme);
        music->setVolume(initVolume);
        music->play();
    }
}

void AudioManager::PlayMusicTheme(const std::string& music) {
    const std::string clip = "Music/" + music;
    // A refused name returns before anything changes: the current music and audioTimer stay as
    // they were.
    if (const std::string refused = engine::ResourceFolder::checkName(clip); !refused.empty()) {
        engine::logWarning() << "music theme not played: " << refused;
        return;
    }
    if (engine::AudioSource* player = source()) {
        player->setClip(clip);
        player->setLoop(true);
        player->setVolume(initVolume);
        player->play();
    }
    audioTimer = engine().clock().time();
}

void AudioManager::PlaySingleShot(const std::string& clip) {
    if (engine::AudioSource* player = source(); player != nullptr && !clip.empty()) {
        player->playOneShot(clip);
    }
}

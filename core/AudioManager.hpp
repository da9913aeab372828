#pragma once
// The music player on the run-wide holder: one looping source that plays the map's main theme and
// each battle's own theme. In a battle the theme stops looping after 1200 s and fades out in its
// last 10 s. The music volume is the plain preference "musicVolume" (default 1.0).

#include <string>

#include "engine/components/audio_source_component.hpp"
#include "engine/core/component.hpp"

class LevelManager;

class AudioManager : public engine::Component {
  public:
    static constexpr const char* mainThemeClip = "Music/secret-joker";
    static constexpr float loopLimitSeconds = 1200.0f;
    static constexpr float fadeWindowSeconds = 10.0f;
    static constexpr float fadePerSecond = 0.5f;

    // The cached player; on first use found on, or added to, "_GameManager".
    static AudioManager& Instance();

    engine::ComponentRef<LevelManager> LM;
    // The music source (on the holder); other code may stop and restart it.
    engine::ComponentRef<engine::AudioSourceComponent> audio;
    std::string mainTheme;
    // Volume a theme starts at; the volume sliders set it together with the source's volume.
    float initVolume = 1.0f;
    bool initAudio = false;
    // Game-clock time of the last PlayMusicTheme.
    float audioTimer = 0.0f;

    // Starts "Music/" + music, looping, at initVolume, and notes the time. A name that is not a
    // plain resource name plays nothing (logged).
    void PlayMusicTheme(const std::string& music);
    // Plays the clip once on the music source.
    void PlaySingleShot(const std::string& clip);

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;
    void onSceneLoaded(const std::string& sceneName) override;

  private:
    engine::AudioSource* source() const;
};

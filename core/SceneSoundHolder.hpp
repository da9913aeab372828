#pragma once
// What the battle's and the map's sound holders share: the run-wide manager, the scene's effects
// source on the holder's own object, and the one-time application of the effects volume
// ("sfxVolume" of the plain store, default 1.0) once the manager has loaded.

#include "engine/components/audio_source_component.hpp"
#include "engine/core/component.hpp"

class LevelManager;

class SceneSoundHolder : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    // The scene's effects source, found on the holder's own object at start.
    engine::ComponentRef<engine::AudioSourceComponent> audio;
    // The effects volume has been applied (once per scene).
    bool initLevelData = false;

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;
};

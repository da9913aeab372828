#pragma once
// A sound source attached to a scene object. It owns an AudioSource of the engine's AudioSystem
// service (audio_pump.hpp), so the sound belongs to the object: when the component is
// disabled (or its object deactivated) its clip and one-shots stop, and when it is destroyed its
// source is given back. Time advances through the engine's audio pump, not through the component. Without an
// audio system the source is inert: every call does nothing and nothing plays.

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSourceComponent final : public Component {
  public:
    AudioSourceComponent() = default;

    // The source: clip, loop, volume, play, pause, resume, stop, one-shots, position, length,
    // isPlaying (audio_source.hpp). Taken from the audio system when the component awakes; when
    // there was none then, taken at the first use after one was registered.
    AudioSource& source();

    // Whether the component has a source of a living audio system.
    bool hasSource() const { return source_.isValid(); }

  protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void acquire();

    AudioSource source_;
};

}  // namespace engine

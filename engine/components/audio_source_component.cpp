/*
 * Ties an audio source to a component's life: it is taken at awake or at a later use, stopped on
 * disable and replaced by an empty one on destroy.
 */
#include "engine/components/audio_source_component.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

AudioSource& AudioSourceComponent::source() {
    // The destroyed check keeps a late call from taking a new source after onDestroy gave the old
    // one up.
    if (!source_.isValid() && !isDestroyed()) {
        acquire();
    }
    return source_;
}

void AudioSourceComponent::awake() {
    acquire();
    if (!source_.isValid()) {
        Log::once(LogLevel::Info, "audio source: no audio system",
                  "audio source on \"" + gameObject().name() +
                      "\": no audio system is registered; it stays silent until one is");
    }
}

void AudioSourceComponent::onDisable() {
    source_.stop();
}

void AudioSourceComponent::onDestroy() {
    source_ = AudioSource();
}

void AudioSourceComponent::acquire() {
    ensureAudioPump(engine());
    if (AudioSystem* audio = engine().service<AudioSystem>()) {
        source_ = audio->createSource();
    }
}

}  // namespace engine

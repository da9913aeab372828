/*
 * Registers the audio system as an engine service and adds the frame hook that advances it, with a
 * private marker service keeping repeated calls from adding a second hook.
 */
#include "engine/components/audio_pump.hpp"

namespace engine {

namespace {

// Its presence among the engine's services marks the pump as installed.
struct AudioPumpMark {
    FrameHookId hook;
};

}  // namespace

void installAudio(Engine& engine, std::shared_ptr<AudioSystem> audio) {
    engine.setService(std::move(audio));
    ensureAudioPump(engine);
}

void ensureAudioPump(Engine& engine) {
    if (engine.service<AudioPumpMark>() != nullptr) {
        return;
    }
    const FrameHookId hook = engine.hooks().add(FramePhase::InputSample, [](Engine& running, float) {
        // The service is looked up in each frame, so the same hook serves a system registered
        // later.
        if (AudioSystem* audio = running.service<AudioSystem>()) {
            audio->update(running.clock().unscaledDeltaTime());
        }
    });
    engine.setService(std::make_shared<AudioPumpMark>(AudioPumpMark{hook}));
}

}  // namespace engine

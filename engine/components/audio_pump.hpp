#pragma once
// How components reach the run's audio and looks: both are engine services (Engine::setService).
// The application, after making the engine and before the first scene:
//
//   auto manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
//   engine.setService(manifest);                    // actors and animators look themselves up here
//   auto audio = engine::AudioSystem::create(std::move(backend));   // or createNull()
//   audio->setClips(manifest->clips);
//   engine::installAudio(engine, audio);            // the service plus its pump
//
// The audio pump is one InputSample hook per engine that advances the engine's AudioSystem service
// by the frame's unscaled duration, first thing in the frame. So sound goes on while the game's time
// scale is 0 (a paused battle keeps its music), and a clip started in frame N has moved on by frame
// N+1's duration when the updates of frame N+1 read its position, which agrees with the game clock
// ("started at t, still playing while now - t < length").

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"

namespace engine {

// Makes `audio` the engine's audio service (null: no sound) and makes sure the pump runs.
void installAudio(Engine& engine, std::shared_ptr<AudioSystem> audio);

// Installs the pump unless the engine has it already; AudioSourceComponents call it too, so an
// audio service set with Engine::setService directly is pumped as well, and never twice.
void ensureAudioPump(Engine& engine);

}  // namespace engine

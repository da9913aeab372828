#pragma once
// What plays sound: the audio system starts and steers voices (one playing clip each) on a backend.
// Timing belongs to the audio system, which follows the game clock; a backend only makes the voices
// audible, or nothing at all (the null backend).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

// Identifies one playing clip on a backend; never reused within a run. 0 is no voice.
using VoiceId = std::uint64_t;

// Where audio diagnostics go. Empty: the engine's log, as warnings.
using AudioLog = std::function<void(const std::string& message)>;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // "null" or "sdl", for diagnostics.
    virtual std::string_view name() const = 0;

    // Starts the clip at an offset in seconds; a looping voice starts again at the clip's end, a
    // non-looping one ends there. gain is the voice's volume in [0, 1].
    virtual void startVoice(VoiceId voice, const ClipInfo& clip, double offsetSeconds, bool loop,
                            float gain) = 0;
    // The calls below ignore voices that have ended or never were.
    virtual void stopVoice(VoiceId voice) = 0;
    virtual void setVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void setVoiceLoop(VoiceId voice, bool loop) = 0;
    virtual void setVoiceGain(VoiceId voice, float gain) = 0;
    virtual void seekVoice(VoiceId voice, double offsetSeconds) = 0;

    // Scales everything the backend plays; in [0, 1].
    virtual void setMasterVolume(float volume) = 0;
};

}  // namespace engine

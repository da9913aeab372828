#pragma once
// A backend that plays nothing (headless runs and tests). It keeps what it was told about each
// voice, so tests can see what would be audible.

#include <map>
#include <string>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class NullAudioBackend final : public AudioBackend {
  public:
    // What the backend was last told about a voice that has not been stopped.
    struct Voice {
        std::string clip;
        double offsetSeconds = 0.0;  // the offset it was started or last sought at
        bool loop = false;
        bool paused = false;
        float gain = 1.0f;
    };

    std::string_view name() const override { return "null"; }
    void startVoice(VoiceId voice, const ClipInfo& clip, double offsetSeconds, bool loop,
                    float gain) override;
    void stopVoice(VoiceId voice) override { voices_.erase(voice); }
    void setVoicePaused(VoiceId voice, bool paused) override;
    void setVoiceLoop(VoiceId voice, bool loop) override;
    void setVoiceGain(VoiceId voice, float gain) override;
    void seekVoice(VoiceId voice, double offsetSeconds) override;
    void setMasterVolume(float volume) override { masterVolume_ = volume; }

    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    float masterVolume() const { return masterVolume_; }

  private:
    std::map<VoiceId, Voice> voices_;
    float masterVolume_ = 1.0f;
};

}  // namespace engine

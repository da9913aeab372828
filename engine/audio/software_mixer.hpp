#pragma once
// Adds the playing voices into one stereo stream. Not thread-aware: the SDL backend calls it from
// the audio thread under the device lock, and every change goes through the same lock.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_data.hpp"

namespace engine {

class SoftwareMixer {
  public:
    explicit SoftwareMixer(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }

    // Starts a voice at an offset in seconds (clamped to the sound). A voice with the same id is
    // replaced.
    void start(VoiceId voice, std::shared_ptr<const SoundData> sound, double offsetSeconds, bool loop,
               float gain);
    void stop(VoiceId voice);
    void setPaused(VoiceId voice, bool paused);
    void setLoop(VoiceId voice, bool loop);
    void setGain(VoiceId voice, float gain);
    void seek(VoiceId voice, double offsetSeconds);
    void setMasterVolume(float volume) { masterVolume_ = volume; }

    // Overwrites out (2 x frames floats) with the sum of the voices, clipped to [-1, 1], and
    // moves them on; a non-looping voice that reaches its end is dropped, a looping one wraps.
    void mix(float* out, int frames);

    std::size_t voiceCount() const { return voices_.size(); }
    bool hasVoice(VoiceId voice) const;

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const SoundData> sound;
        std::int64_t position = 0;
        bool loop = false;
        bool paused = false;
        float gain = 1.0f;
        bool finished = false;
    };

    Voice* find(VoiceId voice);
    std::int64_t framesAt(const SoundData& sound, double offsetSeconds) const;
    void mixVoice(Voice& voice, float* out, int frames) const;

    int sampleRate_;
    float masterVolume_ = 1.0f;
    std::vector<Voice> voices_;
};

}  // namespace engine

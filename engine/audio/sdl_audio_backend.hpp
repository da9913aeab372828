#pragma once
// Plays the voices through an SDL audio device: the device's callback pulls from a software mixer.

#include <SDL_audio.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/clip_sound_library.hpp"
#include "engine/audio/software_mixer.hpp"

namespace engine {

struct SdlAudioOptions {
    // WAV files are looked up under <dataDirectory>/audio/.
    std::filesystem::path dataDirectory = "data";
    int sampleRate = 44100;
    // Empty: the system's default output.
    std::string deviceName;
    AudioLog log;
};

class SdlAudioBackend final : public AudioBackend {
    struct Token {};

  public:
    // Opens and starts the device; null (with SDL's reason in `error`) when none opens.
    static std::unique_ptr<SdlAudioBackend> open(const SdlAudioOptions& options, std::string& error);

    SdlAudioBackend(Token, const SdlAudioOptions& options);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view name() const override { return "sdl"; }
    void startVoice(VoiceId voice, const ClipInfo& clip, double offsetSeconds, bool loop,
                    float gain) override;
    void stopVoice(VoiceId voice) override;
    void setVoicePaused(VoiceId voice, bool paused) override;
    void setVoiceLoop(VoiceId voice, bool loop) override;
    void setVoiceGain(VoiceId voice, float gain) override;
    void seekVoice(VoiceId voice, double offsetSeconds) override;
    void setMasterVolume(float volume) override;

    // Voices the mixer still plays (a non-looping one drops out when the device has played it).
    std::size_t voiceCount();

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    // Holds the device lock, so the callback never sees a half-made change.
    class Lock {
      public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SDL_AudioDeviceID device_;
    };

    SDL_AudioDeviceID device_ = 0;
    SoftwareMixer mixer_;
    ClipSoundLibrary library_;
};

// The backend a run uses: the null one when headless or when no audio device opens (that is
// logged), the SDL one otherwise.
std::unique_ptr<AudioBackend> openAudioBackend(bool headless, const SdlAudioOptions& options);

}  // namespace engine

#include "engine/audio/sdl_audio_backend.hpp"

#include <SDL.h>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/log/log.hpp"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const SdlAudioOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>(Token{}, options);
    SDL_AudioSpec wanted{};
    wanted.freq = options.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::fill;
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the device wants, the mixer keeps its format.
    const char* device = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
    backend->device_ = SDL_OpenAudioDevice(device, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        error = SDL_GetError();
        return nullptr;  // the destructor gives the subsystem back
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(Token, const SdlAudioOptions& options)
    : mixer_(options.sampleRate), library_(options.dataDirectory, options.sampleRate, options.log) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioBackend::fill(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::startVoice(VoiceId voice, const ClipInfo& clip, double offsetSeconds, bool loop,
                                 float gain) {
    std::shared_ptr<const SoundData> sound = library_.soundFor(clip);  // may read a file: outside the lock
    Lock lock(device_);
    mixer_.start(voice, std::move(sound), offsetSeconds, loop, gain);
}

void SdlAudioBackend::stopVoice(VoiceId voice) {
    Lock lock(device_);
    mixer_.stop(voice);
}

void SdlAudioBackend::setVoicePaused(VoiceId voice, bool paused) {
    Lock lock(device_);
    mixer_.setPaused(voice, paused);
}

void SdlAudioBackend::setVoiceLoop(VoiceId voice, bool loop) {
    Lock lock(device_);
    mixer_.setLoop(voice, loop);
}

void SdlAudioBackend::setVoiceGain(VoiceId voice, float gain) {
    Lock lock(device_);
    mixer_.setGain(voice, gain);
}

void SdlAudioBackend::seekVoice(VoiceId voice, double offsetSeconds) {
    Lock lock(device_);
    mixer_.seek(voice, offsetSeconds);
}

void SdlAudioBackend::setMasterVolume(float volume) {
    Lock lock(device_);
    mixer_.setMasterVolume(volume);
}

std::size_t SdlAudioBackend::voiceCount() {
    Lock lock(device_);
    return mixer_.voiceCount();
}

std::unique_ptr<AudioBackend> openAudioBackend(bool headless, const SdlAudioOptions& options) {
    if (headless)
        return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto backend = SdlAudioBackend::open(options, error))
        return backend;
    std::string message = "Audio: no audio device opened (" + error + "); running without sound";
    if (options.log) {
        options.log(message);
    } else {
        Log::warning(message);
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine

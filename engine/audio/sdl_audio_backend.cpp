/*
 * Feeds an SDL audio device from a software mixer. SDL's audio thread pulls frames through fill,
 * while the game's calls change the same mixer under the device lock, so the two sides take turns.
 * Opening goes in a fixed order (subsystem, object, device, unpause) and the destructor undoes it.
 * When no device opens, openAudioBackend hands back a silent backend, so its caller gets a usable
 * object either way.
 */
#include "engine/audio/sdl_audio_backend.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// The sound library under SDL prints its own lines ("ALSA lib ... cannot find card") on a machine
// without a sound card; the game already says in one line that it runs silent. Standard error goes
// to /dev/null while SDL opens and closes the device.
class QuietStandardError {
  public:
    // Duplicates the current standard error so that the destructor can put it back. The redirect
    // covers the whole process, so other threads' error output is silenced too while this object
    // lives.
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so the redirect is then skipped.
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0)
            return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const SdlAudioOptions& options, std::string& error) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Built only once the subsystem is up, because the destructor always quits it; the early
    // return above keeps init and quit paired.
    auto backend = std::make_unique<SdlAudioBackend>(Token{}, options);
    SDL_AudioSpec wanted{};
    wanted.freq = options.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::fill;
    // The callback keeps this raw pointer. The object lives on the heap, so its address holds when
    // the unique_ptr is returned to the caller.
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the device wants, the mixer keeps its format.
    const char* device = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
    backend->device_ = SDL_OpenAudioDevice(device, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        error = SDL_GetError();
        return nullptr;  // the destructor gives the subsystem back
    }
    // SDL opens a device paused; the callback starts running here, once device_ is set.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(Token, const SdlAudioOptions& options)
    : mixer_(options.sampleRate), library_(options.dataDirectory, options.sampleRate, options.log) {}

// Closing the device ends the callback, and must happen in this body, before the members it uses
// are destroyed.
SdlAudioBackend::~SdlAudioBackend() {
    const QuietStandardError quiet;
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioBackend::fill(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A stereo frame is two floats, 8 bytes, so a request for 8192 bytes asks for 1024 frames.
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

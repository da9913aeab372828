/*
 * Turns clips into sounds that voices can share. soundFor maps the clip name to a path, decodes
 * the file to stereo float samples at the library's rate, and builds a placeholder tone when that
 * yields nothing. The result is cached by name, so the file system is consulted once per name.
 */
#include "engine/audio/clip_sound_library.hpp"

#include <SDL.h>

#include <cmath>
#include <system_error>

#include "engine/audio/placeholder_tone.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/file_reader.hpp"

namespace engine {

std::optional<std::filesystem::path> clipFilePath(const std::filesystem::path& dataDirectory,
                                                  std::string_view clipName) {
    if (clipName.empty() || clipName.front() == '/')
        return std::nullopt;
    for (char c : clipName) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would count
        // as control characters.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash show up as an empty last part: for "ui/" start reaches 3, the
    // size, and part is empty. Without a trailing slash start ends at size + 1 and the loop stops.
    while (start <= clipName.size()) {
        std::size_t end = clipName.find('/', start);
        if (end == std::string_view::npos)
            end = clipName.size();
        std::string_view part = clipName.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        start = end + 1;
    }
    return dataDirectory / "audio" / (std::string(clipName) + ".wav");
}

std::optional<std::vector<float>> loadWavFile(const std::filesystem::path& file, int sampleRate,
                                              std::int64_t frames, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (auto checked = FileReader::check(file, FileKind::Sound); !checked) {
        error = checked.error().message;
        return std::nullopt;
    }
    if (SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, sampleRate);
    if (stream == nullptr) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // The flush makes the stream hand over samples it holds back for resampling. The stream keeps
    // its own copy of the input, so the WAV buffer can be freed right after.
    bool converted = SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(buffer);
    std::vector<float> samples;
    if (converted) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        int got =
            SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        converted = got >= 0;
        if (converted)
            samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    if (!converted)
        error = SDL_GetError();
    SDL_FreeAudioStream(stream);
    if (!converted)
        return std::nullopt;
    // Two floats per frame: 24000 frames, half a second at 48000 Hz, give 48000 floats. A negative
    // frame count is treated as 0.
    samples.resize(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0)) * 2, 0.0f);
    return samples;
}

ClipSoundLibrary::ClipSoundLibrary(std::filesystem::path dataDirectory, int sampleRate, AudioLog log)
    : dataDirectory_(std::move(dataDirectory)), sampleRate_(sampleRate), log_(std::move(log)) {}

std::shared_ptr<const SoundData> ClipSoundLibrary::soundFor(const ClipInfo& clip) {
    // The name alone is the key, so a later clip with the same name but another length or kind
    // gets the sound made first.
    if (auto found = sounds_.find(clip.name); found != sounds_.end())
        return found->second;

    std::shared_ptr<const SoundData> sound;
    std::optional<std::filesystem::path> file = clipFilePath(dataDirectory_, clip.name);
    std::error_code ignored;
    // A missing file or rejected name leads to the placeholder without a message; only a failed
    // load is logged. The error_code overload reports file system errors without throwing.
    if (file && std::filesystem::is_regular_file(*file, ignored)) {
        const double length = std::isfinite(clip.lengthSeconds) ? std::max(0.0f, clip.lengthSeconds) : 0.0;
        std::string error;
        if (auto samples = loadWavFile(*file, sampleRate_, std::llround(length * sampleRate_), error)) {
            sound = std::make_shared<PcmSound>(std::move(*samples));
        } else {
            std::string message =
                "Audio: cannot play " + file->string() + " (" + error + "); using a placeholder";
            if (log_) {
                log_(message);
            } else {
                Log::warning(message);
            }
        }
    }
    if (!sound)
        sound = std::make_shared<PlaceholderTone>(clip, sampleRate_);
    // Placeholders are cached too, so a file that fails to load is tried and logged once.
    sounds_.emplace(clip.name, sound);
    return sound;
}

}  // namespace engine

#pragma once
// Finds what a clip sounds like: the WAV file data/audio/<clip name>.wav when there is one, else
// a generated placeholder tone. Either way the sound lasts exactly the manifest's length (a file
// is cut or padded with silence), so the game's timing and what is heard agree.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_manifest.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_data.hpp"

namespace engine {

// <dataDirectory>/audio/<clipName>.wav, or nothing when the name could leave that folder or is not
// a plain relative name: empty, absolute, with "..", "." or empty parts, backslashes, colons or
// control characters.
std::optional<std::filesystem::path> clipFilePath(const std::filesystem::path& dataDirectory,
                                                  std::string_view clipName);

// Decodes a WAV file (any format SDL reads) to interleaved stereo float at the rate, cut or padded
// to exactly `frames` frames. Empty, with the reason in `error`, when it cannot.
std::optional<std::vector<float>> loadWavFile(const std::filesystem::path& file, int sampleRate,
                                              std::int64_t frames, std::string& error);

class ClipSoundLibrary {
  public:
    ClipSoundLibrary(std::filesystem::path dataDirectory, int sampleRate, AudioLog log);

    // The clip's sound, made once and kept (voices share it). A file that exists but cannot be
    // decoded is logged and replaced by the placeholder.
    std::shared_ptr<const SoundData> soundFor(const ClipInfo& clip);

  private:
    std::filesystem::path dataDirectory_;
    int sampleRate_;
    AudioLog log_;
    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> sounds_;
};

}  // namespace engine

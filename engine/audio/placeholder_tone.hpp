#pragma once
// The sound of a clip that has no file: a quiet tone of exactly the manifest's length, made from
// the clip's name so that every clip sounds different and the same clip always sounds the same.
// Effects are short blips (one to three, gliding or stepping in pitch); music is a soft looping
// pattern of four chords with an arpeggio, silent at both ends so that it loops without a click.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset_manifest.hpp"
#include "engine/audio/sound_data.hpp"

namespace engine {

// FNV-1a of the name: the seed of a placeholder's pitch, rhythm and shape.
std::uint32_t clipNameHash(std::string_view name);

class PlaceholderTone final : public SoundData {
  public:
    // Samples are computed when asked for, so long music costs no memory.
    PlaceholderTone(const ClipInfo& clip, int sampleRate);

    // round(length x sampleRate); 0 for a clip without a length.
    std::int64_t frameCount() const override { return frames_; }
    void addTo(float* out, std::int64_t first, int count, float gain) const override;

    // One mono sample; always within [-kPeak, kPeak].
    float sampleAt(std::int64_t frame) const;
    // Every frame, mono.
    std::vector<float> render() const;

    static constexpr float kPeak = 0.25f;

  private:
    struct Chord {
        double rootHz;
        bool minor;
    };

    float effectSample(double t) const;
    float musicSample(double t) const;

    ClipKind kind_;
    int sampleRate_;
    std::int64_t frames_;
    double length_;
    // Effects.
    double baseHz_ = 440.0;
    double glide_ = 1.0;      // pitch ratio from a blip's start to its end
    double stepRatio_ = 1.0;  // pitch ratio from one blip to the next
    int blips_ = 1;
    double blipSeconds_ = 0.1;
    double decaySeconds_ = 0.05;
    // Music.
    std::array<Chord, 4> progression_{};
    std::array<int, 4> arpeggio_{};
    double chordSeconds_ = 2.0;
    std::int64_t chordCount_ = 1;
};

}  // namespace engine

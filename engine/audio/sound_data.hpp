#pragma once
// The samples a voice plays: interleaved stereo 32-bit float frames at the mixer's rate.

#include <cstdint>
#include <vector>

namespace engine {

class SoundData {
  public:
    virtual ~SoundData() = default;

    virtual std::int64_t frameCount() const = 0;
    // Adds frames [first, first + count) scaled by gain into out (2 x count floats). The range
    // lies within [0, frameCount()).
    virtual void addTo(float* out, std::int64_t first, int count, float gain) const = 0;
};

// Samples held in memory (a decoded file).
class PcmSound final : public SoundData {
  public:
    // interleavedStereo holds 2 floats per frame.
    explicit PcmSound(std::vector<float> interleavedStereo) : samples_(std::move(interleavedStereo)) {}

    std::int64_t frameCount() const override { return static_cast<std::int64_t>(samples_.size() / 2); }
    void addTo(float* out, std::int64_t first, int count, float gain) const override {
        const float* in = samples_.data() + first * 2;
        for (int i = 0; i < count * 2; ++i) out[i] += in[i] * gain;
    }

  private:
    std::vector<float> samples_;
};

}  // namespace engine

#include "engine/audio/placeholder_tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Spreads one hash into independent-looking values, one per use.
std::uint32_t mix(std::uint32_t hash, std::uint32_t salt) {
    // Unsigned products wrap, so the result is well defined and the same on every platform.
    std::uint32_t x = hash ^ (salt * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Frequency ratio for a number of semitones: 12 gives 2, an octave.
double semitones(double count) {
    return std::pow(2.0, count / 12.0);
}

// 0 at both ends of [0, span], 1 in between, with straight ramps of the given width.
double edges(double t, double span, double ramp) {
    // A short span shrinks the ramp so the two slopes meet in the middle: span 0.006 with ramp
    // 0.004 uses 0.003. An empty span leaves no ramp and returns 1, avoiding a division by zero.
    ramp = std::min(ramp, span / 2.0);
    if (ramp <= 0.0)
        return 1.0;
    return std::clamp(std::min(t, span - t) / ramp, 0.0, 1.0);
}

// Four chord roots in semitones above the key's root, each with a flag for a minor chord.
struct Progression {
    int roots[4];
    bool minor[4];
};
constexpr Progression kProgressions[] = {
    {{0, 7, 9, 5}, {false, false, true, false}},
    {{0, 8, 3, 10}, {true, false, false, false}},
    {{0, 5, 0, 7}, {false, false, false, false}},
    {{9, 5, 0, 7}, {true, false, false, false}},
};

}  // namespace

std::uint32_t clipNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps the hash independent of whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

PlaceholderTone::PlaceholderTone(const ClipInfo& clip, int sampleRate)
    : kind_(clip.kind), sampleRate_(std::max(1, sampleRate)) {
    length_ = std::isfinite(clip.lengthSeconds) && clip.lengthSeconds > 0.0f ? clip.lengthSeconds : 0.0;
    // A positive length yields at least one frame, however short. With 0 frames sampleAt returns
    // silence before it reaches the divisions by blip or chord length.
    frames_ = length_ > 0.0 ? std::max<std::int64_t>(1, std::llround(length_ * sampleRate_)) : 0;
    const std::uint32_t hash = clipNameHash(clip.name);
    // A fine detune from the whole hash keeps two clips apart even when the coarse choices agree.
    const double detune = 1.0 + (mix(hash, 9) % 1000) / 20000.0;

    if (kind_ == ClipKind::Sfx) {
        baseHz_ = 330.0 * semitones(mix(hash, 1) % 24) * detune;
        static constexpr double kGlides[] = {0.7, 1.0, 1.0, 1.4};
        static constexpr double kSteps[] = {1.25, 1.5, 0.8, 1.0};
        glide_ = kGlides[mix(hash, 2) % 4];
        stepRatio_ = kSteps[mix(hash, 3) % 4];
        int wanted = 1 + static_cast<int>(mix(hash, 4) % 3);
        // Allows one blip per 0.06 seconds, up to the wanted number: a 0.1 second clip gets 1 even
        // when 3 are wanted, a 0.2 second clip can have 3.
        blips_ = std::clamp(static_cast<int>(length_ / 0.06), 1, wanted);
        blipSeconds_ = length_ / blips_;
        decaySeconds_ = std::min(blipSeconds_, 0.4) / (3.0 + mix(hash, 5) % 4);
    } else {
        const Progression& shape = kProgressions[mix(hash, 6) % 4];
        const double rootHz = 130.81 * semitones(mix(hash, 7) % 12) * detune;
        for (int i = 0; i < 4; ++i)
            progression_[i] = Chord{rootHz * semitones(shape.roots[i]), shape.minor[i]};
        const std::uint32_t order = mix(hash, 8);
        // Takes two bits of the hash per note and reduces them to 0, 1 or 2, an index into the
        // chord's three tones.
        for (int i = 0; i < 4; ++i) arpeggio_[i] = static_cast<int>((order >> (2 * i)) % 3);
        const double wantedChord = 1.6 + (mix(hash, 10) % 5) * 0.3;
        // Rounds to whole chords and then stretches them to fill the clip: length 10 with a wanted
        // 2.2 seconds gives 5 chords of 2 seconds.
        chordCount_ = std::max<std::int64_t>(1, std::llround(length_ / wantedChord));
        chordSeconds_ = length_ > 0.0 ? length_ / static_cast<double>(chordCount_) : 1.0;
    }
}

float PlaceholderTone::sampleAt(std::int64_t frame) const {
    if (frame < 0 || frame >= frames_)
        return 0.0f;
    const double t = static_cast<double>(frame) / sampleRate_;
    float value = kind_ == ClipKind::Sfx ? effectSample(t) : musicSample(t);
    return std::clamp(value, -kPeak, kPeak);
}

float PlaceholderTone::effectSample(double t) const {
    // The min guards the last blip against rounding in the division.
    const int blip = std::min(blips_ - 1, static_cast<int>(t / blipSeconds_));
    const double local = t - blip * blipSeconds_;
    // Each blip steps by the ratio: from 400 Hz with ratio 1.5 the blips start at 400, 600 and 900
    // Hz.
    const double startHz = baseHz_ * std::pow(stepRatio_, blip);
    double phase;
    // A glide of exactly 1 has a logarithm of 0, so the general formula would divide by zero.
    if (glide_ == 1.0) {
        phase = kTwoPi * startHz * local;
    } else {
        // The integral of an exponential glide from startHz to startHz x glide over the blip.
        const double rate = std::log(glide_) / blipSeconds_;
        phase = kTwoPi * startHz * (std::exp(rate * local) - 1.0) / rate;
    }
    const double envelope = edges(local, blipSeconds_, 0.004) * std::exp(-local / decaySeconds_);
    // The two sines sum to at most 1.3 in size, so the division keeps the wave within -1 and 1.
    const double wave = (std::sin(phase) + 0.3 * std::sin(2.0 * phase)) / 1.3;
    return static_cast<float>(0.2 * envelope * wave);
}

float PlaceholderTone::musicSample(double t) const {
    const std::int64_t index = std::min(chordCount_ - 1, static_cast<std::int64_t>(t / chordSeconds_));
    const double local = t - static_cast<double>(index) * chordSeconds_;
    const Chord& chord = progression_[static_cast<std::size_t>(index % 4)];
    // Root, third and fifth: the third lies 3 semitones up in a minor chord, 4 in a major one.
    const double tones[3] = {chord.rootHz, chord.rootHz * semitones(chord.minor ? 3 : 4),
                             chord.rootHz * semitones(7)};

    // A pad that swells and fades within each chord, so every chord edge (and the loop) is silent.
    const double swell = std::sin(std::numbers::pi * local / chordSeconds_);
    double pad = 0.0;
    // The phase runs on clip time, not chord time; the jump in pitch between chords is hidden
    // because swell is 0 there.
    for (double hz : tones) pad += std::sin(kTwoPi * hz * t);
    double value = 0.045 * swell * pad;

    // Four plucked notes per chord, an octave up.
    const double step = chordSeconds_ / 4.0;
    const int note = std::min(3, static_cast<int>(local / step));
    const double noteLocal = local - note * step;
    const double pluck = edges(noteLocal, step, 0.005) * std::exp(-noteLocal / (step / 3.0));
    value += 0.06 * pluck * std::sin(kTwoPi * 2.0 * tones[arpeggio_[static_cast<std::size_t>(note)]] * t);
    return static_cast<float>(value);
}

// Mixes into out rather than overwriting it, so several sounds can share a buffer. The same value
// goes to left and right, and out must hold 2 x count floats; frames outside the sound add 0.
void PlaceholderTone::addTo(float* out, std::int64_t first, int count, float gain) const {
    for (int i = 0; i < count; ++i) {
        const float value = sampleAt(first + i) * gain;
        out[2 * i] += value;
        out[2 * i + 1] += value;
    }
}

// One float per frame, mono and without gain, unlike the stereo pairs addTo writes.
std::vector<float> PlaceholderTone::render() const {
    std::vector<float> samples(static_cast<std::size_t>(frames_));
    for (std::int64_t frame = 0; frame < frames_; ++frame)
        samples[static_cast<std::size_t>(frame)] = sampleAt(frame);
    return samples;
}

}  // namespace engine

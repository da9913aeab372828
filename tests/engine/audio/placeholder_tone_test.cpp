#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/placeholder_tone.hpp"

namespace engine {
namespace {

TEST(PlaceholderTone, LastsExactlyTheManifestLength) {
    struct Case {
        ClipKind kind;
        float length;
        int rate;
        std::int64_t frames;
    };
    // Frames are length times rate: 0.2 s at 22050 gives 4410. A tiny positive length still gets
    // one frame, although 0.00001 s at 44100 comes to just 0.441. Zero, negative and NaN lengths
    // get none.
    const Case cases[] = {
        {ClipKind::Music, 96.0f, 44100, 4233600},
        {ClipKind::Sfx, 0.2f, 22050, 4410},
        {ClipKind::Sfx, 0.5f, 44100, 22050},
        {ClipKind::Sfx, 0.00001f, 44100, 1},
        {ClipKind::Sfx, 0.0f, 44100, 0},
        {ClipKind::Music, -2.0f, 44100, 0},
        {ClipKind::Sfx, std::numeric_limits<float>::quiet_NaN(), 44100, 0},
    };
    for (const Case& c : cases) {
        PlaceholderTone tone(ClipInfo{"clip", c.kind, c.length}, c.rate);
        EXPECT_EQ(tone.frameCount(), c.frames) << c.length << " s at " << c.rate;
    }
    PlaceholderTone tone(ClipInfo{"clip", ClipKind::Sfx, 0.2f}, 22050);
    // frameCount() is one past the last valid index. Reading there or at -1 gives silence rather
    // than an access out of bounds.
    EXPECT_EQ(tone.sampleAt(tone.frameCount()), 0.0f) << "silent past the end";
    EXPECT_EQ(tone.sampleAt(-1), 0.0f);
}

// Expects b to be at least as long as a, and a not to be empty, since it divides by a's size.
double meanAbsoluteDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

double rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(PlaceholderTone, EveryClipSoundsDifferentQuietAndClickFree) {
    // Same kind and length, so only the name can tell them apart.
    const std::vector<std::string> effects = {"buttonClick",   "popupClose",    "counter",
                                              "countdownTick", "missileLaunch", "missileExplode",
                                              "chainBreak",    "slimeStart"};
    const std::vector<std::string> music = {"Music/secret-joker", "Music/Battle1", "Music/Battle2",
                                            "Music/Forest"};
    // A low rate keeps the arrays small: 3200 samples for an effect and 96000 for a piece of
    // music.
    const int rate = 8000;
    for (const auto& [names, kind, length] :
         {std::tuple{effects, ClipKind::Sfx, 0.4f}, std::tuple{music, ClipKind::Music, 12.0f}}) {
        std::vector<std::vector<float>> sounds;
        for (const std::string& name : names) {
            PlaceholderTone tone(ClipInfo{name, kind, length}, rate);
            std::vector<float> samples = tone.render();
            ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::llround(length * rate)));
            // A second tone built from the same data must match sample for sample, so nothing
            // random or left over from an earlier render may enter the sound.
            EXPECT_EQ(samples, PlaceholderTone(ClipInfo{name, kind, length}, rate).render())
                << name << " is stable";
            float peak = 0.0f;
            for (float s : samples) peak = std::max(peak, std::fabs(s));
            EXPECT_LE(peak, PlaceholderTone::kPeak) << name << " is quiet";
            // The lower bound on loudness matters as much as the peak: silence would pass the
            // checks on peak and ends.
            EXPECT_GT(rms(samples), 0.005) << name << " is audible";
            // Silent at both ends: no click when it starts, ends or loops.
            EXPECT_LT(std::fabs(samples.front()), 0.01f) << name;
            EXPECT_LT(std::fabs(samples.back()), 0.01f) << name;
            sounds.push_back(std::move(samples));
        }
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a sound with itself, which would
            // differ by 0.
            for (std::size_t j = i + 1; j < sounds.size(); ++j) {
                EXPECT_GT(meanAbsoluteDifference(sounds[i], sounds[j]), 0.01)
                    << names[i] << " vs " << names[j];
            }
        }
    }
}

TEST(PlaceholderTone, EffectsAreShortBlipsAndMusicKeepsGoing) {
    // A long effect fades out early; music still sounds in its last seconds.
    const int rate = 8000;
    std::vector<float> effect = PlaceholderTone(ClipInfo{"missionWon", ClipKind::Sfx, 3.0f}, rate).render();
    // Skips the first 2 s, leaving the last second of the 3 s effect to be measured.
    std::vector<float> tail(effect.begin() + 2 * rate, effect.end());
    EXPECT_LT(rms(tail), 0.001) << "the blip is over well before 3 s";
    std::vector<float> song =
        PlaceholderTone(ClipInfo{"Music/Battle1", ClipKind::Music, 30.0f}, rate).render();
    // The last 4 s of 30 s, long enough that the required silence at the very end hardly lowers
    // the average.
    std::vector<float> lastBars(song.end() - 4 * rate, song.end());
    EXPECT_GT(rms(lastBars), 0.01);
}

TEST(PlaceholderTone, NameHashIsFnv1a) {
    // Fixed values pin the exact 32-bit algorithm: another constant, or multiplying before the
    // xor, would give a different result for "a".
    EXPECT_EQ(clipNameHash(""), 2166136261u);
    EXPECT_EQ(clipNameHash("a"), 0xE40C292Cu);
    EXPECT_NE(clipNameHash("Music/Battle1"), clipNameHash("Music/Battle2"));
}

}  // namespace
}  // namespace engine

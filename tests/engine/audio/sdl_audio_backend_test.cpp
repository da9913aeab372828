/*
 * Checks the way from a clip name to mixed samples. The mixer tests play tiny in-memory sounds at
 * 4 frames per second, so expected output can be written down frame by frame. The file tests first
 * pin which clip names become paths, then write real WAV files into a per-test folder and tell a
 * decoded file from a placeholder by the dynamic type of the returned sound. The SDL test uses the
 * dummy driver and skips its device half when nothing can be opened.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_hints.h>

#include "engine/audio/clip_sound_library.hpp"
#include "engine/audio/placeholder_tone.hpp"
#include "engine/audio/sdl_audio_backend.hpp"
#include "engine/audio/software_mixer.hpp"

namespace engine {
namespace {

// Each frame has its own value, so an output sample tells which frame was played. Right is the
// negated left, which is what `mixLeft` checks.
std::shared_ptr<const SoundData> rampSound() {
    // Four stereo frames: left 0.1, 0.2, 0.3, 0.4; right the negatives.
    return std::make_shared<PcmSound>(std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f});
}

// Mixes the next `frames` frames and returns the left channel. Each call moves the playing voices
// on, so the order of calls matters. The buffer starts at 99 to show that the mixer overwrites it,
// silence included. It suits only sounds whose right channel is the negated left.
std::vector<float> mixLeft(SoftwareMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i + 1], -out[2 * i]) << "channels stay apart";
        left.push_back(out[2 * i]);
    }
    return left;
}

// First runs voice 1 through independent cases, then takes voice 7 through one continuous sequence
// in which each step depends on the position the previous one left.
TEST(SoftwareMixer, PlaysLoopsPausesAndSeeksVoices) {
    const int rate = 4;  // one frame is 0.25 s
    SoftwareMixer mixer(rate);
    struct Case {
        const char* what;
        double offset;
        bool loop;
        float gain;
        std::vector<float> left;  // six frames
        bool remains;
    };
    // An offset of 0.5 s is frame 2, so output starts at 0.3. Looping from 0.25 s starts at frame
    // 1 and wraps after 0.4 to 0.1. An offset of 9 s lies far beyond the four frames and gives
    // silence.
    const Case cases[] = {
        {"once", 0.0, false, 1.0f, {0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}, false},
        {"from an offset", 0.5, false, 1.0f, {0.3f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f}, false},
        {"looping", 0.25, true, 1.0f, {0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f}, true},
        {"with gain", 0.0, false, 0.5f, {0.05f, 0.1f, 0.15f, 0.2f, 0.0f, 0.0f}, false},
        {"offset past the end", 9.0, false, 1.0f, {0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        mixer.start(1, rampSound(), c.offset, c.loop, c.gain);
        std::vector<float> left = mixLeft(mixer, 6);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(left[i], c.left[i], 1e-6f) << c.what << " frame " << i;
        // Six frames outrun the four-frame sound, so a voice that does not loop must be gone after
        // this single mix.
        EXPECT_EQ(mixer.hasVoice(1), c.remains) << c.what;
        // The looping case leaves its voice running; stopping it gives the next case an empty
        // mixer.
        mixer.stop(1);
    }

    // This voice loops so that it survives until the loop is switched off at the end.
    mixer.start(7, rampSound(), 0.0, true, 1.0f);
    mixLeft(mixer, 1);
    mixer.setPaused(7, true);
    EXPECT_EQ(mixLeft(mixer, 3), (std::vector<float>{0, 0, 0})) << "paused: silent";
    mixer.setPaused(7, false);
    // Frame 0 was used up before the pause, so resuming must give frame 1, which is 0.2. Had the
    // pause let time run, three more frames would have wrapped round to 0.1.
    EXPECT_NEAR(mixLeft(mixer, 1)[0], 0.2f, 1e-6f) << "and it did not move";
    mixer.seek(7, 0.0);
    mixer.setMasterVolume(0.5f);
    // Back at frame 0, 0.1 times the master volume 0.5 gives 0.05.
    EXPECT_NEAR(mixLeft(mixer, 1)[0], 0.05f, 1e-6f);
    mixer.setLoop(7, false);
    // The voice stands at frame 1, so three frames are left; asking for four runs past the end.
    mixLeft(mixer, 4);
    EXPECT_FALSE(mixer.hasVoice(7)) << "loop turned off: it ends at the clip's end";
}

// Two loud voices last two frames and the quiet ramp four, so one mix covers both the clipped and
// the unclipped range.
TEST(SoftwareMixer, SumsVoicesAndClipsTheResult) {
    SoftwareMixer mixer(4);
    auto loud = std::make_shared<PcmSound>(std::vector<float>{0.8f, -0.8f, 0.8f, -0.8f});
    mixer.start(1, loud, 0.0, false, 1.0f);
    mixer.start(2, loud, 0.0, false, 1.0f);
    mixer.start(3, rampSound(), 0.0, false, 0.1f);
    EXPECT_EQ(mixer.voiceCount(), 3u);
    std::vector<float> left = mixLeft(mixer, 4);
    // The sum is 0.8 + 0.8 + 0.1 * 0.1 = 1.61, which must be limited to 1.0.
    EXPECT_FLOAT_EQ(left[0], 1.0f);
    // Only the ramp is left in frame 2: 0.3 * 0.1 = 0.03.
    EXPECT_NEAR(left[2], 0.03f, 1e-6f);
    // The ramp has exactly four frames, so a voice is dropped in the mix that plays its last
    // frame, not in the one after.
    EXPECT_EQ(mixer.voiceCount(), 0u);
    mixer.start(4, loud, 0.0, false, 1.0f);
    mixer.start(4, rampSound(), 0.0, false, 1.0f);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "the same id replaces the voice";
}

TEST(ClipFiles, OnlyPlainRelativeNamesReachTheAudioFolder) {
    struct Case {
        const char* name;
        const char* path;  // null: refused
    };
    // Subfolders are allowed, but an empty, "." or ".." segment, a backslash, a colon, a leading
    // slash or a line break refuses the whole name. "..hidden" passes because its dots are only
    // part of a segment.
    const Case cases[] = {
        {"buttonClick", "data/audio/buttonClick.wav"},
        {"Music/secret-joker", "data/audio/Music/secret-joker.wav"},
        {"..", nullptr},
        {"../secret", nullptr},
        {"Music/../../etc/passwd", nullptr},
        {"Music/..", nullptr},
        {"/etc/passwd", nullptr},
        {"Music\\Battle1", nullptr},
        {"C:evil", nullptr},
        {"Music//Battle1", nullptr},
        {"./buttonClick", nullptr},
        {"Music/", nullptr},
        {"", nullptr},
        {"bad\nname", nullptr},
        {"..hidden", "data/audio/..hidden.wav"},
    };
    for (const Case& c : cases) {
        std::optional<std::filesystem::path> path = clipFilePath("data", c.name);
        if (c.path == nullptr) {
            EXPECT_FALSE(path.has_value()) << c.name;
        } else {
            ASSERT_TRUE(path.has_value()) << c.name;
            // `generic_string` uses forward slashes on every platform, so the expected paths hold
            // everywhere.
            EXPECT_EQ(path->generic_string(), c.path);
        }
    }
    // The explicit length keeps the embedded null character. From a plain literal the string would
    // end there and become the acceptable name "a".
    EXPECT_FALSE(clipFilePath("data", std::string("a\0b", 3)).has_value());
}

// A folder of its own under the system's temporary directory, removed afterwards.
class TemporaryDataFolder : public ::testing::Test {
  protected:
    TemporaryDataFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel test processes and different tests out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("pd_audio_" + std::to_string(::getpid()) + "_" + info->name());
        // The subfolders must exist before `writeWav` runs, since opening an output stream creates
        // no directories.
        std::filesystem::create_directories(root / "audio" / "sfx");
    }
    ~TemporaryDataFolder() override {
        // The overload with an error code reports failure without throwing a filesystem error,
        // which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A 16-bit mono PCM WAV file holding `frames` copies of `value`.
    void writeWav(const std::filesystem::path& file, int rate, int frames, std::int16_t value) {
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
        out.write("RIFF", 4);
        // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8
        // for the data header make 36, plus the samples.
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(static_cast<std::uint32_t>(rate));
        // Bytes per second: one mono 16-bit frame takes 2 bytes, so a rate of 8000 gives 16000.
        // The next two fields are bytes per frame and bits per sample.
        u32(static_cast<std::uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(value));
    }

    std::filesystem::path root;
};

TEST_F(TemporaryDataFolder, AFilePlaysInsteadOfThePlaceholderFittedToTheManifestLength) {
    writeWav(root / "audio" / "sfx" / "beep.wav", 8000, 800, 16384);  // 0.1 s at 0.5
    std::vector<std::string> logged;
    // The callback captures `logged` by reference, so the vector is declared before the library
    // and outlives it.
    ClipSoundLibrary library(root, 8000, [&](const std::string& message) { logged.push_back(message); });

    struct Case {
        float manifestLength;
        std::int64_t frames;
    };
    // At 8000 Hz, 0.2 s asks for 1600 frames, twice what the file holds, and 0.05 s asks for 400,
    // half of it.
    for (const Case& c : {Case{0.2f, 1600}, Case{0.05f, 400}}) {
        std::string error;
        std::optional<std::vector<float>> samples = loadWavFile(root / "audio" / "sfx" / "beep.wav", 8000,
                                                                std::llround(c.manifestLength * 8000), error);
        ASSERT_TRUE(samples.has_value()) << error;
        ASSERT_EQ(samples->size(), static_cast<std::size_t>(c.frames * 2)) << c.manifestLength;
        EXPECT_NEAR((*samples)[0], 0.5f, 1e-3f);
        EXPECT_NEAR((*samples)[1], 0.5f, 1e-3f) << "mono reaches both channels";
        // With 1600 frames the last sample lies in the padding and is 0; with 400 it is still file
        // content at 0.5.
        EXPECT_FLOAT_EQ(samples->back(), c.frames > 800 ? 0.0f : 0.5f) << "padded with silence or cut";
    }

    std::shared_ptr<const SoundData> beep = library.soundFor(ClipInfo{"sfx/beep", ClipKind::Sfx, 0.2f});
    EXPECT_NE(dynamic_cast<const PcmSound*>(beep.get()), nullptr);
    EXPECT_EQ(beep->frameCount(), 1600);
    // Comparing pointers shows that the second request returns the same object.
    EXPECT_EQ(library.soundFor(ClipInfo{"sfx/beep", ClipKind::Sfx, 0.2f}), beep) << "decoded once";

    // Resampled to the mixer's rate, still of the manifest's length.
    ClipSoundLibrary fast(root, 16000, {});
    // 0.2 s at 16000 Hz is 3200 frames, although the file itself has 800.
    EXPECT_EQ(fast.soundFor(ClipInfo{"sfx/beep", ClipKind::Sfx, 0.2f})->frameCount(), 3200);

    // No file, or a name that could leave the folder: the placeholder, without complaint.
    for (const char* name : {"sfx/absent", "../audio/sfx/beep", "sfx\\beep"}) {
        std::shared_ptr<const SoundData> sound = library.soundFor(ClipInfo{name, ClipKind::Sfx, 0.2f});
        EXPECT_NE(dynamic_cast<const PlaceholderTone*>(sound.get()), nullptr) << name;
        EXPECT_EQ(sound->frameCount(), 1600) << name;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(TemporaryDataFolder, AnUnreadableFileFallsBackToThePlaceholderAndIsLogged) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // library reads them.
    std::ofstream(root / "audio" / "broken.wav", std::ios::binary) << "RIFF garbage, not a wave";
    std::vector<std::string> logged;
    ClipSoundLibrary library(root, 8000, [&](const std::string& message) { logged.push_back(message); });
    std::shared_ptr<const SoundData> sound = library.soundFor(ClipInfo{"broken", ClipKind::Sfx, 0.3f});
    EXPECT_NE(dynamic_cast<const PlaceholderTone*>(sound.get()), nullptr);
    // The placeholder still keeps the manifest length: 0.3 s at 8000 Hz is 2400 frames.
    EXPECT_EQ(sound->frameCount(), 2400);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken.wav"), std::string::npos);
}

TEST(SdlAudioBackend, PlaysThroughADeviceOrFallsBackToSilence) {
    // SDL's dummy driver opens a device that discards what it gets: tests stay silent everywhere.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::vector<std::string> logged;
    SdlAudioOptions options;
    options.dataDirectory = PD_DATA_DIR;
    options.log = [&](const std::string& message) { logged.push_back(message); };

    EXPECT_EQ(openAudioBackend(true, options)->name(), "null") << "headless runs use no device";

    options.deviceName = "no such audio device";
    EXPECT_EQ(openAudioBackend(false, options)->name(), "null");
    // A single message after both calls means that the headless request logged nothing and only
    // the failed device did.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("without sound"), std::string::npos);

    // Without a name the open no longer asks for the missing device.
    options.deviceName.clear();
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::open(options, error);
    if (!backend)
        GTEST_SKIP() << "no audio driver: " << error;
    backend->startVoice(1, ClipInfo{"Music/test", ClipKind::Music, 30.0f}, 0.0, true, 0.5f);
    backend->startVoice(2, ClipInfo{"buttonClick", ClipKind::Sfx, 0.2f}, 0.0, false, 1.0f);
    backend->setVoiceLoop(1, false);
    backend->setVoiceGain(1, 0.2f);
    backend->setVoicePaused(1, true);
    backend->seekVoice(1, 3.0);
    backend->setMasterVolume(0.5f);
    // Only one voice is certain here: the device takes samples in its own time, so the 0.2 s
    // effect may already have ended, while the paused music stays.
    EXPECT_GE(backend->voiceCount(), 1u);
    backend->stopVoice(1);
    backend->stopVoice(2);
    // Stopping an id that was never started must be harmless.
    backend->stopVoice(99);
    EXPECT_EQ(backend->voiceCount(), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Tests audio sources against a null backend, whose voice list shows what would be sounding
 * without a sound device. Time moves when a test calls update(), so positions and endings can be
 * worked out by hand. A test sets a clip on a source, plays it, steps the clock and then compares
 * the source's answers with the backend's voices. The clip and each one-shot have a voice of their
 * own, and a voice disappears when its sound ends or is stopped. Handles refer to a source inside
 * the system and must cope with the system being destroyed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/log/capturing_log_sink.hpp"

namespace engine {
namespace {

// A null-backend audio system with a few clips, recording what it logs.
class AudioSourceTest : public ::testing::Test {
  protected:
    // The log callback captures this and writes to logged. Members are destroyed in reverse order,
    // so logged, declared first, outlives the audio system that may still call back. Keep that
    // order when adding members.
    AudioSourceTest() {
        audio = AudioSystem::createNull([this](const std::string& message) { logged.push_back(message); });
        // The lengths are what the sums in the tests rest on: 96 s for the music, 0.5 s and 0.2 s
        // for the effects, and 0 for a clip that cannot play.
        audio->setClips({
            {"Music/Battle1", ClipInfo{"Music/Battle1", ClipKind::Music, 96.0f}},
            {"short", ClipInfo{"short", ClipKind::Sfx, 0.5f}},
            {"buttonClick", ClipInfo{"buttonClick", ClipKind::Sfx, 0.2f}},
            {"zero", ClipInfo{"zero", ClipKind::Sfx, 0.0f}},
        });
        source = audio->createSource();
    }

    // The cast holds because the fixture builds its system with createNull. It needs a living
    // system, so it must not be called after audio.reset().
    NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(audio->backend()); }

    std::vector<std::string> logged;
    std::shared_ptr<AudioSystem> audio;
    AudioSource source;
};

TEST_F(AudioSourceTest, PositionFollowsTheGameClockAndAClipEndsOnTime) {
    source.setClip("short");
    EXPECT_FLOAT_EQ(source.length(), 0.5f);
    EXPECT_FALSE(source.isPlaying()) << "nothing plays on its own";
    source.play();
    struct Step {
        float dt;
        bool playing;
        float time;
    };
    // The 0.5 s window: playing before the length is reached, ended (and rewound) at it.
    const Step steps[] = {{0.0f, true, 0.0f},   {0.1f, true, 0.1f},   {0.2f, true, 0.3f},
                          {0.19f, true, 0.49f}, {0.01f, false, 0.0f}, {0.3f, false, 0.0f}};
    // The steps add up: 0.1, 0.3, 0.49, then 0.5, where the clip ends and its position returns to
    // 0. The last step shows that an ended clip stays at 0 and does not start again.
    for (const Step& step : steps) {
        audio->update(step.dt);
        EXPECT_EQ(source.isPlaying(), step.playing) << "after +" << step.dt;
        EXPECT_NEAR(source.time(), step.time, 1e-5f) << "after +" << step.dt;
    }
    EXPECT_TRUE(backend().voices().empty()) << "the ended clip's voice is stopped";

    // Steps that are not a forward game-clock step change nothing.
    source.play();
    audio->update(0.25f);
    // A negative, NaN or infinite step is ignored as a whole. Adding NaN to the position even once
    // would spoil it for good, since later sums would be NaN too.
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        audio->update(bad);
        EXPECT_NEAR(source.time(), 0.25f, 1e-6f);
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, LoopFlagCanChangeWhilePlaying) {
    source.setClip("short");
    source.setLoop(true);
    source.play();
    // 0.7 s into a 0.5 s loop leaves 0.2 s: the overshoot is carried into the next round instead
    // of restarting at 0.
    audio->update(0.7f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f) << "a loop starts over at the clip's end";

    // Turned off mid-play: the clip plays to its end, then stops.
    source.setLoop(false);
    EXPECT_FALSE(backend().voices().begin()->second.loop) << "the backend hears of the change";
    // 0.2 + 0.2 = 0.4 s is still inside the clip; the next 0.1 s reaches 0.5 s and, with looping
    // off, ends it.
    audio->update(0.2f);
    EXPECT_TRUE(source.isPlaying());
    audio->update(0.1f);
    EXPECT_FALSE(source.isPlaying());

    // Turned on mid-play: it goes on past the end.
    source.play();
    audio->update(0.3f);
    source.setLoop(true);
    // 0.3 + 0.4 = 0.7 s passes the end, and the loop brings it back to 0.2 s.
    audio->update(0.4f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f);

    // One long step over many cycles keeps the position inside the clip.
    source.setClip("Music/Battle1");
    source.play();
    audio->update(200.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 8.0f, 1e-3f);
    EXPECT_NEAR(source.length() - source.time(), 88.0f, 1e-3f);
}

// The battle's theme after its time is up: looping is turned off, the theme plays to its end once
// more and fades out in its last 10 s at 0.5 volume units per second; then nothing plays.
TEST_F(AudioSourceTest, AThemeWithLoopingTurnedOffRunsOutOnceAndCanFade) {
    source.setClip("Music/Battle1");
    source.setLoop(true);
    source.play();
    const float frame = 1.0f / 60.0f;
    // 9000 frames of 1/60 s make 150 s, so the theme stands about 54 s into its second round when
    // looping is turned off, with about 42 s still to play.
    for (int i = 0; i < 60 * 150; ++i) audio->update(frame);  // two and a half minutes: a loop and a half
    ASSERT_TRUE(source.isPlaying());
    const float turnedOffAt = source.time();
    source.setLoop(false);

    int frames = 0;
    // A negative value means that silence has not been reached yet, so just the first silent frame
    // is recorded.
    float fadedOutAfter = -1.0f;
    // The frame limit, 200 s worth, keeps a source that never ends from hanging the test. The
    // expected run is about 2520 frames.
    while (source.isPlaying() && frames < 60 * 200) {
        if (!source.loop() && source.length() - source.time() <= 10.0f && source.volume() > 0.0f) {
            // The fade is done by the caller, one small step per frame. From full volume it takes
            // 120 steps, or 2 s, so it is silent with 8 s left. Clamping in setVolume turns the
            // last step, which may fall slightly below zero, into exactly 0, and the comparison on
            // the next line relies on that.
            source.setVolume(source.volume() - 0.5f * frame);
            if (source.volume() == 0.0f && fadedOutAfter < 0.0f)
                fadedOutAfter = source.length() - source.time();
        }
        audio->update(frame);
        ++frames;
    }
    // Two frames of tolerance cover the rounding of many small steps and the frame in which the
    // end falls.
    EXPECT_NEAR(frames * frame, 96.0f - turnedOffAt, 2 * frame) << "it played to its end, once";
    EXPECT_NEAR(fadedOutAfter, 8.0f, 2 * frame) << "silent 2 s into the fade";
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesEveryVoice) {
    source.setClip("Music/Battle1");
    source.play();
    // Started after the clip on purpose: the voices are read in key order below, with the clip as
    // the first and the newest one-shot as the last.
    source.playOneShot("buttonClick", 0.5f);
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {{0.3f, 0.3f},
                          {-1.0f, 0.0f},
                          {1.5f, 1.0f},
                          {1.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {0.0f, 0.0f},
                          {0.8f, 0.8f}};
    for (const Case& c : cases) {
        source.setVolume(c.set);
        EXPECT_FLOAT_EQ(source.volume(), c.expected) << c.set;
        ASSERT_EQ(backend().voices().size(), 2u);
        EXPECT_FLOAT_EQ(backend().voices().begin()->second.gain, c.expected) << "the clip, for " << c.set;
        // A voice's gain is the source's volume times its own scale: at 0.8 the one-shot gets 0.4.
        // The scale has to be remembered apart from the gain, or the volume of 0 just before would
        // have wiped it out.
        EXPECT_FLOAT_EQ(backend().voices().rbegin()->second.gain, c.expected * 0.5f)
            << "the one-shot, for " << c.set;
    }
    // The scale of 7 is cut to 1, so the gain is the source's volume of 0.8.
    source.playOneShot("buttonClick", 7.0f);
    EXPECT_FLOAT_EQ(backend().voices().rbegin()->second.gain, 0.8f) << "a one-shot's scale is clamped too";

    audio->setMasterVolume(2.0f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 1.0f);
    audio->setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(backend().masterVolume(), 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
    source.setClip("Music/Battle1");
    source.setLoop(true);
    source.play();
    audio->update(10.0f);
    source.playOneShot("buttonClick");
    audio->update(0.1f);
    source.playOneShot("buttonClick");
    // The first click started at 10.0 s, the second click and "short" at 10.1 s. Each runs on its
    // own clock, so the same clip can sound twice at once.
    source.playOneShot("short");
    EXPECT_EQ(source.activeOneShots(), 3);
    EXPECT_EQ(backend().voices().size(), 4u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), "Music/Battle1");

    audio->update(0.1f);  // the first click has played its 0.2 s
    EXPECT_EQ(source.activeOneShots(), 2);
    // The second click needed another 0.1 s and "short" another 0.4 s, so this step ends both. The
    // music has by now moved 10 + 0.1 + 0.1 + 0.4 = 10.6 s.
    audio->update(0.4f);
    EXPECT_EQ(source.activeOneShots(), 0);
    EXPECT_EQ(backend().voices().size(), 1u) << "only the music is left";
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10.6f, 1e-4f);

    // A source without a clip plays one-shots too, and still reports nothing playing.
    AudioSource effects = audio->createSource();
    effects.playOneShot("short");
    // The unknown name starts nothing, so the count stays at one. isPlaying() speaks for the clip
    // alone, which is why it is false while a one-shot sounds.
    effects.playOneShot("no_such_clip");
    EXPECT_EQ(effects.activeOneShots(), 1);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndPlayOrResumeGoesOn) {
    source.setClip("short");
    source.play();
    source.playOneShot("buttonClick");
    audio->update(0.1f);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    for (const auto& [id, voice] : backend().voices()) EXPECT_TRUE(voice.paused) << id;
    audio->update(5.0f);
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f) << "a paused clip does not move";
    EXPECT_EQ(source.activeOneShots(), 1) << "a paused one-shot does not end";

    source.play();  // while paused: resumes
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
    for (const auto& [id, voice] : backend().voices()) EXPECT_FALSE(voice.paused) << id;

    source.pause();
    source.resume();
    // The click had played 0.1 s before the first pause and gets its other 0.1 s here; the 5 s
    // spent paused do not count.
    audio->update(0.1f);
    EXPECT_NEAR(source.time(), 0.2f, 1e-6f);
    EXPECT_EQ(source.activeOneShots(), 0) << "the click ended 0.2 s after it started, pause excluded";

    source.play();  // while playing: starts over
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f);
    EXPECT_TRUE(source.isPlaying());

    source.playOneShot("buttonClick");
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.activeOneShots(), 0);
    EXPECT_TRUE(backend().voices().empty());
    source.resume();
    EXPECT_FALSE(source.isPlaying()) << "resume does not start a stopped clip";

    // A source holding only one-shots: play starts the clip and lets the one-shots go on.
    AudioSource effects = audio->createSource();
    effects.setClip("short");
    effects.playOneShot("buttonClick");
    effects.pause();
    effects.play();
    // Long enough for the 0.2 s click but not for the 0.5 s clip. Had play() left the one-shot
    // paused, it would still be counted as active.
    audio->update(0.2f);
    EXPECT_EQ(effects.activeOneShots(), 0);
    EXPECT_TRUE(effects.isPlaying());
}

TEST_F(AudioSourceTest, TimeCanBeSetAndIsClamped) {
    source.setClip("short");
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {
        {0.25f, 0.25f}, {-3.0f, 0.0f}, {9.0f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // The source is not playing here: a position can be set beforehand and is held between 0 and
    // the clip's length, with NaN taken as 0.
    for (const Case& c : cases) {
        source.setTime(c.set);
        EXPECT_FLOAT_EQ(source.time(), c.expected) << c.set;
    }

    source.setTime(0.3f);
    source.play();  // starts where the position was set
    EXPECT_NEAR(backend().voices().begin()->second.offsetSeconds, 0.3, 1e-6);
    audio->update(0.1f);
    source.setTime(0.1f);  // moves the playing voice
    EXPECT_NEAR(backend().voices().begin()->second.offsetSeconds, 0.1, 1e-6);
    // 0.1 + 0.39 = 0.49 s, just short of the end, which shows that the clock went on from the
    // position set, not from the earlier 0.4 s.
    audio->update(0.39f);
    EXPECT_TRUE(source.isPlaying());
    source.setTime(0.5f);
    // A step of zero length is enough for the end to be noticed.
    audio->update(0.0f);
    EXPECT_FALSE(source.isPlaying()) << "set to its length, the clip ends";

    source.setClip("Music/Battle1");
    EXPECT_FLOAT_EQ(source.time(), 0.0f) << "a new clip starts from the top";
}

TEST_F(AudioSourceTest, UnknownClipsPlayNothingAndAreReportedOnce) {
    source.setClip("Music/missing");
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.length(), 0.0f);
    source.setClip("Music/missing");
    source.playOneShot("Music/missing");
    source.setClip("zero");
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "a clip without a length plays nothing";
    // One message per clip name, however often it is asked for: "Music/missing" was set twice,
    // played and used as a one-shot, yet it is logged once.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("\"Music/missing\""), std::string::npos);
    EXPECT_NE(logged[1].find("\"zero\""), std::string::npos);

    // A clip that leaves the catalogue while it plays ends at the next update.
    source.setClip("Music/Battle1");
    source.play();
    // setClips replaces the catalogue rather than adding to it, so the clip now playing is no
    // longer known.
    audio->setClips({{"short", ClipInfo{"short", ClipKind::Sfx, 0.5f}}});
    audio->update(0.01f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, HandlesOwnTheirSourceAndOutliveTheSystemSafely) {
    source.setClip("Music/Battle1");
    source.play();
    source.playOneShot("short");
    EXPECT_EQ(audio->sourceCount(), 1u);

    // Moving hands over the source with its two voices still sounding. The old handle becomes
    // invalid, and calls on it are harmless no-ops.
    AudioSource moved = std::move(source);
    EXPECT_FALSE(source.isValid());
    EXPECT_FALSE(source.isPlaying());
    source.play();  // a moved-from handle does nothing
    EXPECT_TRUE(moved.isPlaying());
    EXPECT_EQ(backend().voices().size(), 2u);

    // Assigning over a handle gives up the source it held, as the end of its scope does further
    // down. The count is 1 again because the new source takes the old one's place.
    moved = audio->createSource();  // the old source is released: its voices stop
    EXPECT_TRUE(backend().voices().empty());
    EXPECT_EQ(audio->sourceCount(), 1u);
    EXPECT_EQ(moved.clip(), "") << "a reused slot starts fresh";
    EXPECT_TRUE(moved.isValid());

    {
        AudioSource temporary = audio->createSource();
        EXPECT_EQ(audio->sourceCount(), 2u);
    }
    EXPECT_EQ(audio->sourceCount(), 1u);

    moved.setClip("short");
    moved.play();
    // Drops the system while a handle is still alive. The handle does not keep the system going;
    // it turns invalid, ignores commands and answers with neutral values, hence a volume of 0
    // right after 0.5 was set.
    audio.reset();  // the system goes first
    EXPECT_FALSE(moved.isValid());
    EXPECT_FALSE(moved.isPlaying());
    moved.play();
    moved.setVolume(0.5f);
    EXPECT_FLOAT_EQ(moved.volume(), 0.0f);
    EXPECT_FALSE(AudioSource().isValid());
}

TEST(AudioSystem, ReportsToTheEngineLogByDefault) {
    // Has to exist before the message is logged. This test builds its own system because the
    // fixture passes in a callback, which would take the place of the engine log.
    CapturingLogSink sink;
    std::shared_ptr<AudioSystem> audio = AudioSystem::createNull();
    AudioSource source = audio->createSource();
    source.setClip("Music/secret-joker");
    source.playOneShot("Music/secret-joker");
    EXPECT_EQ(sink.count("\"Music/secret-joker\""), 1u) << sink.text();
}

}  // namespace
}  // namespace engine

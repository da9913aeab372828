// Sound sources on objects: the frame's audio pump moves them on with real time, and a source ends
// with its component.

#include <gtest/gtest.h>

#include "component_fixture.hpp"
#include "engine/components/audio_source_component.hpp"

namespace engine::testing {
namespace {

using AudioSourceComponentTest = ComponentTest;

TEST_F(AudioSourceComponentTest, PumpAdvancesSourcesByTheUnscaledFrameTime) {
    struct Case {
        float timeScale;
        float frameSeconds;
        int frameCount;
        float expectedPosition;
    };
    // In the second row scaled time would give 2 * 0.25 * 0.5 = 0.25 instead of 0.5, and in the
    // third it would stay at 0. All positions lie well inside the 4 s clip, so its end plays no
    // part.
    const Case cases[] = {
        {1.0f, 0.25f, 2, 0.5f},
        {0.5f, 0.25f, 2, 0.5f},  // slowed game, sound at its own pace
        {0.0f, 0.25f, 4, 1.0f},  // paused game (pause popup): the music goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Each case gets a new object and source, so positions start from 0; the stop at the end
        // of the loop silences the old one.
        auto& music = object("music").addComponent<AudioSourceComponent>();
        ASSERT_TRUE(music.hasSource());
        music.source().setClip("Music/secret-joker");
        music.source().play();
        engine_.clock().setTimeScale(c.timeScale);
        frames(c.frameCount, c.frameSeconds);
        EXPECT_NEAR(music.source().time(), c.expectedPosition, 1e-4f);
        EXPECT_TRUE(music.source().isPlaying());
        music.source().stop();
    }
}

// The effect lasts 0.5 s. After four frames of 0.1 s it must still count as active, and the fifth
// frame, which reaches its length, must end it rather than the one after.
TEST_F(AudioSourceComponentTest, AOneShotEndsOnTimeThroughThePump) {
    auto& effects = object("effects").addComponent<AudioSourceComponent>();
    effects.source().playOneShot("meatSlap");
    frames(4, 0.1f);
    EXPECT_EQ(effects.source().activeOneShots(), 1);
    frames(1, 0.1f);
    EXPECT_EQ(effects.source().activeOneShots(), 0);
}

TEST_F(AudioSourceComponentTest, EndingTheComponentSilencesItsSound) {
    enum class End { DestroyObject, DestroyComponent, DestroyAtFrameEnd, Deactivate };
    // The four endings share one setup, a looping clip plus a one-shot, so both kinds of sound
    // must be cut off.
    for (End end : {End::DestroyObject, End::DestroyComponent, End::DestroyAtFrameEnd, End::Deactivate}) {
        SCOPED_TRACE(static_cast<int>(end));
        GameObject& holder = object("holder");
        auto& source = holder.addComponent<AudioSourceComponent>();
        source.source().setClip("Music/secret-joker");
        source.source().setLoop(true);
        source.source().play();
        source.source().playOneShot("meatSlap");
        frames(1);
        // Two voices must be sounding first, otherwise the later check for none would prove
        // nothing.
        ASSERT_EQ(backend_->voices().size(), 2u);
        // Taken as a baseline while the source exists, so the check below depends only on the
        // change.
        const std::size_t sources = audio_->sourceCount();

        switch (end) {
            case End::DestroyObject:
                engine_.world().destroyNow(holder);
                break;
            case End::DestroyComponent:
                engine_.world().destroyComponentNow(source);
                break;
            case End::DestroyAtFrameEnd:
                // This destruction waits for the end of the frame, which is why a frame runs
                // before the checks.
                engine_.world().destroy(holder);
                break;
            case End::Deactivate:
                holder.setActive(false);
                break;
        }
        frames(1);
        EXPECT_TRUE(backend_->voices().empty());
        // A deactivated object keeps its source and merely falls silent; the other three endings
        // give the source up, so the count drops by one.
        EXPECT_EQ(audio_->sourceCount(), end == End::Deactivate ? sources : sources - 1);
        if (end == End::Deactivate) {
            // Deactivation leaves the object in the world, so it is removed here.
            engine_.world().destroyNow(holder);
        }
    }
}

TEST_F(AudioSourceComponentTest, WithoutAnAudioSystemASourceIsSilentUntilOneIsRegistered) {
    // A null service takes away the audio system that the fixture installed.
    engine_.setService(std::shared_ptr<AudioSystem>());
    auto& late = object("late").addComponent<AudioSourceComponent>();
    EXPECT_FALSE(late.hasSource());
    // `source()` can be used even without an audio system; the calls have no audible effect and
    // play does not start.
    late.source().setClip("meatSlap");
    late.source().play();
    EXPECT_FALSE(late.source().isPlaying());
    frames(1);

    installAudio(engine_, audio_);
    // The same component obtains a real source once a system is registered. Clip and play are
    // given again, so the test does not rely on the earlier calls being remembered.
    late.source().setClip("meatSlap");
    late.source().play();
    EXPECT_TRUE(late.hasSource());
    EXPECT_TRUE(late.source().isPlaying());
}

TEST_F(AudioSourceComponentTest, OneEngineHasOnePumpHoweverTheAudioIsRegistered) {
    // Registered again, and once more behind the pump's back: still one step per frame.
    installAudio(engine_, audio_);
    engine_.setService(audio_);
    auto& music = object("music").addComponent<AudioSourceComponent>();
    music.source().setClip("Music/secret-joker");
    music.source().play();
    frames(3, 0.25f);
    // Three frames of 0.25 s make 0.75 s. A second pump would move the source twice per frame and
    // give 1.5 s.
    EXPECT_NEAR(music.source().time(), 0.75f, 1e-4f);
}

// Uses a bare engine without the fixture, so `installAudio` is never called by the test; adding
// the source component has to be enough to get the pump running.
TEST(AudioPumpTest, AnAudioServiceSetDirectlyIsPumpedOnceASourceComponentExists) {
    Engine engine;
    auto audio = AudioSystem::createNull();
    audio->setClips({{"tick", ClipInfo{"tick", ClipKind::Sfx, 2.0f}}});
    engine.setService(audio);
    auto& source = engine.world().createObject("ticker").addComponent<AudioSourceComponent>();
    source.source().setClip("tick");
    source.source().play();
    engine.runFrame(0.5f);
    EXPECT_NEAR(source.source().time(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing

// Music and one-shot sounds: isPlaying windows, the holders' effects volume, the music volume,
// the battle theme's 1200 s loop limit and fade, and the main theme on every return to the map.

#include "core/AudioManager.hpp"

#include <gtest/gtest.h>

#include "tests/core/RunFixture.hpp"

namespace {

using run_fixture::RunFixture;

constexpr const char* kClick = "Sounds/buttonClick";  // 0.5 s long

class AudioTest : public RunFixture {
  protected:
    // Runs until the game clock reaches `seconds` (frames of 1/64 s hit the quarters exactly).
    void runTo(float seconds) {
        scenario->runUntil([&] { return scenario->clock().time() >= seconds; }, 200000, "clock time");
    }

    struct Starter : engine::Component {};
};

TEST_F(AudioTest, IsPlayingHoldsForTheClipLengthFromItsLastStart) {
    LevelManager& manager = startOnMap();
    EXPECT_FALSE(manager.isPlaying(kClick));

    runTo(10.0f);
    manager.PlaySingleShot(kClick);
    struct Probe {
        float at;
        bool playing;
    };
    for (const Probe& p : {Probe{10.3f, true}, Probe{10.5f, false}}) {
        runTo(p.at);
        EXPECT_EQ(manager.isPlaying(kClick), p.playing) << p.at;
    }

    // A second start 0.2 s after the first restarts the window.
    runTo(20.0f);
    manager.PlaySingleShot(kClick);
    runTo(20.2f);
    manager.PlaySingleShot(kClick);
    runTo(20.6f);
    EXPECT_TRUE(manager.isPlaying(kClick));
    runTo(20.7f);
    EXPECT_FALSE(manager.isPlaying(kClick));

    // An unknown clip has no length; it is recorded but never playing. An empty name is no clip.
    manager.PlaySingleShot("Sounds/none");
    EXPECT_EQ(manager.audioClips.count("Sounds/none"), 1u);
    EXPECT_FALSE(manager.isPlaying("Sounds/none"));
    manager.PlaySingleShot("");
    EXPECT_EQ(manager.audioClips.count(""), 0u);
}

TEST_F(AudioTest, ADelayedShotCountsOnlyFromItsDelayedStart) {
    LevelManager& manager = startOnMap();
    auto& starter = scenario->world().createObject("Caller").addComponent<Starter>();
    runTo(5.0f);
    starter.startRoutine(manager.PlaySingleShotDelayed(kClick, 1.0f));
    runTo(5.5f);
    EXPECT_FALSE(manager.isPlaying(kClick));
    runTo(6.1f);
    EXPECT_TRUE(manager.isPlaying(kClick));
    ASSERT_EQ(manager.audioClips.count(kClick), 1u);
    EXPECT_NEAR(manager.audioClips[kClick], 6.0f, 2 * scenario->stepSeconds());
}

TEST_F(AudioTest, AShotPlaysOnTheHolderOfTheScene) {
    struct Case {
        const char* scene;
        const char* clip;
    };
    for (const Case c : {Case{"_map", kClick}, Case{"_zombies", "Sounds/counter"}}) {
        SCOPED_TRACE(c.scene);
        restartRun();
        LevelManager& manager = LevelManager::Instance();
        scenario->startScene(c.scene);
        scenario->runFrames(2);
        manager.PlaySingleShot(c.clip);
        engine::AudioSourceComponent* source =
            manager.mapLevelData ? manager.mapLevelData->audio.get() : manager.levelData->audio.get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->source().activeOneShots(), 1);
        // The music source is not the effects source.
        EXPECT_EQ(AudioManager::Instance().audio->source().activeOneShots(), 0);
    }
}

TEST_F(AudioTest, AShotWithoutHoldersIsRecordedAndPlaysNothing) {
    LevelManager& manager = LevelManager::Instance();
    scenario->startScene("_plain");
    scenario->runFrames(1);
    manager.PlaySingleShot(kClick);
    EXPECT_TRUE(manager.isPlaying(kClick));
}

TEST_F(AudioTest, HoldersTakeTheEffectsVolumeOnceAfterTheManagerHasLoaded) {
    store->setFloat("sfxVolume", 0.3f);
    startOnMap();
    scenario->runFrames(2);
    LevelManager& manager = LevelManager::Instance();
    EXPECT_FLOAT_EQ(manager.mapLevelData->audio->source().volume(), 0.3f);

    scenario->engine().loadScene("_zombies");
    scenario->runFrames(3);
    ASSERT_TRUE(manager.levelData.valid());
    EXPECT_TRUE(manager.levelData->initLevelData);
    EXPECT_FLOAT_EQ(manager.levelData->audio->source().volume(), 0.3f);

    // A later change of the preference does not reach the holder of this scene.
    store->setFloat("sfxVolume", 0.9f);
    scenario->runFrames(3);
    EXPECT_FLOAT_EQ(manager.levelData->audio->source().volume(), 0.3f);
}

TEST_F(AudioTest, TheMainThemeStartsAtTheStoredMusicVolumeOnTheFirstMapVisit) {
    struct Case {
        bool stored;
        float volume;
    };
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.4f}}) {
        SCOPED_TRACE(c.stored);
        restartRun();
        store->live.erase("musicVolume");
        if (c.stored)
            store->setFloat("musicVolume", c.volume);
        startOnMap();
        scenario->runFrames(2);
        AudioManager& music = AudioManager::Instance();
        engine::AudioSource& source = music.audio->source();
        EXPECT_TRUE(music.initAudio);
        EXPECT_EQ(source.clip(), "Music/secret-joker");
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(source.loop());
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
        EXPECT_FLOAT_EQ(music.initVolume, c.volume);
    }
}

TEST_F(AudioTest, ABattleThemeLoopsFor1200SecondsThenFadesOutInItsLastTenSeconds) {
    startOnMap();
    scenario->engine().loadScene("_zombies");
    scenario->runFrames(2);
    AudioManager& music = AudioManager::Instance();
    engine::AudioSource& source = music.audio->source();
    const float themeStart = scenario->clock().time();
    music.PlayMusicTheme("battle-farm");  // 60 s long
    EXPECT_EQ(source.clip(), "Music/battle-farm");

    // 19 minutes: still looping at full volume.
    runTo(themeStart + 19.0f * 60.0f);
    EXPECT_TRUE(source.loop());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);

    // Past 1200 s the loop ends; the volume falls at 0.5 per second once 10 s or less remain.
    runTo(themeStart + 1200.5f);
    EXPECT_FALSE(source.loop());
    const float remaining = source.length() - source.time();
    if (remaining > 10.0f) {
        runTo(scenario->clock().time() + (remaining - 10.0f) - 0.1f);
        EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    }
    runTo(scenario->clock().time() + 1.1f);
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    runTo(scenario->clock().time() + 1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    runTo(scenario->clock().time() + 12.0f);
    EXPECT_FALSE(source.isPlaying());

    // Back on the map the main theme plays again at the music volume.
    scenario->engine().loadScene("_map");
    scenario->runFrames(1);
    EXPECT_EQ(source.clip(), "Music/secret-joker");
    EXPECT_TRUE(source.loop());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), music.initVolume);
}

TEST_F(AudioTest, TheLoopLimitAppliesOnlyInTheBattleScene) {
    startOnMap();
    AudioManager& music = AudioManager::Instance();
    scenario->runFrames(2);
    music.PlayMusicTheme("battle-farm");
    runTo(scenario->clock().time() + 1300.0f);
    EXPECT_TRUE(music.audio->source().loop());

    // A theme name that is not a plain resource name plays nothing.
    music.PlayMusicTheme("../secret");
    EXPECT_EQ(music.audio->source().clip(), "Music/battle-farm");
}

}  // namespace

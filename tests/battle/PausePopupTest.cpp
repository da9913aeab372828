// The battle's pause popup: volumes rounded to tenths (halves to even) and stored only when they
// change, and the exit that asks first and then quits with the penalty, or resumes.

#include <gtest/gtest.h>

#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/PausePopup.hpp"
#include "core/AudioManager.hpp"
#include "core/ConfirmPopup.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/slider.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

// Covers the pause popup first as a pure rounding table, then as a live object in a running
// battle. The fixture hangs a bare popup with two sliders under the scene's popups container, so a
// test has to start a battle before it calls openPause. From there the tests call the popup's
// handlers directly and read the outcome from the stored keys, the container's current popup and
// the engine's pending scene.
TEST(PausePopupRounding, VolumesRoundToTenthsWithHalvesToEven) {
    struct Case {
        float value, expected;
    };
    // Scaled by ten in float arithmetic, 0.35f becomes exactly 3.5 and goes to the even 4, while
    // 0.45f becomes 4.5 and also goes to 4. In exact arithmetic 0.35f lies a little below the tie
    // and would give 0.3.
    for (const Case c : {Case{0.25f, 0.2f}, Case{0.75f, 0.8f}, Case{0.35f, 0.4f}, Case{0.45f, 0.4f},
                         Case{0.62f, 0.6f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}}) {
        EXPECT_EQ(PausePopup::RoundVolume(c.value), c.expected) << c.value;
    }
}

class PausePopupTest : public battle_scene::BattleSceneFixture {
  protected:
    // A pause popup of two sliders under the scene's popups, opened.
    PausePopup& openPause() {
        popups = PopupsContainer::OfScene(scenario->world());
        if (popups == nullptr) {
            // Thrown because gtest's ASSERT macros need a function that returns void, and this one
            // returns a reference.
            throw std::runtime_error("no popups in the battle scene");
        }
        engine::GameObject& object = scenario->world().createObject("PausePopup", &popups->gameObject());
        PausePopup& pause = object.addComponent<PausePopup>();
        engine::GameObject& music = scenario->world().createObject("MusicSlider", &object);
        engine::GameObject& sfx = scenario->world().createObject("SfxSlider", &object);
        pause.musicSlider = &music.addComponent<engine::Slider>();
        pause.sfxSlider = &sfx.addComponent<engine::Slider>();
        popups->pausePopup = &pause;
        // Starting from NONE, the PAUSE_POPUP read later can only come from the opening itself.
        popups->current = PopupsContainer::PopupType::NONE;
        pause.show(true);
        scenario->runFrames(1);
        return pause;
    }
    PopupsContainer* popups = nullptr;
};

TEST_F(PausePopupTest, SlidersTakeTheStoredVolumesAndStoreOnlyChangedRoundedOnes) {
    PlayerPrefs::SetFloat("musicVolume", 0.3f);
    PlayerPrefs::SetFloat("sfxVolume", 0.6f);
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
    startBattle(2);
    PausePopup& pause = openPause();
    ASSERT_TRUE(pause.initSliders);
    EXPECT_FLOAT_EQ(pause.musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(pause.sfxSlider->value(), 0.6f);
    EXPECT_EQ(popups->current, PopupsContainer::PopupType::PAUSE_POPUP);

    pause.musicSlider->setValue(0.25f);
    pause.OnMusicValueChange(*pause.musicSlider);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), 0.2f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().initVolume, 0.2f);

    // A move that rounds to the applied volume writes nothing.
    PlayerPrefs::SetFloat("musicVolume", 0.9f);
    // 0.21 rounds to the applied 0.2; the 0.9 planted in the key would be lost if the handler
    // stored anything.
    pause.musicSlider->setValue(0.21f);
    pause.OnMusicValueChange(*pause.musicSlider);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), 0.9f);

    pause.sfxSlider->setValue(0.75f);
    pause.OnSfxValueChange(*pause.sfxSlider);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfxVolume", -1.0f), 0.8f);
    EXPECT_FLOAT_EQ(pause.sfxValue, 0.8f);
}

TEST_F(PausePopupTest, TheExitAsksFirstThenQuitsWithThePenaltyOrResumes) {
    // The refusal goes first, so its check for no pending scene cannot meet the "_map" requested
    // by the "yes" round.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
        MainGameSystem& mgs = startBattle(2);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        PausePopup& pause = openPause();
        ConfirmPopup* confirm = popups->confirmPopup.get();
        ASSERT_NE(confirm, nullptr);
        // Fixed health makes the penalty a known number: leaving at 900 of 3000 stores 150.
        mgs._hero->_maxhp = 3000.0f;
        mgs._hero->_hp = 900.0f;

        pause.OnExitButtonClick();
        EXPECT_FALSE(pause.gameObject().activeSelf());
        EXPECT_TRUE(confirm->gameObject().activeSelf());
        ASSERT_TRUE(static_cast<bool>(confirm->confirm));
        if (yes) {
            confirm->OnButtonYesClick();
        } else {
            confirm->OnButtonNoClick();
        }
        EXPECT_FALSE(confirm->gameObject().activeSelf());
        if (yes) {
            EXPECT_EQ(EncryptedPlayerPrefs::GetInt("bob_hp", -1), 150);
            // No frame runs after the click, so the change of scene is still only requested here.
            EXPECT_EQ(engine().pendingScene().value_or(""), "_map");
        } else {
            EXPECT_FALSE(engine().pendingScene().has_value());
            EXPECT_EQ(popups->current, PopupsContainer::PopupType::NONE);
        }
    }
}

}  // namespace

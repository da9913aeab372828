/*
 * Runs the pause window: its volume sliders, closing, and the confirmed exit from the battle. The
 * sliders are filled once from the saved preferences when the level manager has loaded, and until
 * then their change handlers do nothing. Later changes are rounded to tenths, applied to the live
 * audio sources and saved. Leaving goes through the shared confirm popup, whose answer comes back
 * to OnConfirmedAnswer.
 */
#include "battle/PausePopup.hpp"

#include <cmath>

#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "core/AudioManager.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/label.hpp"

namespace {

// Accepts a null source, so callers can pass on whatever their reference holds.
void SetSourceVolume(engine::AudioSourceComponent* source, float volume) {
    if (source != nullptr) {
        source->source().setVolume(volume);
    }
}

}  // namespace

float PausePopup::RoundVolume(float value) {
    // Tenths of the value taken to six decimals first, so that a float such as 0.35f (just below
    // 0.35) counts as the exact half it shows; then rounded half to even.
    const double tenths = std::nearbyint(static_cast<double>(value) * 1e6) / 1e5;
    // 0.35f arrives here as 3.5 and becomes 4, giving 0.4; 0.25f arrives as 2.5 and becomes 2,
    // giving 0.2.
    const double rounded = std::nearbyint(tenths);  // default rounding mode: ties to even
    return static_cast<float>(rounded / 10.0);
}

void PausePopup::awake() {
    LM = LevelManager::Instance().refAs<LevelManager>();
    AM = AudioManager::Instance().refAs<AudioManager>();
}

void PausePopup::update(float) {
    if (!mgs) {
        mgs = engine::findComponent<MainGameSystem>(world());
    }
    // The preferences must not be read before loading is done, and initSliders makes this a
    // one-time step, so later updates do not overwrite the player's changes.
    if (initSliders || !LM || !LM->LMLoaded) {
        return;
    }
    if (engine::Slider* music = musicSlider.get()) {
        music->setValue(PlayerPrefs::GetFloat("musicVolume", 1.0f));
        musicValue = music->value();
    }
    if (engine::Slider* sfx = sfxSlider.get()) {
        sfx->setValue(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
        sfxValue = sfx->value();
    }
    // Set last, so that any change reported by the setValue calls above is ignored by the handlers
    // and not saved back.
    initSliders = true;
}

void PausePopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::PAUSE_POPUP);
    } else {
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void PausePopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

void PausePopup::OnExitButtonClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::BUTTON_CLICK);
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    ConfirmPopup* confirm = popups != nullptr ? popups->confirmPopup.get() : nullptr;
    if (confirm != nullptr) {
        // The answer may come after this popup is gone, so the callback holds a checked reference
        // instead of a bare this.
        auto self = refAs<PausePopup>();
        confirm->confirm = [self](ConfirmPopup::Answer answer) {
            if (self)
                self->OnConfirmedAnswer(answer);
        };
        if (engine::Label* message = confirm->messageLabel.get()) {
            message->setText(PopupsContainer::LocalizedText(engine(), "confirm_end_mission_message"));
        }
        confirm->show(true);
    }
    // This sets the current popup to NONE, so the PAUSE_POPUP mark below has to come after it.
    show(false);
    if (confirm != nullptr) {
        // The question stands in for the pause: the clock, the back key and the board keep waiting.
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::PAUSE_POPUP);
    }
}

void PausePopup::OnConfirmedAnswer(ConfirmPopup::Answer answer) {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (popups != nullptr) {
        if (ConfirmPopup* confirm = popups->confirmPopup.get()) {
            confirm->show(false);
        }
    }
    // Any answer other than YES resumes the battle by clearing the current popup. On YES the
    // loading popup goes up before the controller saves and exits.
    if (answer != ConfirmPopup::Answer::YES) {
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
        return;
    }
    if (popups != nullptr) {
        if (LoadingPopup* loading = popups->loadingPopup.get()) {
            loading->show(true);
        }
    }
    // Looked up again here in case update has not found the controller yet.
    if (!mgs) {
        mgs = engine::findComponent<MainGameSystem>(world());
    }
    if (MainGameSystem* controller = mgs.get()) {
        controller->SaveParamsBeforeExit();
    }
}

void PausePopup::OnMusicValueChange(engine::Slider& slider) {
    if (!initSliders) {
        return;
    }
    const float v = RoundVolume(slider.value());
    // Compares rounded values, so dragging from 0.52 to 0.54 stays at 0.5 and writes nothing.
    if (v == musicValue) {
        return;
    }
    if (AudioManager* audio = AM.get()) {
        SetSourceVolume(audio->audio.get(), v);
        audio->initVolume = v;
    }
    musicValue = v;
    PlayerPrefs::SetFloat("musicVolume", v);
}

void PausePopup::OnSfxValueChange(engine::Slider& slider) {
    if (!initSliders) {
        return;
    }
    const float v = RoundVolume(slider.value());
    if (v == sfxValue) {
        return;
    }
    // Effects have no single source: the volume is set on the hero, the monster, the bus and the
    // level data one by one, skipping those that are absent.
    if (MainGameSystem* controller = mgs.get()) {
        if (Hero* hero = controller->_hero.get()) {
            SetSourceVolume(hero->audio.get(), v);
        }
        if (Monster* monster = controller->_monster.get()) {
            SetSourceVolume(monster->audio.get(), v);
        }
        if (Bus* bus = controller->_bus.get()) {
            SetSourceVolume(bus->audio.get(), v);
        }
    }
    if (LM && LM->levelData) {
        SetSourceVolume(LM->levelData->gameObject().getComponent<engine::AudioSourceComponent>(), v);
    }
    sfxValue = v;
    PlayerPrefs::SetFloat("sfxVolume", v);
}

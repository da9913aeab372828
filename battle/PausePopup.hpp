#pragma once
// The battle's pause popup: the music and sound-effect volume sliders, a close button and an exit
// button that asks for confirmation and then quits the mission with its penalty. The sliders take
// the stored volumes once the run-wide manager has loaded; earlier slider changes are ignored.

#include "core/ConfirmPopup.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/slider.hpp"

class LevelManager;
class AudioManager;
class MainGameSystem;

class PausePopup : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<AudioManager> AM;
    // Found on the first frame.
    engine::ComponentRef<MainGameSystem> mgs;
    engine::ComponentRef<engine::Slider> musicSlider;
    engine::ComponentRef<engine::Slider> sfxSlider;
    // The volumes last applied.
    float musicValue = 1.0f;
    float sfxValue = 1.0f;
    bool initSliders = false;

    // Opens with the standard tween and records PAUSE_POPUP; hiding clears the marker.
    void show(bool value);
    void OnButtonCloseClick();
    // Asks "confirm_end_mission_message" through the confirm popup and hides this one.
    void OnExitButtonClick();
    // Slider handlers: the value rounded to one decimal (halves to even) is applied and stored
    // only when it differs from the volume already applied.
    void OnMusicValueChange(engine::Slider& slider);
    void OnSfxValueChange(engine::Slider& slider);
    // YES quits through the controller's quit penalty behind the busy overlay; NO resumes.
    void OnConfirmedAnswer(ConfirmPopup::Answer answer);

    // One decimal place, exact halves to even (0.25 -> 0.2, 0.75 -> 0.8).
    static float RoundVolume(float value);

  protected:
    void awake() override;
    void update(float dtSeconds) override;
};

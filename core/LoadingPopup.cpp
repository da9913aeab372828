/*
 * Shows and hides the busy overlay and animates its loader. Opening resets scale, fill and caption
 * and sets startWorking, which lets update step the loader each frame; closing clears that flag
 * and the caption key. Both pass the shown state to the end popup, if one has registered.
 */
#include "core/LoadingPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

void LoadingPopup::awake() {
    LM = &LevelManager::Instance();
}

void LoadingPopup::RegisterEndPopup(engine::ComponentRef<GameEndPopup> popup,
                                    std::function<void(bool frozen)> freeze) {
    // The owner is built from popup's registry and id, so this must precede the move below.
    freezeEndButtons_.set(engine::ComponentRef<engine::Component>(popup.registry(), popup.id()),
                          std::move(freeze));
    gep = std::move(popup);
}

void LoadingPopup::show(bool value) {
    engine::GameObject& overlay = gameObject();
    if (value) {
        // A scale tween still running would override the scale of 1 set below.
        engine().tweens().cancel(overlay.handle().id(), engine::TweenProperty::LocalScale);
        overlay.setActive(true);
        overlay.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        startWorking = true;
        if (engine::Sprite* fill = loader.get()) {
            fill->setFillAmount(1.0f);
            fill->setInvertFill(false);
        }
        if (infoText.empty()) {
            infoText = kDefaultInfoText;
        }
        if (engine::Label* caption = infoLabel.get()) {
            caption->setText(PopupsContainer::LocalizedText(engine(), infoText));
        }
    } else {
        startWorking = false;
        overlay.setActive(false);
        infoText.clear();
    }
    freezeEndPopup(value);
}

void LoadingPopup::freezeEndPopup(bool frozen) {
    freezeEndButtons_(frozen);
}

// At 2 per second a full sweep takes 0.5 s. Falling from 0.3 with dt 0.1 gives 0.1, then 0 with
// the direction flipped, then 0.2.
void LoadingPopup::StepLoader(engine::Sprite& loader, float dtSeconds) {
    const bool filling = loader.invertFill();
    const float change = kFillSpeed * dtSeconds;
    loader.setFillAmount(loader.fillAmount() + (filling ? change : -change));
    // The sprite keeps the fill within [0, 1]; at the end it was heading for, the loader turns
    // round (a frame of no duration at the full start does not flip it).
    if ((filling && loader.fillAmount() >= 1.0f) || (!filling && loader.fillAmount() <= 0.0f)) {
        loader.setInvertFill(!filling);
    }
}

void LoadingPopup::update(float dtSeconds) {
    if (!startWorking) {
        return;
    }
    if (engine::Sprite* fill = loader.get()) {
        StepLoader(*fill, dtSeconds);
    }
}

#pragma once
// The busy overlay: a caption and a radial loader that empties and refills while it shows. It
// opens at once (no tween), never records itself in `current`, and while it shows the battle's end
// popup ignores its buttons.

#include <functional>
#include <string>

#include "engine/components/owned_callback.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class LevelManager;
class GameEndPopup;

class LoadingPopup : public engine::Component {
  public:
    static constexpr const char* kDefaultInfoText = "loading_msg";
    // Fill change per second of the loader.
    static constexpr float kFillSpeed = 2.0f;

    engine::ComponentRef<LevelManager> LM;
    // Localisation key of the caption; empty means none, shown as "loading_msg". Lives from the
    // caller's assignment to the next closing.
    std::string infoText;
    // The radial loader (fill 0..1 with an inverted-fill flag).
    engine::ComponentRef<engine::Sprite> loader;
    engine::ComponentRef<engine::Label> infoLabel;
    // The loader animates.
    bool startWorking = false;
    // The scene's end popup, registered by it when it wakes; empty on the map.
    engine::ComponentRef<GameEndPopup> gep;
    // The end popup's registration: itself and how it sets its freezeButtons.
    void RegisterEndPopup(engine::ComponentRef<GameEndPopup> popup, std::function<void(bool frozen)> freeze);

    // true: active at scale 1, the loader full and animating, the caption the localised infoText
    // (or "loading_msg"); false: stops, hides and forgets infoText. Both set the end popup's
    // freezeButtons to the shown state.
    void show(bool value);

    // One frame of the loader: the fill moves by 2 x dt (up while inverted, down otherwise) and the
    // direction flips when it reaches 0 or 1.
    static void StepLoader(engine::Sprite& loader, float dtSeconds);

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void freezeEndPopup(bool frozen);

    engine::OwnedCallback<bool> freezeEndButtons_;
};

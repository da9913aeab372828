#pragma once
// The scene's holder of its popups, and the marker `current` of the typed popup that is open: the
// board and the pause key act only while it is NONE. Every popup of the game opens and closes the
// same way (OpenPopup / ClosePopup below); typed popups record themselves with SetCurrent.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

class InternetChecker;
class BusPopup;
class WallPopup;
class MessagePopup;
class HeroPopup;
class LoadingPopup;
class SliderPopup;
class DialogPopup;
class StorePopup;
class GameEndPopup;
class PausePopup;
class ConfirmPopup;
class TutorialPopup;
class FacebookConnectPopup;
class RecordsPopup;
class AchievementsPopup;
class BanerPopup;

namespace engine {
class Engine;
class World;
}  // namespace engine

class PopupsContainer : public engine::Component {
  public:
    // The typed popup that is open; each value is recorded by the popup named beside it.
    enum class PopupType : std::int32_t {
        NONE = 0,                // every typed popup when it closes
        BUS_POPUP = 1,           // the bus page
        WALL_POPUP = 2,          // the wall page
        HERO_POPUP = 3,          // the hero page
        SLIDER_POPUP = 4,        // the mission briefing
        GAME_END_POPUP = 5,      // the battle's end popup
        PAUSE_POPUP = 6,         // the pause button
        TUTORIAL_POPUP = 7,      // TutorialPopup
        RECORDS_POPUP = 8,       // the friends' records popup
        ACHIEVEMENTS_POPUP = 9,  // the achievements popup
    };

    // The clips the shared popups play: the map holder's when the scene has one, else the battle's.
    enum class PopupSound { BUTTON_CLICK, POPUP_CLOSE, SLIDER_SWIPE };

    // Set by the scene layout; a scene leaves the popups it lacks empty.
    engine::ComponentRef<InternetChecker> internetChecker;
    engine::ComponentRef<BusPopup> busPopup;
    engine::ComponentRef<WallPopup> wallPopup;
    engine::ComponentRef<MessagePopup> messagePopup;
    engine::ComponentRef<HeroPopup> heroPopup;
    engine::ComponentRef<LoadingPopup> loadingPopup;
    engine::ComponentRef<SliderPopup> sliderPopup;
    engine::ComponentRef<DialogPopup> dialogPopup;
    engine::ComponentRef<StorePopup> storePopup;
    engine::ComponentRef<GameEndPopup> gameEndPopup;
    engine::ComponentRef<PausePopup> pausePopup;
    engine::ComponentRef<ConfirmPopup> confirmPopup;
    engine::ComponentRef<TutorialPopup> tutorialPopup;
    engine::ComponentRef<FacebookConnectPopup> fbConnectPopup;
    engine::ComponentRef<RecordsPopup> recordsPopup;
    engine::ComponentRef<AchievementsPopup> achievementsPopup;
    engine::ComponentRef<BanerPopup> banerPopup;

    // One value only: opening a second typed popup overwrites it, closing any sets NONE. Not saved.
    PopupType current = PopupType::NONE;

    // The loaded scene's container (inactive objects included), or nullptr. The container found is
    // kept with a checked reference, so the per-frame callers do not search the world again until
    // it is gone or another container wakes.
    static PopupsContainer* OfScene(engine::World& world);
    // Records `type` in the scene's container; nothing when the scene has none.
    static void SetCurrent(engine::World& world, PopupType type);
    // The scene container's `current`, NONE when there is none.
    static PopupType Current(engine::World& world);

    // The standard opening: active, local scale 0.7, then a 0.3 s bounce-out tween to scale 1.
    static void OpenPopup(engine::GameObject& popup);
    // The standard closing: ends a running scale tween (so it cannot resize the closed popup
    // later) and makes the object inactive.
    static void ClosePopup(engine::GameObject& popup);

    // Plays one of the shared popups' clips through the run-wide manager: the map holder's clip
    // when the scene has a map holder, else the battle holder's; nothing when it has neither.
    static void PlayPopupSound(PopupSound sound);
    // The map holder's button click only (the message box's action button lives on the map).
    static void PlayMapButtonClick();

    // The text of a localisation key in the chosen language; the key itself when the run has no
    // texts or the key has none.
    static std::string LocalizedText(engine::Engine& engine, std::string_view key);

    static constexpr float kOpenScale = 0.7f;
    static constexpr float kOpenSeconds = 0.3f;

  protected:
    // A new container may come first in the scene's lookup order: the kept one is searched again.
    void awake() override;
};

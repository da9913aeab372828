/*
 * Finds the scene's popup container, keeps its marker of the open popup, and gives popups their
 * shared opening, closing, sounds and texts. SetCurrent and Current both go through OfScene, which
 * remembers the last container found. The sound helpers use the LevelManager's scene holders
 * instead and need no container.
 */
#include "core/PopupsContainer.hpp"

#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "engine/schedule/easing.hpp"
#include "engine/schedule/tween_runner.hpp"

namespace {

// One reference serves the whole program, not one per world, so calls that alternate between two
// worlds search again each time.
engine::ComponentRef<PopupsContainer>& keptContainer() {
    static engine::ComponentRef<PopupsContainer> kept;
    return kept;
}

}  // namespace

PopupsContainer* PopupsContainer::OfScene(engine::World& world) {
    // A live container's world is alive, so comparing the worlds' addresses is sound.
    if (PopupsContainer* kept = keptContainer().get(); kept != nullptr && &kept->world() == &world) {
        return kept;
    }
    PopupsContainer* found = engine::findComponent<PopupsContainer>(world, engine::Inactive::Include);
    // A null result is stored as well, so a world without a container is searched on every call.
    keptContainer() = found;
    return found;
}

void PopupsContainer::awake() {
    keptContainer().reset();
}

void PopupsContainer::SetCurrent(engine::World& world, PopupType type) {
    if (PopupsContainer* container = OfScene(world)) {
        container->current = type;
    }
}

PopupsContainer::PopupType PopupsContainer::Current(engine::World& world) {
    const PopupsContainer* container = OfScene(world);
    return container != nullptr ? container->current : PopupType::NONE;
}

// The scale is set before the tween because scaleLocal is given only the end value and the
// duration. Calling this on a popup that is already open puts it back to 0.7 and plays the bounce
// again.
void PopupsContainer::OpenPopup(engine::GameObject& popup) {
    popup.setActive(true);
    popup.transform().setLocalScale({kOpenScale, kOpenScale, kOpenScale});
    popup.engine()
        .tweens()
        .scaleLocal(popup, {1.0f, 1.0f, 1.0f}, kOpenSeconds)
        .setEase(engine::Ease::OutBounce);
}

// Only the scale tween is cancelled; tweens of the popup's other properties are not touched. The
// scale stays where the tween left it, which does no harm because OpenPopup sets it again.
void PopupsContainer::ClosePopup(engine::GameObject& popup) {
    popup.engine().tweens().cancel(popup.handle().id(), engine::TweenProperty::LocalScale);
    popup.setActive(false);
}

std::string PopupsContainer::LocalizedText(engine::Engine& engine, std::string_view key) {
    if (const engine::Localization* texts = engine.service<engine::Localization>()) {
        return texts->get(key);
    }
    return std::string(key);
}

namespace {

// The result points into the holder, so it is valid only while the holder lives. Null is left for
// a value outside the enumeration.
const std::string* clipOf(const MapLevelData& holder, PopupsContainer::PopupSound sound) {
    switch (sound) {
        case PopupsContainer::PopupSound::BUTTON_CLICK:
            return &holder.buttonClick;
        case PopupsContainer::PopupSound::POPUP_CLOSE:
            return &holder.popupClose;
        case PopupsContainer::PopupSound::SLIDER_SWIPE:
            return &holder.sliderSwipe;
    }
    return nullptr;
}

// The same choice for the battle's holder; a new PopupSound needs a case in both overloads.
const std::string* clipOf(const LevelData& holder, PopupsContainer::PopupSound sound) {
    switch (sound) {
        case PopupsContainer::PopupSound::BUTTON_CLICK:
            return &holder.buttonClick;
        case PopupsContainer::PopupSound::POPUP_CLOSE:
            return &holder.popupClose;
        case PopupsContainer::PopupSound::SLIDER_SWIPE:
            return &holder.sliderSwipe;
    }
    return nullptr;
}

}  // namespace

void PopupsContainer::PlayPopupSound(PopupSound sound) {
    LevelManager& manager = LevelManager::Instance();
    const std::string* clip = nullptr;
    // The map holder wins when both are present, and the battle's clip is not tried even if the
    // map's name is empty.
    if (const MapLevelData* map = manager.mapLevelData.get()) {
        clip = clipOf(*map, sound);
    } else if (const LevelData* battle = manager.levelData.get()) {
        clip = clipOf(*battle, sound);
    }
    // A scene without either holder plays nothing (and records nothing).
    if (clip != nullptr) {
        manager.PlaySingleShot(*clip);
    }
}

void PopupsContainer::PlayMapButtonClick() {
    LevelManager& manager = LevelManager::Instance();
    // There is no fallback to the battle's holder here, unlike in PlayPopupSound, so without a map
    // holder the click is silent.
    if (const MapLevelData* map = manager.mapLevelData.get()) {
        manager.PlaySingleShot(map->buttonClick);
    }
}

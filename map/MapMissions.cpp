#include "map/MapMissions.hpp"

#include "core/MessagePopup.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/sprite.hpp"
#include "map/MissionButton.hpp"

void MapMissions::awake() {
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::SURVIVAL_OPEN, *this,
                                      [this](const MessagePopup::Announcement&) {
                                          // An inactive map acts as no map: the action only closed the box.
                                          if (gameObject().activeInHierarchy()) {
                                              ShowSurvivalButton();
                                          }
                                      });
}

void MapMissions::ShowSurvivalButton() {
    MissionButton* button = survivalButton.get();
    if (button == nullptr) {
        return;
    }
    if (engine::Sprite* picture = button->buttonSprite.get()) {
        picture->setEnabled(true);
    }
    if (engine::Sprite* marker = button->pointer.get()) {
        marker->gameObject().setActive(true);
    }
    if (engine::DraggableCamera* camera = uiCamera.get()) {
        if (engine::Viewport* viewport = camera->gameObject().getComponent<engine::Viewport>()) {
            viewport->setFullSize(kSurvivalViewSize);
        }
        // The world origin seen from the button, negated: the camera offset that centres the button.
        const engine::Vec3 origin = button->transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
        camera->transform().setLocalPosition(-origin);
    }
}

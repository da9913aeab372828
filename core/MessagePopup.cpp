#include "core/MessagePopup.hpp"

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "map/MapMissions.hpp"
#include "map/MissionButton.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/WallPopup.hpp"

bool MessagePopup::HasAction(MessageType type) {
    switch (type) {
        case MessageType::BUS_NEW:
        case MessageType::WALL_NEW:
        case MessageType::WEAPON_NEW:
        case MessageType::SURVIVAL_OPEN:
            return true;
        case MessageType::NONE:
            break;
    }
    return false;
}

void MessagePopup::onEnable() {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
}

void MessagePopup::show(bool value) {
    if (value) {
        open();
    } else {
        close();
    }
}

void MessagePopup::OnMessagePopupOpen() {
    show(true);
}

void MessagePopup::open() {
    // Active at scale 0.7 with the scale tween set up; the contents below show from the same frame.
    PopupsContainer::OpenPopup(gameObject());
    const bool action = HasAction(messageType);
    if (engine::Label* caption = spriteLabel.get()) {
        if (action) {
            caption->setEffect(engine::LabelEffect::Outline);
            caption->setEffectColor(black);
            caption->setText(PopupsContainer::LocalizedText(engine(), "go_to"));
            caption->transform().setLocalPosition(kActionCaptionPosition);
        }
        caption->gameObject().setActive(action);
    }
    if (engine::Sprite* picture = sprite.get()) {
        picture->gameObject().setActive(action);
        picture->makePixelPerfect();
    }
}

void MessagePopup::close() {
    if (engine::Label* label = title.get()) {
        label->setText("");
    }
    if (engine::Label* label = message.get()) {
        label->setText("");
    }
    if (engine::Sprite* picture = sprite.get()) {
        picture->setColor(engine::kWhite);
        picture->setSpriteName("");
        picture->gameObject().setActive(false);
    }
    if (engine::Label* caption = spriteLabel.get()) {
        caption->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        caption->setEffect(engine::LabelEffect::None);
    }
    messageType = MessageType::NONE;
    // The box is shown over the tutorial in the battle; closing it also ends the tutorial's mark.
    if (PopupsContainer* container = PopupsContainer::OfScene(world())) {
        if (container->current == PopupsContainer::PopupType::TUTORIAL_POPUP) {
            container->current = PopupsContainer::PopupType::NONE;
        }
    }
    PopupsContainer::ClosePopup(gameObject());
}

void MessagePopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

void MessagePopup::OnMessageButtonClick() {
    PopupsContainer::PlayMapButtonClick();
    // Closing clears the type, so the action is taken from what the box showed.
    const MessageType action = messageType;
    const std::int32_t rank = wallRank;
    const HeroName heroToShow = hero;
    const std::string weapon = heroWeapon;
    PopupsContainer* container = PopupsContainer::OfScene(world());
    switch (action) {
        case MessageType::BUS_NEW:
            show(false);
            if (container != nullptr) {
                if (BusPopup* page = container->busPopup.get()) {
                    page->show(true);
                }
            }
            break;
        case MessageType::WALL_NEW:
            show(false);
            if (container != nullptr) {
                if (WallPopup* page = container->wallPopup.get()) {
                    page->openWallNumber = rank;
                    page->show(true);
                }
            }
            break;
        case MessageType::WEAPON_NEW:
            show(false);
            if (container != nullptr) {
                if (HeroPopup* page = container->heroPopup.get()) {
                    page->InvokeHeroPageClick(heroToShow, weapon);
                }
            }
            break;
        case MessageType::SURVIVAL_OPEN:
            show(false);
            showSurvivalButton();
            break;
        case MessageType::NONE:
            break;
    }
}

void MessagePopup::showSurvivalButton() {
    // Only the map has a MapMissions; elsewhere the action just closed the box.
    MapMissions* missions = engine::findComponent<MapMissions>(world());
    if (missions == nullptr) {
        return;
    }
    MissionButton* button = missions->survivalButton.get();
    if (button == nullptr) {
        return;
    }
    if (engine::Sprite* picture = button->buttonSprite.get()) {
        picture->setEnabled(true);
    }
    if (engine::Sprite* marker = button->pointer.get()) {
        marker->gameObject().setActive(true);
    }
    if (engine::DraggableCamera* camera = missions->uiCamera.get()) {
        if (engine::Viewport* viewport = camera->gameObject().getComponent<engine::Viewport>()) {
            viewport->setFullSize(kSurvivalViewSize);
        }
        // The world origin seen from the button, negated: the camera offset that centres the button.
        const engine::Vec3 origin = button->transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
        camera->transform().setLocalPosition(-origin);
    }
}

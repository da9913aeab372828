/*
 * Opens and closes the shared message box and runs the action registered for the type it shows.
 * The caller sets the fields, open() derives the picture and caption from messageType, and close()
 * wipes the texts, the sprite and the type. A click on the picture copies what the action needs,
 * closes the box, and only then calls the callback kept in actions_.
 */
#include "core/MessagePopup.hpp"

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

// There is no default case, so a compiler that warns about unhandled enumerators can point at a
// newly added type. A value outside the list ends in false.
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

void MessagePopup::RegisterAction(MessageType type, const engine::Component& owner, Action action) {
    // Indexing the map creates an empty slot the first time a type is seen; a filled slot ignores
    // the new action.
    engine::OwnedCallback<const Announcement&>& slot = actions_[type];
    if (!slot) {
        slot.set(owner.ref(), std::move(action));
    }
}

void MessagePopup::RegisterSceneAction(engine::World& world, MessageType type, const engine::Component& owner,
                                       Action action) {
    PopupsContainer* container = PopupsContainer::OfScene(world);
    // A missing container and a container without a box both end in null here. The action is then
    // dropped, not held for a box that appears later.
    if (MessagePopup* box = container != nullptr ? container->messagePopup.get() : nullptr) {
        box->RegisterAction(type, owner, std::move(action));
    }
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
    // The type alone decides whether caption and picture show, so messageType must be set before
    // the box is opened.
    const bool action = HasAction(messageType);
    if (engine::Label* caption = spriteLabel.get()) {
        if (action) {
            caption->setEffect(engine::LabelEffect::Outline);
            caption->setEffectColor(black);
            caption->setText(PopupsContainer::LocalizedText(engine(), "go_to"));
            caption->transform().setLocalPosition(kActionCaptionPosition);
        }
        // This runs for both outcomes, so reopening an open box with NONE hides the caption of the
        // announcement before it.
        caption->gameObject().setActive(action);
    }
    if (engine::Sprite* picture = sprite.get()) {
        picture->gameObject().setActive(action);
        picture->makePixelPerfect();
    }
}

// wallRank, hero and heroWeapon keep their last values; the reset type is what stops them from
// being used.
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
        // Undoes the offset and outline that open() gives the caption for an action.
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
    // For a type without an action the click sound has played, but the box stays open.
    if (!HasAction(action)) {
        return;
    }
    // A copy, so an action that refills and reopens the box cannot change the values it was
    // handed.
    const Announcement shown{wallRank, hero, heroWeapon};
    show(false);
    // Where nothing registered the action (a battle has no pages and no map) the click only closed
    // the box.
    const auto registered = actions_.find(action);
    if (registered != actions_.end()) {
        registered->second(shown);
    }
}

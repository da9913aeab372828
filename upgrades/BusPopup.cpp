#include "upgrades/BusPopup.hpp"

#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"

void BusPopup::awake() {
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::BUS_NEW, *this,
                                      [this](const MessagePopup::Announcement&) { show(true); });
}

void BusPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::BUS_POPUP);
    } else {
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void BusPopup::OnBusPageCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

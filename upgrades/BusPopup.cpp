#include "upgrades/BusPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/UpgradePurchase.hpp"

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

void BusPopup::OnBusPageClick() {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (LM->isMapBusy) {
        return;
    }
    UpgradePurchase::PlayClick();
    show(true);
}

#include "upgrades/WallPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/UpgradePurchase.hpp"

void WallPopup::awake() {
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::WALL_NEW, *this,
                                      [this](const MessagePopup::Announcement& shown) {
                                          openWallNumber = shown.wallRank;
                                          show(true);
                                      });
}

void WallPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::WALL_POPUP);
    } else {
        openWallNumber = 0;
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void WallPopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

void WallPopup::OnWallPageClick() {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (LM->isMapBusy) {
        return;
    }
    UpgradePurchase::PlayClick();
    show(true);
}

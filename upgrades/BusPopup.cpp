/*
 * Opens and closes the bus page, with both the map button and the BUS_NEW message ending in
 * show(). Separately, update() waits for the level manager to load and then flags the cards for
 * their first drawing, once per component.
 */
#include "upgrades/BusPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/PowerStrikeUpgrade.hpp"
#include "upgrades/PowerupButton.hpp"
#include "upgrades/UpgradePurchase.hpp"

void BusPopup::awake() {
    LM = &LevelManager::Instance();
    // This route calls show() directly, so it skips the busy check and click sound of
    // OnBusPageClick().
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::BUS_NEW, *this,
                                      [this](const MessagePopup::Announcement&) { show(true); });
}

void BusPopup::update(float) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded || initBusUpgrade) {
        return;
    }
    for (const auto& ref : pStrikes) {
        // Empty references are skipped; the pass still counts as done and is not repeated for
        // them.
        if (PowerStrikeUpgrade* card = ref.get()) {
            card->startInit = true;
        }
    }
    initBusUpgrade = true;
}

void BusPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::BUS_POPUP);
        PowerupButton::HideMarkers(world(), PowerupButton::PowerupType::BUS);
    } else {
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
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

void BusPopup::OnBusPageCloseClick() {
    UpgradePurchase::PlayClose();
    show(false);
}

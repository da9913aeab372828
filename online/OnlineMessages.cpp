/*
 * Reaches the scene's shared popups through the LevelManager and its popupContainer, looked up
 * afresh on each call, so no popup reference is kept between calls or across a scene change.
 */
#include "online/OnlineMessages.hpp"

#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/label.hpp"

void OnlineMessages::SetLoader(bool shown, const std::string& infoText) {
    PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
    if (popups == nullptr || !popups->loadingPopup)
        return;
    // An empty text leaves the caption from an earlier call in place, so hiding needs none.
    if (!infoText.empty())
        popups->loadingPopup->infoText = infoText;
    popups->loadingPopup->show(shown);
}

void OnlineMessages::ShowMessage(const std::string& key) {
    PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
    if (popups == nullptr || !popups->messagePopup)
        return;
    MessagePopup& box = *popups->messagePopup;
    if (box.message)
        box.message->setText(PopupsContainer::LocalizedText(box.engine(), key));
    box.show(true);
}

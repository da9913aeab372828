/*
 * Shows the connect invitation when showConnectInvitation is raised and starts the login from its
 * button. RegisterWith has to run first, as it ties the popup to that event.
 */
#include "online/FacebookConnectPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/queries.hpp"
#include "online/SocialHandler.hpp"

void FacebookConnectPopup::setShow(bool show) {
    shown_ = show;
    if (show) {
        PopupsContainer::OpenPopup(gameObject());
    } else {
        PopupsContainer::ClosePopup(gameObject());
    }
}

void FacebookConnectPopup::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.showConnectInvitation, *this, [this] { setShow(true); });
}

void FacebookConnectPopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    setShow(false);
}

void FacebookConnectPopup::OnFacebookConnectClick() {
    // Looked up at each click; with no handler in the world the popup just closes.
    if (FacebookHandler* handler = engine::findComponent<FacebookHandler>(world()))
        handler->FBLogin();
    setShow(false);
}

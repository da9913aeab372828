/*
 * Opens and closes the banner popup through PopupsContainer, with show() keeping shown_ in step.
 */
#include "online/BanerPopup.hpp"

#include "core/PopupsContainer.hpp"
#include "engine/platform/link_opener.hpp"

void BanerPopup::show(bool value) {
    shown_ = value;
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
    } else {
        PopupsContainer::ClosePopup(gameObject());
    }
}

void BanerPopup::onBanerClick() {
    show(false);
    engine::openLink(url);
}

void BanerPopup::OnButtonCloseClick() {
    // Requested by the close button only; a picture tap calls show(false) directly.
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

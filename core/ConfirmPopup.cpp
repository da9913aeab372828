#include "core/ConfirmPopup.hpp"

#include "core/PopupsContainer.hpp"

void ConfirmPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
    } else {
        PopupsContainer::ClosePopup(gameObject());
    }
}

void ConfirmPopup::answer(Answer given) {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::BUTTON_CLICK);
    // A copy, so that a callback that sets a new callback does not end the one running.
    Confirmed callback = confirm;
    if (callback) {
        callback(given);
    }
}

void ConfirmPopup::OnButtonYesClick() {
    answer(Answer::YES);
}

void ConfirmPopup::OnButtonNoClick() {
    answer(Answer::NO);
    show(false);
}

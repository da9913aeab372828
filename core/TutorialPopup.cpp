/*
 * Runs the how-to-play popup as a small pager whose only page state is the pair of numbers on its
 * arrows. While page p shows, the previous arrow holds p - 1 and the next arrow p + 1. Opening
 * sets that pair for page 1, a click glides to the pressed arrow's number and shifts both, and a
 * number outside the pages closes the popup instead.
 */
#include "core/TutorialPopup.hpp"

#include "core/PopupsContainer.hpp"
#include "core/SliderButton.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"

namespace {
constexpr const char* kBattleScene = "_zombies";
}

void TutorialPopup::onEnable() {
    if (engine::GameObject* button = closeButton.get()) {
        button->setActive(engine().activeSceneName() != kBattleScene);
    }
}

void TutorialPopup::show(bool value) {
    engine::GameObject& popup = gameObject();
    if (value) {
        popup.setActive(true);
        if (SliderButton* next = nextButton.get()) {
            next->slideNumber = 2;
        }
        if (SliderButton* prev = prevButton.get()) {
            prev->slideNumber = 0;
        }
        // Must follow the reset above, since the caption is chosen from the next arrow's number.
        captionNextButton();
        springToPage(1, kSnapStrength);
        PopupsContainer::OpenPopup(popup);
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::TUTORIAL_POPUP);
    } else {
        PopupsContainer::ClosePopup(popup);
        popup.transform().setLocalScale({0.0f, 0.0f, 0.0f});
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void TutorialPopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

void TutorialPopup::OnSliderButtonClick() {
    // The click carries no argument, so the arrow is taken from the button now raising it; with
    // none, or one without a SliderButton, nothing happens.
    engine::Button* raised = engine::Button::current();
    SliderButton* pressed = raised != nullptr ? raised->gameObject().getComponent<SliderButton>() : nullptr;
    if (pressed != nullptr) {
        OnSliderButtonClick(*pressed);
    }
}

void TutorialPopup::OnSliderButtonClick(SliderButton& pressed) {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::SLIDER_SWIPE);
    // Copied before the shift below, which changes the pressed arrow's own number.
    const int page = pressed.slideNumber;
    // Before page 1 or after page 5 the arrows close the popup.
    if (page <= 0 || page > kPageCount) {
        show(false);
        return;
    }
    springToPage(page, kGlideStrength);
    const int step = pressed.direction == SliderButton::Direction::NEXT   ? 1
                     : pressed.direction == SliderButton::Direction::PREV ? -1
                                                                          : 0;
    // Both arrows move together to stay one page either side. On page 1 they hold 0 and 2;
    // pressing next shows page 2 and leaves 1 and 3. On page 5 next holds 6, so pressing it
    // closes.
    if (SliderButton* next = nextButton.get()) {
        next->slideNumber += step;
    }
    if (SliderButton* prev = prevButton.get()) {
        prev->slideNumber += step;
    }
    captionNextButton();
}

void TutorialPopup::captionNextButton() {
    SliderButton* next = nextButton.get();
    if (next == nullptr) {
        return;
    }
    if (engine::Label* caption = next->label.get()) {
        const char* key = next->slideNumber > kPageCount ? "close" : "next";
        caption->setText(PopupsContainer::LocalizedText(engine(), key));
    }
}

void TutorialPopup::springToPage(int page, float strength) {
    engine::ScrollView* view = scrollView.get();
    const std::size_t index = static_cast<std::size_t>(page - 1);
    // For page 0 the unsigned index wraps to a huge value, but the test for page < 1 already
    // rejects it. A missing page leaves the view where it is.
    if (view == nullptr || page < 1 || index >= tuts.size()) {
        return;
    }
    const TutorialPage* target = tuts[index].get();
    if (target == nullptr) {
        return;
    }
    view->springTo(-target->transform().localPosition(), strength);
}

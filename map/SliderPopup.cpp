/*
 * Takes the briefing from a refresh request to the start of the mission. RequestOpening sets the
 * flags, update passes the refresh to the pages and schedules ShowPopup, and the arrows then carry
 * the player from page to page. Each arrow stores the number of the slide it leads to, and the
 * number after the last page leads to StartMission. From there the hatch's callbacks take over,
 * and OnHatchClosed starts the manager's mission routine. The handlers use `LM`, which awake sets,
 * so awake must run before them.
 */
#include "map/SliderPopup.hpp"

#include "battle/Hatch.hpp"
#include "core/AudioManager.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MapLevelData.hpp"
#include "core/PopupsContainer.hpp"
#include "core/SliderButton.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "map/MapUIElements.hpp"
#include "map/SliderPage.hpp"

namespace {
constexpr const char* kShowPopup = "ShowPopup";

void playMapClip(LevelManager& manager, std::string MapLevelData::*clip) {
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->*clip);
    }
}

void showLoading(engine::World& world, bool shown) {
    if (PopupsContainer* popups = PopupsContainer::OfScene(world)) {
        if (LoadingPopup* loading = popups->loadingPopup.get()) {
            loading->show(shown);
        }
    }
}
}  // namespace

void SliderPopup::awake() {
    LM = &LevelManager::Instance();
}

void SliderPopup::show(bool value) {
    if (value) {
        gameObject().setActive(true);
        return;
    }
    // A delayed opening still pending would otherwise bring the popup back after it was closed.
    cancelInvoke(kShowPopup);
    // The bounce-in has to stop before the scale is set to 0 below, or it would go on writing its
    // own values over it.
    engine().tweens().cancel(gameObject().handle().id(), engine::TweenProperty::LocalScale);
    gameObject().setActive(false);
    transform().setLocalScale({0.0f, 0.0f, 0.0f});
    PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
}

void SliderPopup::RequestOpening() {
    show(true);
    showPopup = true;
    initSliderPopup = false;
}

void SliderPopup::update(float) {
    if (initSliderPopup) {
        return;
    }
    for (const auto& page : pages) {
        if (SliderPage* live = page.get()) {
            live->initSliderPage = false;
        }
    }
    if (showPopup) {
        // Drops an opening that is still waiting, so two requests within the delay give one
        // opening, timed from the later one.
        cancelInvoke(kShowPopup);
        invoke(kShowPopup, kOpenDelaySeconds, &SliderPopup::ShowPopup);
    }
    initSliderPopup = true;
}

SliderPage* SliderPopup::Page(std::int32_t number) const {
    // Numbers start at 1: page 1 is index 0 and page 5 is index 4. The arrows also hold 0 and 6,
    // which name no page and give null here, as does a number beyond a shorter list.
    if (number < 1 || number > static_cast<std::int32_t>(pages.size())) {
        return nullptr;
    }
    return pages[static_cast<std::size_t>(number - 1)].get();
}

void SliderPopup::SetNextCaption() {
    SliderButton* next = nextButton.get();
    if (next == nullptr) {
        return;
    }
    if (engine::Label* caption = next->label.get()) {
        // On page 5 the next arrow holds 6, which is above the page count, so it reads "start";
        // with 5 or less it reads "next".
        caption->setText(
            PopupsContainer::LocalizedText(engine(), next->slideNumber > kPageCount ? "start" : "next"));
    }
}

void SliderPopup::ShowPopup() {
    // Ends the block left by an earlier start, so a popup opened again reacts to its buttons.
    starting_ = false;
    if (SliderButton* next = nextButton.get()) {
        next->slideNumber = 2;
        next->setDisabled(false);
    }
    if (SliderButton* prev = prevButton.get()) {
        prev->slideNumber = 0;
        prev->setDisabled(false);
    }
    SetNextCaption();
    engine::ScrollView* view = scrollView.get();
    if (SliderPage* first = Page(1); first != nullptr && view != nullptr) {
        // The content moves opposite to the page's own place: a page at x 800 is brought into view
        // by springing to x -800.
        view->springTo(-first->transform().localPosition(), kJumpStrength);
    }
    transform().setLocalScale({PopupsContainer::kOpenScale, PopupsContainer::kOpenScale, 1.0f});
    engine()
        .tweens()
        .scaleLocal(gameObject(), {1.0f, 1.0f, 1.0f}, PopupsContainer::kOpenSeconds)
        .setEase(engine::Ease::OutBounce);
    PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::SLIDER_POPUP);
    showPopup = false;
    showLoading(world(), false);
    playMapClip(*LM, &MapLevelData::sliderSwipe);
}

void SliderPopup::OnButtonCloseClick() {
    if (starting_) {
        return;
    }
    playMapClip(*LM, &MapLevelData::popupClose);
    show(false);
}

void SliderPopup::OnSliderButtonClick() {
    engine::Button* clicked = engine::Button::current();
    SliderButton* pressed = clicked != nullptr ? clicked->gameObject().getComponent<SliderButton>() : nullptr;
    if (pressed != nullptr) {
        OnSliderButtonClick(*pressed);
    }
}

void SliderPopup::OnSliderButtonClick(SliderButton& pressed) {
    if (starting_) {
        return;
    }
    playMapClip(*LM, &MapLevelData::sliderSwipe);
    const std::int32_t n = pressed.slideNumber;
    // The number is where the arrow leads, not the page in view. On page 1 the previous arrow
    // holds 0, so pressing it closes the briefing.
    if (n <= 0) {
        show(false);
        return;
    }
    if (n >= kStartSlide) {
        StartMission();
        return;
    }
    SliderPage* target = Page(n);
    const std::int32_t step = pressed.direction == SliderButton::Direction::NEXT   ? 1
                              : pressed.direction == SliderButton::Direction::PREV ? -1
                                                                                   : 0;
    // Both arrows move by the same step and so stay two apart around the page in view. On page 1
    // they hold 2 and 0; pressing next shows page 2 and leaves them at 3 and 1.
    for (SliderButton* arrow : {nextButton.get(), prevButton.get()}) {
        if (arrow != nullptr) {
            arrow->slideNumber += step;
        }
    }
    SetNextCaption();
    if (engine::ScrollView* view = scrollView.get(); view != nullptr && target != nullptr) {
        view->springTo(-target->transform().localPosition(), kGlideStrength);
    }
}

void SliderPopup::StartMission() {
    starting_ = true;
    for (SliderButton* arrow : {nextButton.get(), prevButton.get()}) {
        if (arrow != nullptr) {
            arrow->setDisabled(true);
        }
    }
    // Hides the popup by scale alone; the object stays active while the hatch closes.
    transform().setLocalScale({0.0f, 0.0f, 0.0f});
    showLoading(world(), true);
    LevelManager& manager = *LM;
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.startRoutine(manager.PlaySingleShotDelayed(sounds->hatchConcreteSlide, 0.1f));
    }
    MapUIElements* elements = manager.mapUiElms.get();
    engine::AnimatorComponent* hatchAnimator = elements != nullptr ? elements->_hatch.get() : nullptr;
    if (hatchAnimator == nullptr) {
        // A map without its hatch still starts the mission.
        OnHatchClosed();
        return;
    }
    // Both callbacks are set before the animation is started below, so neither event can come too
    // early. They check a reference to the popup and do nothing once it is gone.
    if (Hatch* hatch = hatchAnimator->gameObject().getComponent<Hatch>()) {
        auto self = refAs<SliderPopup>();
        hatch->HatchFallDown = [self] {
            if (SliderPopup* popup = self.get()) {
                popup->OnHatchFallDown();
            }
        };
        hatch->Finish = [self] {
            if (SliderPopup* popup = self.get()) {
                popup->OnHatchClosed();
            }
        };
    }
    hatchAnimator->gameObject().setActive(true);
    hatchAnimator->animator().setBool("close", true);
}

void SliderPopup::OnHatchFallDown() {
    if (const MapLevelData* sounds = LM->mapLevelData.get()) {
        AudioManager::Instance().PlaySingleShot(sounds->hatchClose);
    }
}

// Reached when the hatch reports its end, or straight from StartMission when the map has no hatch
// animator.
void SliderPopup::OnHatchClosed() {
    LevelManager& manager = *LM;
    manager.startRoutine(manager.StartMission(0.0f));
}

/*
 * Runs the wall page: opens and shuts it, turns its pages and keeps the arrows in step. The owned
 * rank is read from the store once per set-up and kept in rank, which the cards compare themselves
 * with. Clearing initWallUpgrade makes the next update read it again, flag the cards and place the
 * list. Each arrow holds the page it leads to in pageNumber, and later presses count on from
 * there.
 */
#include "upgrades/WallPopup.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "upgrades/DirectionButton.hpp"
#include "upgrades/PowerupButton.hpp"
#include "upgrades/StoredRanks.hpp"
#include "upgrades/UpgradePurchase.hpp"
#include "upgrades/WallUpgrade.hpp"

namespace {

constexpr std::int32_t kWallCount = 5;
// A spring this strong arrives in one frame: the list jumps.
constexpr float kJumpStrength = 10000.0f;
constexpr float kGlideStrength = 8.0f;

}  // namespace

void WallPopup::awake() {
    LM = &LevelManager::Instance();
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::WALL_NEW, *this,
                                      [this](const MessagePopup::Announcement& shown) {
                                          // Set before the opening, so that the set-up run from
                                          // update finds the announced wall.
                                          openWallNumber = shown.wallRank;
                                          show(true);
                                      });
}

void WallPopup::update(float) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded || initWallUpgrade) {
        return;
    }
    // Read before the cards are flagged and the arrows set, as both go by this value.
    rank = StoredRanks::ItemRank("wall_rank");
    for (const auto& ref : walls) {
        if (WallUpgrade* card = ref.get()) {
            card->startInit = true;
        }
    }
    SetupWallButtons();
    initWallUpgrade = true;
}

void WallPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::WALL_POPUP);
        PowerupButton::HideMarkers(world(), PowerupButton::PowerupType::WALL);
    } else {
        // Forgotten on closing, so that a later set-up centres on the owned wall and not on an old
        // announcement.
        openWallNumber = 0;
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void WallPopup::OnWallPageClick() {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (LM->isMapBusy) {
        return;
    }
    UpgradePurchase::PlayClick();
    SetupWallButtons();
    show(true);
}

void WallPopup::OnButtonCloseClick() {
    UpgradePurchase::PlayClose();
    show(false);
}

void WallPopup::CentreOn(std::int32_t wall, float strength) {
    // Walls count from 1 and the vector from 0. A wall outside the list leaves the view where it
    // is.
    if (wall < 1 || wall > static_cast<std::int32_t>(walls.size())) {
        return;
    }
    const WallUpgrade* card = walls[static_cast<std::size_t>(wall - 1)].get();
    engine::ScrollView* view = scrollView.get();
    if (card != nullptr && view != nullptr) {
        // The list moves against the card's position: a card at x = 600 gives a target of x =
        // -600.
        view->springTo(-card->transform().localPosition(), strength);
    }
}

void WallPopup::SelectPage(std::int32_t page) {
    for (const auto& ref : wallButtons) {
        if (DirectionButton* button = ref.get()) {
            if (engine::GameObject* mark = button->selected.get()) {
                // Goes through all the buttons, so the old mark goes off in the same pass that
                // lights the new one.
                mark->setActive(button->pageNumber == page);
            }
        }
    }
}

void WallPopup::SetArrowsFor(std::int32_t wall) {
    DirectionButton* next = nextButton.get();
    DirectionButton* prev = prevButton.get();
    if (next == nullptr || prev == nullptr) {
        return;
    }
    // Wall 3 gives previous 2 and next 4; at wall 5 next holds 6 and is disabled. Wall 0, with
    // nothing owned, takes the same branch as wall 1.
    if (wall > 1) {
        prev->setDisabled(false);
        prev->pageNumber = wall - 1;
        next->pageNumber = wall + 1;
        next->setDisabled(wall == kWallCount);
    } else {
        next->pageNumber = 2;
        prev->pageNumber = 0;
        prev->setDisabled(true);
    }
}

void WallPopup::SetupWallButtons() {
    // With nothing owned the list shows wall 1, as there is no card 0.
    const std::int32_t shown = rank <= 0 ? 1 : rank;
    CentreOn(shown, kJumpStrength);
    SelectPage(shown);
    SetArrowsFor(rank);
    // Comes second so that an announced wall overrides the owned one; a number above 5 is held to
    // the last wall.
    if (openWallNumber > 0) {
        const std::int32_t announced = std::min(openWallNumber, kWallCount);
        CentreOn(announced, kJumpStrength);
        SelectPage(announced);
        SetArrowsFor(announced);
    }
}

void WallPopup::TurnTo(DirectionButton& pressed, bool isArrow) {
    UpgradePurchase::PlaySwipe();
    const std::int32_t page = pressed.pageNumber;
    SelectPage(page);
    CentreOn(page, kGlideStrength);
    DirectionButton* next = nextButton.get();
    DirectionButton* prev = prevButton.get();
    if (next == nullptr || prev == nullptr) {
        return;
    }
    // An arrow press shifts both arrows and keeps them two pages apart: on page 3 they hold 2 and
    // 4, and pressing next leaves them at 3 and 5. A page button can jump any distance, so both
    // are set afresh around its page.
    if (isArrow) {
        const std::int32_t step = pressed.direction == DirectionButton::Direction::NEXT ? 1 : -1;
        next->pageNumber += step;
        prev->pageNumber += step;
    } else {
        next->pageNumber = page + 1;
        prev->pageNumber = page - 1;
    }
    // Page 6 or page 0 means the list has ended on that side.
    next->setDisabled(next->pageNumber > kWallCount);
    prev->setDisabled(prev->pageNumber <= 0);
}

void WallPopup::OnArrowButtonClick() {
    engine::Button* button = engine::Button::current();
    if (DirectionButton* pressed =
            button != nullptr ? button->gameObject().getComponent<DirectionButton>() : nullptr) {
        TurnTo(*pressed, true);
    }
}

void WallPopup::OnWallSelectClick() {
    engine::Button* button = engine::Button::current();
    if (DirectionButton* pressed =
            button != nullptr ? button->gameObject().getComponent<DirectionButton>() : nullptr) {
        TurnTo(*pressed, false);
    }
}

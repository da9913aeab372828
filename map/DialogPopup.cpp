/*
 * Plays a story dialog line by line and then leads on to the mission briefing. A request stores
 * the id and schedules the opening; the frame update then copies the dialog and shows its first
 * line, and touches move through the rest. Both the last touch and a dialog without lines finish
 * through the same ending step, which differs only in whether the dialog is marked seen. Progress
 * such as joined heroes and seen dialogs is kept in the player prefs.
 */
#include "map/DialogPopup.hpp"

#include <cmath>
#include <string>

#include "achievements/AchievementSites.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MapLevelData.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "map/MapServices.hpp"
#include "map/SliderPopup.hpp"

namespace {
constexpr const char* kShowPopup = "ShowPopup";
}

void DialogPopup::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.showStoryDialog, *this, [this](std::int32_t id) {
        // The id must be stored first, because show takes none and reads dialogId.
        dialogId = id;
        show(true);
    });
}

bool DialogPopup::HasDialog(const LevelManager& manager, std::int32_t id) {
    const DialogCollection::DialogContainer* found = manager.dCollection.GetDialogById(id);
    return found != nullptr && !found->Dialogs.empty();
}

void DialogPopup::awake() {
    SceneHolder::awake();
    using Actor = DialogCollection::Actor;
    // The paths are copied here, so changing one of the texture fields afterwards does not alter
    // the portraits shown.
    textures = {{Actor::BOB, bobTexture},
                {Actor::HUNTER, hunterTexture},
                {Actor::CRASHGIRL, crashgirlTexture},
                {Actor::BEN, benTexture},
                {Actor::PROFESSOR, professorTexture},
                {Actor::PROFESSOR_Z, professorZTexture}};
}

void DialogPopup::show(bool value) {
    if (value) {
        if (!HasDialog(LevelManager::Instance(), dialogId)) {
            engine::logWarning() << "no lines for dialog " << dialogId << ": it is skipped";
            // This calls show(false), which takes the other branch, so the two functions do not
            // loop. A hero may still join and the briefing still opens.
            endDialog(false);
            return;
        }
        initDialogPopup = false;
        dialogNumber = 1;
        // Dropping a pending opening first leaves just one scheduled when show(true) is called
        // twice within the delay.
        cancelInvoke(kShowPopup);
        invoke(kShowPopup, kOpenDelaySeconds, &DialogPopup::ShowPopup);
    } else {
        // A dialog hidden before its delayed opening must stay hidden.
        cancelInvoke(kShowPopup);
        PopupsContainer::ClosePopup(gameObject());
    }
}

void DialogPopup::ShowPopup() {
    if (PopupsContainer* container = PopupsContainer::OfScene(world())) {
        if (LoadingPopup* loading = container->loadingPopup.get()) {
            loading->show(false);
        }
    }
    gameObject().setActive(true);
}

void DialogPopup::update(float) {
    if (initDialogPopup) {
        return;
    }
    // Set before the lookup so that the dialog is loaded once per request, even when nothing is
    // found.
    initDialogPopup = true;
    const DialogCollection::DialogContainer* found =
        LevelManager::Instance().dCollection.GetDialogById(dialogId);
    if (found == nullptr || found->Dialogs.empty()) {
        dialog.reset();
        // With the total equal to the number, the next touch ends the dialog instead of asking for
        // a line.
        dialogTotal = 1;
        dialogNumber = 1;
        return;
    }
    // Later lines are read from this copy, so they do not depend on the table's record staying in
    // place.
    dialog = *found;
    dialogTotal = static_cast<std::int32_t>(found->Dialogs.size());
    showLine(0);
}

void DialogPopup::showLine(std::int32_t index) {
    if (!dialog || index < 0 || index >= static_cast<std::int32_t>(dialog->Dialogs.size())) {
        return;
    }
    const DialogCollection::Dialog& line = dialog->Dialogs[static_cast<std::size_t>(index)];
    const auto portrait = textures.find(line.Speaker);
    // A speaker without an entry gets an empty path, and the line is still shown.
    const std::string picture = portrait != textures.end() ? portrait->second : std::string();
    engine::TextureWidget* left = actorLeftSprite.get();
    engine::TextureWidget* right = actorRightSprite.get();
    auto place = [&picture](engine::TextureWidget* shown, engine::TextureWidget* hidden) {
        if (hidden != nullptr) {
            hidden->gameObject().setActive(false);
        }
        if (shown != nullptr) {
            shown->gameObject().setActive(true);
            shown->setPicturePath(picture);
            // A loaded portrait takes its own size; a picture by path would take the whole screen
            // and hide the line, so it keeps the size of its place.
            if (shown->picture() && !shown->picture()->empty()) {
                shown->makePixelPerfect();
            }
        }
    };
    if (line.Side == "left") {
        place(left, right);
    } else if (line.Side == "right") {
        place(right, left);
        if (right != nullptr) {
            engine::Vec3 scale = right->transform().localScale();
            // Forcing the sign, rather than flipping it, keeps the portrait mirrored when several
            // lines in a row are on the right.
            scale.x = -std::abs(scale.x);
            right->transform().setLocalScale(scale);
        }
    } else {
        // Any other side hides both portraits, while the text below is still set.
        for (engine::TextureWidget* both : {left, right}) {
            if (both != nullptr) {
                both->gameObject().setActive(false);
            }
        }
    }
    if (engine::Label* text = actorText.get()) {
        text->setText(line.Speach);
    }
}

void DialogPopup::OnScreenTouch() {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* map = manager.mapLevelData.get()) {
        manager.PlaySingleShot(map->sliderSwipe);
    }
    // dialogNumber is both the count of lines shown and the index of the next. With three lines,
    // the first touch shows index 1, the second shows index 2 and makes the number 3, and the
    // third touch ends the dialog.
    if (dialogNumber != dialogTotal) {
        showLine(dialogNumber);
        ++dialogNumber;
        return;
    }
    endDialog(true);
}

void DialogPopup::joinHeroes() {
    // A missing marker reads as 1, which matches neither hero's dialog, so nobody joins.
    const std::int32_t pointer = EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
    // A hero joins once: a dialog skipped unmarked may end again later.
    if (dialogId == kHunterDialogId && pointer == kHunterDialogId &&
        EncryptedPlayerPrefs::GetInt("hunter_order", 0) <= 0) {
        EncryptedPlayerPrefs::SetInt("hunter_order", 2);
        AchievementSites::HunterJoined();
    } else if (dialogId == kCrashgirlDialogId && pointer == kCrashgirlDialogId &&
               EncryptedPlayerPrefs::GetInt("crashgirl_order", 0) <= 0) {
        EncryptedPlayerPrefs::SetInt("crashgirl_order", 3);
        AchievementSites::CrashgirlJoined();
    }
    // Runs even when nobody joined just now.
    MapServices::RefreshHeroButtons(world());
}

void DialogPopup::openBriefing() {
    PopupsContainer* container = PopupsContainer::OfScene(world());
    if (container == nullptr) {
        return;
    }
    // The loading overlay goes up before the briefing is requested; without a container neither
    // happens.
    if (LoadingPopup* loading = container->loadingPopup.get()) {
        loading->show(true);
    }
    if (SliderPopup* briefing = container->sliderPopup.get()) {
        briefing->RequestOpening();
    }
}

void DialogPopup::endDialog(bool markSeen) {
    const std::string seenKey = "dialogShown" + std::to_string(dialogId);
    // The ending returns early, so no hero check runs and no briefing opens after it.
    if (dialogId == kEndingDialogId) {
        if (markSeen) {
            EncryptedPlayerPrefs::SetInt(seenKey, 1);
        }
        show(false);
        return;
    }
    if (dialogId == kHunterDialogId || dialogId == kCrashgirlDialogId) {
        joinHeroes();
    }
    openBriefing();
    if (markSeen) {
        EncryptedPlayerPrefs::SetInt(seenKey, 1);
    }
    // Hiding comes last and also cancels an opening still pending.
    show(false);
}

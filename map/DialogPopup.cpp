#include "map/DialogPopup.hpp"

#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MapLevelData.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"

namespace {
constexpr const char* kShowPopup = "ShowPopup";
}

void DialogPopup::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.showStoryDialog, *this, [this](std::int32_t id) {
        dialogId = id;
        show(true);
    });
}

void DialogPopup::show(bool value) {
    if (value) {
        initDialogPopup = false;
        dialogNumber = 1;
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
    initDialogPopup = true;
    const DialogCollection::DialogContainer* found =
        LevelManager::Instance().dCollection.GetDialogById(dialogId);
    if (found == nullptr || found->Dialogs.empty()) {
        // No such dialog in the table: nothing to play.
        dialog.reset();
        dialogTotal = 1;
        dialogNumber = 1;
        return;
    }
    dialog = *found;
    dialogTotal = static_cast<std::int32_t>(found->Dialogs.size());
    showLine(0);
}

void DialogPopup::showLine(std::int32_t index) {
    if (!dialog || index < 0 || index >= static_cast<std::int32_t>(dialog->Dialogs.size())) {
        return;
    }
    if (engine::Label* text = actorText.get()) {
        text->setText(dialog->Dialogs[static_cast<std::size_t>(index)].Speach);
    }
}

void DialogPopup::OnScreenTouch() {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* map = manager.mapLevelData.get()) {
        manager.PlaySingleShot(map->sliderSwipe);
    }
    if (dialogNumber != dialogTotal) {
        showLine(dialogNumber);
        ++dialogNumber;
        return;
    }
    endDialog();
}

void DialogPopup::endDialog() {
    // Each story dialog plays once; for the ending this is "dialogShown777".
    EncryptedPlayerPrefs::SetInt("dialogShown" + std::to_string(dialogId), 1);
    show(false);
}

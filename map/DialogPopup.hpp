#pragma once
// The map's story-dialog popup: show(true) starts the dialog of `dialogId` and opens the popup
// 0.5 s later; each touch shows the next line; after the last line the dialog ends. Hiding it
// before the delayed opening cancels that opening.
//
// Here: the opening and closing, the line stepping with the line's text, and the end of the ending
// dialog 777 (it marks "dialogShown777" and closes). Portraits, the joining heroes and the briefing
// after other dialogs come with the map's dialog screen.

#include <cstdint>
#include <optional>

#include "core/DialogCollection.hpp"
#include "core/SceneHolder.hpp"
#include "engine/ui/label.hpp"

class DialogPopup : public SceneHolder {
  public:
    static constexpr float kOpenDelaySeconds = 0.5f;
    static constexpr std::int32_t kEndingDialogId = 777;

    // The dialog to play: the mission id, or 777 for the ending.
    std::int32_t dialogId = 0;
    // The line's text.
    engine::ComponentRef<engine::Label> actorText;
    // false asks the popup to load its dialog and show the first line on its next frame.
    bool initDialogPopup = true;
    // The dialog being played (a copy of the table's record).
    std::optional<DialogCollection::DialogContainer> dialog;
    // Index of the next line to show.
    std::int32_t dialogNumber = 1;
    // Number of lines of the dialog.
    std::int32_t dialogTotal = 1;

    // true: restarts at the first line of `dialogId` and opens the popup 0.5 s later; false: hides
    // it at once and cancels an opening still pending.
    void show(bool value);
    // The delayed opening: takes the loading overlay down and activates the popup.
    void ShowPopup();
    // A touch anywhere on the dialog: the next line, or the end after the last one.
    void OnScreenTouch();

    // Registers as the manager's way to play a story dialog (the ending one after the last mission).
    void RegisterWith(LevelManager& manager) override;

  protected:
    void update(float dtSeconds) override;

  private:
    void showLine(std::int32_t index);
    void endDialog();
};

#pragma once
// The map's story-dialog popup: show(true) starts the dialog of `dialogId` and opens the popup
// 0.5 s later; each touch shows the next line with its speaker's portrait on the line's side; after
// the last line the dialog ends: the hunter joins at the end of dialog 70 and the crashgirl at the
// end of dialog 121 (each only while the marker stands on that mission), the dialog is marked seen
// and the briefing opens, except after the ending dialog 777. A dialog that the language's table
// lacks, or one without lines, is not shown: the game goes on as if it had ended, marking nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/DialogCollection.hpp"
#include "core/SceneHolder.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_widget.hpp"

class LevelManager;

class DialogPopup : public SceneHolder {
  public:
    static constexpr float kOpenDelaySeconds = 0.5f;
    static constexpr std::int32_t kEndingDialogId = 777;
    static constexpr std::int32_t kHunterDialogId = 70;
    static constexpr std::int32_t kCrashgirlDialogId = 121;

    // The dialog to play: the mission id, or 777 for the ending.
    std::int32_t dialogId = 0;
    // The speakers' portraits (picture paths).
    std::string bobTexture = "Portraits/bob";
    std::string hunterTexture = "Portraits/hunter";
    std::string benTexture = "Portraits/ben";
    std::string crashgirlTexture = "Portraits/crashgirl";
    std::string professorTexture = "Portraits/professor";
    std::string professorZTexture = "Portraits/professor_z";
    // Filled when the popup is created; AUTHOR has no portrait.
    std::map<DialogCollection::Actor, std::string> textures;
    // The portrait places on the left and on the right.
    engine::ComponentRef<engine::TextureWidget> actorLeftSprite;
    engine::ComponentRef<engine::TextureWidget> actorRightSprite;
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

    // Whether the loaded table has a dialog of this id with at least one line.
    static bool HasDialog(const LevelManager& manager, std::int32_t id);

    // true: restarts at the first line of `dialogId` and opens the popup 0.5 s later (a dialog
    // without lines ends at once, unmarked); false: hides it at once and cancels an opening still
    // pending.
    void show(bool value);
    // The delayed opening: takes the loading overlay down and activates the popup.
    void ShowPopup();
    // A touch anywhere on the dialog: the next line, or the end after the last one.
    void OnScreenTouch();

    // Registers as the manager's way to play a story dialog (the ending one after the last mission).
    void RegisterWith(LevelManager& manager) override;

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void showLine(std::int32_t index);
    // The end of the dialog; `markSeen` writes its "dialogShown" flag.
    void endDialog(bool markSeen);
    void joinHeroes();
    void openBriefing();
};

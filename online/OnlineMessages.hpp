#pragma once
// The shared overlay and message box of the current scene, as the online flows use them: hiding or
// showing the loading overlay and showing a localised failure message. Each does nothing where the
// scene has no such popup.

#include <string>

class OnlineMessages {
  public:
    OnlineMessages() = delete;

    // Sets the overlay's caption key (when not empty) and shows or hides it.
    static void SetLoader(bool shown, const std::string& infoText = "");
    // The localised text of `key` in the message box, then shows the box.
    static void ShowMessage(const std::string& key);
};

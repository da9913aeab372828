#pragma once
// The yes/no box (the pause popup's exit asks through it). The caller sets the message and the
// callback, then opens it; Yes leaves the box open for the callback to close when it needs to, No
// closes it after the callback. It never records itself in `current`.

#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

class LevelManager;

class ConfirmPopup : public engine::Component {
  public:
    enum class Answer : std::int32_t { YES = 0, NO = 1 };
    using Confirmed = std::function<void(Answer answer)>;

    // The caller's callback; an empty one is allowed (the answers then only play and close).
    Confirmed confirm;
    engine::ComponentRef<engine::Label> messageLabel;
    engine::ComponentRef<LevelManager> LM;

    // true: the standard opening; false: closes.
    void show(bool value);
    // Plays the button click and answers YES; the box stays open.
    void OnButtonYesClick();
    // Plays the button click, answers NO, then closes the box.
    void OnButtonNoClick();

  private:
    void answer(Answer given);
};

#pragma once
// The battle's end popup. Here only the flag that the loading overlay sets while it shows; the
// popup itself comes with the battle.

#include "engine/core/component.hpp"

class GameEndPopup : public engine::Component {
  public:
    // While set, the popup's buttons ignore clicks (the loading overlay is up).
    bool freezeButtons = false;

  protected:
    // Registers with the scene's loading overlay, which freezes the buttons while it shows.
    void awake() override;
};

#pragma once
// The bus page of the upgrade screens (the power-strike ranks). Here only its opening and closing,
// which the unlock message's BUS_NEW action uses; the page's content comes with its screen.

#include "engine/core/component.hpp"

class LevelManager;

class BusPopup : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;

    // true: the standard opening and `current` BUS_POPUP; false: closes and sets `current` NONE.
    void show(bool value);
    // The map's bus button: nothing while the map is busy; else the click clip and the opening.
    void OnBusPageClick();
    // The close button: plays the close clip, then closes the page.
    void OnBusPageCloseClick();

  protected:
    // Registers the message box's BUS_NEW action: this page opens.
    void awake() override;
};

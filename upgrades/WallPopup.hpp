#pragma once
// The wall page of the upgrade screens. Here only its opening and closing and the wall to centre
// on, which the unlock message's WALL_NEW action uses; the page's content comes with its screen.

#include <cstdint>

#include "engine/core/component.hpp"

class LevelManager;

class WallPopup : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    // The wall rank (1 to 5) to centre on when the page next sets up its buttons; 0 = none.
    std::int32_t openWallNumber = 0;

    // true: the standard opening and `current` WALL_POPUP; false: forgets openWallNumber, closes
    // and sets `current` NONE.
    void show(bool value);
    // The map's wall button: nothing while the map is busy; else the click clip and the opening.
    void OnWallPageClick();
    // The close button: plays the close clip, then closes the page.
    void OnButtonCloseClick();

  protected:
    // Registers the message box's WALL_NEW action: this page opens centred on the announced rank.
    void awake() override;
};

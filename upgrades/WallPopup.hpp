#pragma once
// The wall page of the map: the five walls side by side in a paged list, previous and next arrows
// and five page buttons. The page's object is inactive while it is shut. On the first frame of a
// showing that needs it (`initWallUpgrade` cleared: the scene's first showing, after a purchase) it
// reads the owned rank, redraws every card and centres the list on the owned wall, or on
// `openWallNumber` when an unlock message asked for one.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/scroll_view.hpp"

class DirectionButton;
class LevelManager;
class WallUpgrade;

class WallPopup : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<engine::ScrollView> scrollView;
    // Card k at index k - 1.
    std::vector<engine::ComponentRef<WallUpgrade>> walls;
    std::vector<engine::ComponentRef<DirectionButton>> wallButtons;
    engine::ComponentRef<DirectionButton> nextButton;
    engine::ComponentRef<DirectionButton> prevButton;
    bool initWallUpgrade = false;
    // The owned rank as last read, 0..5.
    std::int32_t rank = 0;
    // The wall (1 to 5) to centre on when the buttons are next set up; 0 = none.
    std::int32_t openWallNumber = 0;

    // true: the standard opening, `current` WALL_POPUP, the map's wall badge hidden; false:
    // forgets openWallNumber, closes and sets `current` NONE.
    void show(bool value);
    // The map's wall button: nothing while the map is busy; else the click clip, the buttons set up
    // and the opening.
    void OnWallPageClick();
    void OnButtonCloseClick();
    // Centres the list and sets the arrows for the owned rank, then for openWallNumber if set.
    void SetupWallButtons();
    void OnArrowButtonClick();
    void OnWallSelectClick();

  protected:
    // Registers the message box's WALL_NEW action: this page opens centred on the announced rank.
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void CentreOn(std::int32_t wall, float strength);
    void SelectPage(std::int32_t page);
    void SetArrowsFor(std::int32_t wall);
    void TurnTo(DirectionButton& pressed, bool isArrow);
};

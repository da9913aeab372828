#pragma once
// A mission button of the map (and the survival mode's button, id 0). It has no behaviour of its
// own: the map controller shows it, styles it and reads its mission on a click.

#include <cstdint>

#include "core/MainGameSystemEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class MissionButton : public engine::Component {
  public:
    // Mission number 1..260; 0 for the survival button.
    std::int32_t iD = 1;
    // The kind of mission: chooses the completed look and goes to the battle on a click.
    PlayMode playMode = PlayMode::NORMAL;
    // The button's picture: disabled as the layout builds it, enabled once the map shows the button.
    engine::ComponentRef<engine::Sprite> buttonSprite;
    // The marker of the survival button, activated when survival opens.
    engine::ComponentRef<engine::Sprite> pointer;
    // The mission number, written once the button is shown.
    engine::ComponentRef<engine::Label> numberLabel;
    // The survival button's record text.
    engine::ComponentRef<engine::Label> waveRecord;

    // Shows or hides the picture together with the click area, so that a hidden button cannot be
    // pressed.
    void SetShown(bool shown);
};

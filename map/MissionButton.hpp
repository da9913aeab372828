#pragma once
// A mission button of the map. Here only what the survival announcement uses: the button's
// picture, which it enables, and the pointer marker, which it shows. The click and the mission
// fields come with the map.

#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"

class MissionButton : public engine::Component {
  public:
    // The button's picture.
    engine::ComponentRef<engine::Sprite> buttonSprite;
    // The marker shown over the button.
    engine::ComponentRef<engine::Sprite> pointer;
};

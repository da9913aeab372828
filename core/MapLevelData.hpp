#pragma once
// The map scene's holder of effect clips (clip names of the asset manifest), filled by the layout.

#include <string>

#include "core/SceneSoundHolder.hpp"

class MapLevelData : public SceneSoundHolder {
  public:
    std::string buttonClick, popupClose, sliderSwipe, weaponUpgrade, weaponOpened, hatchConcreteSlide,
        hatchClose;
};

#pragma once
// The map's controller. Here only what the survival announcement uses: the survival mode's button
// and the map camera; the missions, the pointer walk and the clicks come with the map.

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/draggable_camera.hpp"

class MissionButton;

class MapMissions : public engine::Component {
  public:
    // The button of the survival mode.
    engine::ComponentRef<MissionButton> survivalButton;
    // The draggable map camera; its object's local position is where the map is looked at, and the
    // Viewport on that object sets how much of the map it shows.
    engine::ComponentRef<engine::DraggableCamera> uiCamera;

    // The survival announcement's action: shows the survival button with its pointer and centres
    // the camera on it, the view at kSurvivalViewSize.
    void ShowSurvivalButton();
    static constexpr float kSurvivalViewSize = 0.7f;

  protected:
    // Registers the message box's SURVIVAL_OPEN action.
    void awake() override;
};

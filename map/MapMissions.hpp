#pragma once
// The map's controller. Once the run-wide manager has loaded, one layout pass decides from
// "lastLevelComplete" and "lastLevelPointer" which mission buttons show and how, where the player's
// marker stands and where the camera starts; when a mission was just won the marker then walks to
// the next one (map input held meanwhile) and what opens there is announced. A click on a mission
// stores it in the run-wide manager and opens its story dialog or the briefing.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/routine.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/sprite.hpp"

class LevelManager;
class MissionButton;
class Pointer;

class MapMissions : public engine::Component {
  public:
    static constexpr std::int32_t kMissionCount = 260;
    static constexpr std::int32_t kSurvivalMission = 110;
    // The marker's place above a button.
    static constexpr engine::Vec3 kPointerOffset{0.0f, 33.0f, 0.0f};
    static constexpr float kWalkWaitSeconds = 1.0f;
    static constexpr float kCameraGlideSeconds = 2.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kSlideDelaySeconds = 1.0f;
    static constexpr float kDialogDelaySeconds = 0.5f;

    // The two progress keys as the layout uses them: a (won) within 0..260, b (marker) within
    // 1..260, a marker behind the won missions moved to a + 1; `walks` when the marker stands on
    // the mission just won and a next one exists.
    struct Progress {
        std::int32_t complete = 0;
        std::int32_t pointer = 1;
        bool walks = false;
    };
    static Progress NormalizeProgress(std::int32_t lastLevelComplete, std::int32_t lastLevelPointer);

    // The player's own marker (tag "Pointer", with the walk's looped sound).
    engine::ComponentRef<engine::Sprite> myPointer;
    // Element 0 is the own marker; friends' markers are appended by the social services.
    std::vector<engine::ComponentRef<Pointer>> pointers;
    engine::ComponentRef<LevelManager> LM;
    // The layout pass has run (once per map scene).
    bool initMissions = false;
    engine::ComponentRef<MissionButton> targetMissionButton;
    engine::ComponentRef<MissionButton> prevMissionButton;
    // The survival mode's button, id 0, kept outside this object's subtree.
    engine::ComponentRef<MissionButton> survivalButton;
    // The draggable map camera; its object's local position is where the map is looked at, and the
    // Viewport on that object sets how much of the map it shows.
    engine::ComponentRef<engine::DraggableCamera> uiCamera;

    // The completed look: "tombstone_empty", sized and tinted by the first matching row.
    void SetMissionButtonSprite(MissionButton& mission);
    // A linear slide of the object's local position to `target` after `delay`, then
    // OnFinishedMovingObject with the object.
    void MoveGameobjectToPosition(engine::GameObject& object, engine::Vec3 target, float time, float delay);
    // The walk from the won mission to the next one.
    engine::Routine MovePointer(engine::Vec3 cameraPosition);
    // End of a slide: for the marker, it rests on the target and what opens there is announced.
    void OnFinishedMovingObject(engine::GameObject& moved);
    // End of the camera glide; nothing to do.
    void OnFinishedMove() {}
    // The mission buttons' click handler (the clicked button is the current button).
    void OnMissionClick();
    void OnMissionClick(MissionButton& mission);

    // The survival announcement's action: shows the survival button with its pointer and centres
    // the camera on it, the view at kSurvivalViewSize.
    void ShowSurvivalButton();
    static constexpr float kSurvivalViewSize = 0.7f;

    // The mission buttons at or below this object on active objects, depth first: mission n at n - 1.
    std::vector<MissionButton*> MissionButtons() const;
    // Whether the marker walk is under way.
    bool IsWalking() const { return walking_; }

  protected:
    // Registers the message box's SURVIVAL_OPEN action.
    void awake() override;
    void update(float dtSeconds) override;
    void onDestroy() override;

  private:
    void LayoutMissions();
    void ShowButton(MissionButton& mission);
    void PutPointerOn(MissionButton& mission);
    void ShowSurvivalLook(std::int32_t pointer);
    void OpenMission(MissionButton& mission);
    void ReachMission(std::int32_t mission);

    bool walking_ = false;
};

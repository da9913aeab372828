#pragma once
// The map camera's two-finger zoom: fingers spreading apart show less of the map, closing show
// more, one step of 0.05 of the viewport's full size per frame, each bound tested before the step
// (so the size can end one step beyond it). It does nothing while the map is busy once the run-wide
// manager has loaded. Every frame it also keeps the background's border breathing.

#include "engine/core/component.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/texture_widget.hpp"

class LevelManager;

class CameraZoom : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    // Found on the same object before the first frame.
    engine::ComponentRef<engine::Viewport> viewPort;
    float orthZoomStep = 0.05f;
    float orthZoomMinSize = 0.4f;
    float orthZoomMaxSize = 1.0f;
    // The background's border, driven by a looping tween.
    float bgTrim = 0.0f;
    engine::ComponentRef<engine::TextureWidget> bg;

    // The background tween's update.
    void OnUpdateFloat(float value) { bgTrim = value; }
    // One zoom step for two touches given as positions and movements; false when nothing changed
    // the view's bounds (equal distances).
    bool ZoomStep(engine::Vec2 position0, engine::Vec2 delta0, engine::Vec2 position1, engine::Vec2 delta1);

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;

  private:
    void BreatheBackground();

    engine::TweenHandle bgTween_;
};

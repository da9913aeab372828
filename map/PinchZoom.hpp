#pragma once
// Pinch-and-pan of one object: two fingers scale it around the point between them within 0.6..6,
// one finger pans it within limits that grow with the scale, a double tap (or a release below
// scale 1) puts it back. The object is moved under a pivot object made before its first frame.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"

class PinchZoom : public engine::Component {
  public:
    float scale_factor = 0.07f;
    float MAXSCALE = 6.0f;
    float MIN_SCALE = 0.6f;
    bool isMousePressed = false;
    engine::Vec2 prevDist{};
    engine::Vec2 curDist{};
    engine::Vec2 midPoint{};
    // The world point of the screen's top-right corner.
    engine::Vec2 ScreenSize{};
    engine::Vec3 originalPos{};
    engine::ObjectHandle parentObject;
    // The pivot point of the last scale step, shared by every PinchZoom of the run.
    static engine::Vec3 prevPos;

    // The pan limit of one axis: the two tests in order, so that below scale 1 (where the bounds
    // cross) the second wins.
    static float LimitAxis(float value, float screenExtent, float scale);

    void checkForMultiTouch();
    void scaleFromPosition(engine::Vec3 scale, engine::Vec3 pivot);
    // Scale 1 and the starting place.
    void ResetView();

  protected:
    void start() override;
    void update(float dtSeconds) override;

  private:
    engine::GameObject* Pivot() const { return parentObject.get(); }
    void LimitPosition();
};

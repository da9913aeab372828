#pragma once
// Relay on a hatch (the battle's, and the map's with callbacks of its own): its animation events
// OnFinish, OnFallDown and OnHatchFallStart call Finish, HatchFallDown and HatchFallStart. It also
// carries the two captions printed on the battle's hatch.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

class Hatch : public engine::Component {
  public:
    std::function<void()> Finish;
    std::function<void()> HatchFallDown;
    std::function<void()> HatchFallStart;
    // "day N" or "survival", and the mission's hint.
    engine::ComponentRef<engine::Label> mission;
    engine::ComponentRef<engine::Label> hintLabel;

    // Each calls its callback; nothing without one.
    void OnFinish();
    void OnFallDown();
    void OnHatchFallStart();

  protected:
    void awake() override;
};

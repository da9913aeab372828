#pragma once
// The spin of a thrown weapon (knife, axe, shuriken) or of the monster's meatball: 1500 degrees a
// second clockwise. A knife or an axe stops spinning within 250 units of the monster and points at
// it (270 and 250 degrees); a shuriken and the meatball spin all the way.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class MainGameSystem;

class ThrowThing : public engine::Component {
  public:
    static constexpr float spinDegreesPerSecond = 1500.0f;
    static constexpr float stopDistance = 250.0f;
    static constexpr float axeRestDegrees = 250.0f;
    static constexpr float knifeRestDegrees = 270.0f;

    // The battle controller, found by a scene search when the object starts.
    engine::ComponentRef<MainGameSystem> mgs;
    // Set once the weapon has come within 250 units of the monster.
    bool stopRotate = false;

  protected:
    void start() override;
    void update(float dtSeconds) override;
};

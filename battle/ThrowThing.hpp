#pragma once
// The spin of a thrown weapon (knife, axe, shuriken) or of the monster's meatball: 1500 degrees a
// second clockwise. A knife or an axe stops spinning within 250 units of the monster and points at
// it (270 and 250 degrees); a shuriken and the meatball spin all the way.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"

// What a thrown thing needs of the battle controller. The controller implements it; a thrown thing
// finds it by a scene search when it starts.
class ThrowThingBattle {
  public:
    struct Target {
        // The monster's local position on the characters panel.
        engine::Vec3 monsterLocalPosition;
        // The hero's `currentThrowingThing` ("Knife", "Axe", "Shuriken").
        std::string currentThrowingThing;
    };

    virtual ~ThrowThingBattle() = default;
    // Empty while the battle has no monster or no hero.
    virtual std::optional<Target> ThrowThingTarget() const = 0;
};

class ThrowThing : public engine::Component {
  public:
    static constexpr float spinDegreesPerSecond = 1500.0f;
    static constexpr float stopDistance = 250.0f;
    static constexpr float axeRestDegrees = 250.0f;
    static constexpr float knifeRestDegrees = 270.0f;

    // The battle controller, found when the object starts (empty when the scene has none).
    engine::ComponentRef<engine::Component> mgs;
    // Set once the weapon has come within 250 units of the monster.
    bool stopRotate = false;

  protected:
    void start() override;
    void update(float dtSeconds) override;
};

#include "battle/ThrowThing.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"

namespace {

engine::Component* findController(engine::World& world) {
    engine::Component* found = nullptr;
    engine::forEachObject(world, engine::Inactive::Exclude, [&](engine::GameObject& object) {
        if (auto* battle = object.getComponent<ThrowThingBattle>()) {
            found = dynamic_cast<engine::Component*>(battle);
        }
        return found == nullptr;
    });
    return found;
}

}  // namespace

void ThrowThing::start() {
    mgs = findController(world());
}

void ThrowThing::update(float dtSeconds) {
    if (!stopRotate) {
        transform().setLocalRotationZ(transform().localRotationZ() - spinDegreesPerSecond * dtSeconds);
    }
    const auto* battle = dynamic_cast<const ThrowThingBattle*>(mgs.get());
    if (battle == nullptr) {
        return;
    }
    const std::optional<ThrowThingBattle::Target> target = battle->ThrowThingTarget();
    if (!target) {
        return;
    }
    if (engine::distance(transform().localPosition(), target->monsterLocalPosition) <= stopDistance &&
        gameObject().tag() != "Meatball" && target->currentThrowingThing != "Shuriken") {
        stopRotate = true;
        transform().setLocalRotationZ(target->currentThrowingThing == "Axe" ? axeRestDegrees
                                                                            : knifeRestDegrees);
    }
}

/*
 * Turns a thrown object each frame and, near the monster, fixes the angle of a knife or axe
 * according to what the hero is currently throwing.
 */
#include "battle/ThrowThing.hpp"

#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"

void ThrowThing::start() {
    mgs = engine::findComponent<MainGameSystem>(world());
}

void ThrowThing::update(float dtSeconds) {
    if (!stopRotate) {
        transform().setLocalRotationZ(transform().localRotationZ() - spinDegreesPerSecond * dtSeconds);
    }
    const MainGameSystem* battle = mgs.get();
    const Monster* monster = battle != nullptr ? battle->_monster.get() : nullptr;
    const Hero* hero = battle != nullptr ? battle->_hero.get() : nullptr;
    // Without a battle, monster or hero the object simply goes on spinning.
    if (monster == nullptr || hero == nullptr) {
        return;
    }
    // Compares local positions, so the distance is meaningful only while both objects share a
    // parent space. stopRotate is not cleared again here.
    if (engine::distance(transform().localPosition(), monster->transform().localPosition()) <= stopDistance &&
        gameObject().tag() != "Meatball" && hero->currentThrowingThing != Hero::THROWING_SHURIKEN) {
        stopRotate = true;
        transform().setLocalRotationZ(hero->currentThrowingThing == Hero::THROWING_AXE ? axeRestDegrees
                                                                                       : knifeRestDegrees);
    }
}

/*
 * Moves the badge with an endless tween whose handle also serves as the record of whether it is
 * bouncing. The rest position taken in awake is where each new bounce starts and where stopping
 * puts the badge back.
 */
#include "upgrades/NewItemMarker.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void NewItemMarker::awake() {
    restPosition_ = transform().localPosition();
}

void NewItemMarker::Show() {
    gameObject().setActive(true);
    if (bounce_.isActive()) {
        return;
    }
    transform().setLocalPosition(restPosition_);
    const engine::Vec3 top{restPosition_.x, bounceY, restPosition_.z};
    bounce_ = engine()
                  .tweens()
                  .moveLocal(gameObject(), top, kBounceSeconds)
                  .from(restPosition_)
                  .setLoops(-1, engine::LoopMode::PingPong);
}

void NewItemMarker::Hide() {
    stopBounce();
    gameObject().setActive(false);
}

void NewItemMarker::onDisable() {
    stopBounce();
}

void NewItemMarker::stopBounce() {
    // Cancelling comes before the position is reset, so the tween has no later step that could
    // move the badge off its rest position.
    bounce_.cancel();
    bounce_ = {};
    transform().setLocalPosition(restPosition_);
}

/*
 * Forwards the hatch's animation events to callbacks set from outside; awake() registers the
 * handlers, and since each callback is looked up only when its event fires, it may be set or
 * replaced afterwards.
 */
#include "battle/Hatch.hpp"

#include "engine/components/animation_methods.hpp"

namespace {
void call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}
}  // namespace

void Hatch::awake() {
    engine::registerAnimationMethod(*this, "OnFinish", [this] { OnFinish(); });
    engine::registerAnimationMethod(*this, "OnFallDown", [this] { OnFallDown(); });
    engine::registerAnimationMethod(*this, "OnHatchFallStart", [this] { OnHatchFallStart(); });
}

void Hatch::OnFinish() {
    call(Finish);
}

void Hatch::OnFallDown() {
    call(HatchFallDown);
}

void Hatch::OnHatchFallStart() {
    call(HatchFallStart);
}

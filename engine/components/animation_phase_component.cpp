#include "engine/components/animation_phase_component.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void AnimationPhaseComponent::onEnable() {
    Engine& running = engine();
    enabledInFrame_ = running.inFrame();
    enabledFrame_ = running.clock().frameCount();
    if (hooked_) {
        return;
    }
    // The hook holds a checked reference, so an object freed without lifecycle steps (engine
    // shutdown) leaves a hook that does nothing.
    const ComponentRef<AnimationPhaseComponent> self = refAs<AnimationPhaseComponent>();
    hook_ = running.hooks().add(FramePhase::Animation, [self](Engine& frameEngine, float dt) {
        AnimationPhaseComponent* component = self.get();
        if (component == nullptr || component->isDestroyed()) {
            return;
        }
        const bool firstFrame =
            component->enabledInFrame_ && component->enabledFrame_ == frameEngine.clock().frameCount();
        component->animationStep(dt, !firstFrame);
    });
    hooked_ = true;
}

void AnimationPhaseComponent::onDisable() {
    if (hooked_) {
        engine().hooks().remove(hook_);
        hooked_ = false;
    }
}

}  // namespace engine

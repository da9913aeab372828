#pragma once
// Base of the components that the frame pumps in its animation phase (after tweens, before late
// updates): skeletal actors, animators and particle systems. While the component is enabled and its
// object active, it has an Animation frame hook; each frame the hook calls animationStep with the
// frame's scaled duration. A component enabled during a frame gets its first time step in the next
// frame (like tweens and updates), but what it recorded is still delivered in this frame's phase.

#include "engine/core/component.hpp"
#include "engine/core/frame_hooks.hpp"

namespace engine {

class AnimationPhaseComponent : public Component {
  protected:
    // advanceTime is false in the frame the component was enabled in: deliver, do not advance.
    virtual void animationStep(float dtSeconds, bool advanceTime) = 0;

    // Subclasses that override these must call them.
    void onEnable() override;
    void onDisable() override;

  private:
    FrameHookId hook_;
    bool hooked_ = false;
    bool enabledInFrame_ = false;
    std::uint64_t enabledFrame_ = 0;
};

}  // namespace engine

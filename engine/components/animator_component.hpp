#pragma once
// The animation controller of a UI element or tile as a component. It owns an Animator built from
// the manifest's AnimatorDef of its name (the engine's AssetManifest service), advances it in the frame's
// animation phase and delivers its clip events there: each event calls the handlers registered
// under its method name on this object (animation_methods.hpp). A method name with no handler is
// logged once per animator and name. A handler may destroy the object: the events after it are
// then dropped.
//
// Drawing: once a state has animated "alpha", the object and its subtree are drawn at that alpha
// (times the enclosing alpha), so a controller fades what it sits on (a result label's fade in and
// out). The other animated values (offsets, scale) are read from animator() by whoever draws.

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/components/animation_phase_component.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class AnimatorComponent final : public AnimationPhaseComponent, public DrawScope {
  public:
    // The controller of that name in the manifest, looked up when first needed. An unknown name (or
    // no manifest) is logged once and gives a controller without parameters or states.
    explicit AnimatorComponent(std::string animatorName);
    // A controller from a definition given directly (tests, tools).
    explicit AnimatorComponent(AnimatorDef definition);
    ~AnimatorComponent() override;

    // Parameters, triggers, play, states and animated values (animator.hpp).
    Animator& animator();
    const std::string& animatorName() const { return name_; }

    void enterScope(DrawContext& context) const override;

  protected:
    void awake() override;
    void animationStep(float dtSeconds, bool advanceTime) override;

  private:
    void build();
    void callMethod(const std::string& method);

    std::string name_;
    AnimatorDef definition_;
    bool definitionGiven_ = false;
    std::unique_ptr<Animator> animator_;
};

}  // namespace engine

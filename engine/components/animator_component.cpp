/*
 * Builds an animation controller from a named manifest entry or a given definition, then drives it
 * from the frame's animation phase. Awake or the first use of the controller builds it, and each
 * step advances time and then delivers clip events, which come back through a callback to the
 * handlers registered on the same object. Drawing reads only the finished controller's alpha and
 * never builds one.
 */
#include "engine/components/animator_component.hpp"

#include <algorithm>
#include <cmath>

#include "engine/components/animation_methods.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine {

AnimatorComponent::AnimatorComponent(std::string animatorName) : name_(std::move(animatorName)) {}

// The name is copied before the definition is moved from; this relies on name_ being declared
// ahead of definition_ in the class.
AnimatorComponent::AnimatorComponent(AnimatorDef definition)
    : name_(definition.name), definition_(std::move(definition)), definitionGiven_(true) {}

AnimatorComponent::~AnimatorComponent() = default;

Animator& AnimatorComponent::animator() {
    build();
    return *animator_;
}

void AnimatorComponent::build() {
    // The build happens once, so a manifest registered after the first use does not change this
    // controller.
    if (animator_) {
        return;
    }
    if (!definitionGiven_) {
        if (const AnimatorDef* found =
                findEntry(engine().service<AssetManifest>(), &AssetManifest::animators, name_)) {
            definition_ = *found;
        } else {
            Log::once(LogLevel::Warning, "animator: no definition " + name_,
                      "animator: the asset manifest has no animator \"" + name_ +
                          "\"; it has no parameters or states");
            definition_ = AnimatorDef{};
            definition_.name = name_;
        }
        definitionGiven_ = true;
    }
    animator_ = std::make_unique<Animator>(definition_);
    animator_->setMethodCallback([this](const std::string& method) { callMethod(method); });
}

void AnimatorComponent::awake() {
    build();
}

void AnimatorComponent::animationStep(float dtSeconds, bool advanceTime) {
    Animator& controller = animator();
    if (advanceTime) {
        controller.advance(dtSeconds);
    }
    controller.deliverEvents();
}

void AnimatorComponent::enterScope(DrawContext& context) const {
    if (!animator_) {
        return;
    }
    // Without an alpha value the enclosing alpha stays as it is. A value of 0.4 inside an
    // enclosing 0.5 gives 0.2, and a non-finite value counts as 1, so the object stays visible.
    if (const std::optional<float> alpha = animator_->property("alpha")) {
        const float own = std::isfinite(*alpha) ? std::clamp(*alpha, 0.0f, 1.0f) : 1.0f;
        context.alpha *= own;
    }
}

void AnimatorComponent::callMethod(const std::string& method) {
    if (isDestroyed()) {
        return;
    }
    AnimationMethods* methods = gameObject().getComponent<AnimationMethods>();
    // A false result means that the name has no live handler, so a name whose handlers have all
    // lost their owners is logged too.
    if (methods != nullptr && methods->call(method)) {
        return;
    }
    Log::once(LogLevel::Warning, "animator method: " + name_ + "/" + method,
              "animator \"" + name_ + "\" on \"" + gameObject().name() + "\": no handler for method \"" +
                  method + "\"");
}

}  // namespace engine

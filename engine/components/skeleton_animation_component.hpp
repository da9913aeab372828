#pragma once
// The skeletal-animation player of a battle actor as a component. It owns a SkeletonAnimation built
// from the manifest's ActorLook of its template path (the engine's AssetManifest service), advances it in the
// frame's animation phase and delivers its notifications there, as typed callbacks:
//   onStarted(animation)            an entry became current
//   onEvent(eventName, animation)   a named event of an entry was reached
//   onFinished(animation)           an entry ended (rules: docs/animation.md)
// The animation name is always the notified entry's own, whatever is current at delivery.
//
// Callbacks may destroy the object (or only this component) and may start new animations: a
// destroyed component delivers nothing more, and what a callback's calls raise is delivered in the
// same phase, right after (up to kDeliveryRounds rounds a frame; a relay chain longer than that
// goes on in the next frame, so callbacks that always answer with a new animation cannot hang the
// frame).
//
// It draws itself as a placeholder figure (actor_figure.hpp). Its MaterialComponent (added with the
// "Skeleton" shader at awake when the object has none) gives the tint and the render order.

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/components/animation_phase_component.hpp"
#include "engine/components/callback_list.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class SkeletonAnimationComponent final : public AnimationPhaseComponent, public Drawable {
  public:
    static constexpr int kDeliveryRounds = 8;

    using StartedCallback = std::function<void(const std::string& animation)>;
    using EventCallback = std::function<void(const std::string& eventName, const std::string& animation)>;
    using FinishedCallback = std::function<void(const std::string& animation)>;

    // The actor of a template ("Prefab/Heroes/bob"), looked up in the manifest when first needed. A
    // path the manifest does not know (or no manifest) is logged once and gives an actor with no
    // clips, drawn in a neutral look captioned with the template's name.
    explicit SkeletonAnimationComponent(std::string templatePath);
    // An actor from a look given directly (tests, tools).
    explicit SkeletonAnimationComponent(ActorLook look);
    ~SkeletonAnimationComponent() override;

    // The player: set/add animations, time scale, skins, flips (skeleton_animation.hpp).
    SkeletonAnimation& skeleton();
    const ActorLook& look();
    const std::string& templatePath() const { return templatePath_; }

    // With an owner, the callback is dropped once that component is destroyed.
    CallbackId onStarted(StartedCallback callback, ComponentRef<Component> owner = {});
    CallbackId onEvent(EventCallback callback, ComponentRef<Component> owner = {});
    CallbackId onFinished(FinishedCallback callback, ComponentRef<Component> owner = {});
    void removeCallback(CallbackId id);

    void collectDraw(DrawList& list, const DrawContext& context) const override;

  protected:
    void awake() override;
    void onDestroy() override;
    void animationStep(float dtSeconds, bool advanceTime) override;

  private:
    void build();
    void dispatch(const AnimationNotification& notification);

    std::string templatePath_;
    ActorLook look_;
    bool lookGiven_ = false;
    std::unique_ptr<SkeletonAnimation> skeleton_;
    CallbackList<std::string> started_;
    CallbackList<std::string, std::string> events_;
    CallbackList<std::string> finished_;
    std::uint64_t nextCallbackId_ = 1;
};

}  // namespace engine

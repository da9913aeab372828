/*
 * Plays an actor's skeletal animations and passes what the player reports to typed subscriber
 * lists. The player is built once, at awake or at first use, from a given look or the manifest's.
 * Each animation step advances it and then delivers its pending notifications through dispatch,
 * which picks the list by kind. Callbacks may destroy the component, so its destroyed state is
 * checked between deliveries and before each subscriber. Drawing uses the player as it stands.
 */
#include "engine/components/skeleton_animation_component.hpp"

#include "engine/components/actor_figure.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/log/log.hpp"

namespace engine {

SkeletonAnimationComponent::SkeletonAnimationComponent(std::string templatePath)
    : templatePath_(std::move(templatePath)) {}

// The path is copied before the look is moved from, which relies on templatePath_ being declared
// ahead of look_.
SkeletonAnimationComponent::SkeletonAnimationComponent(ActorLook look)
    : templatePath_(look.templatePath), look_(std::move(look)), lookGiven_(true) {}

SkeletonAnimationComponent::~SkeletonAnimationComponent() = default;

SkeletonAnimation& SkeletonAnimationComponent::skeleton() {
    build();
    return *skeleton_;
}

const ActorLook& SkeletonAnimationComponent::look() {
    build();
    return look_;
}

void SkeletonAnimationComponent::build() {
    // An existing player is kept, so the manifest has to be registered before the first use; a
    // later one has no effect on this actor.
    if (skeleton_) {
        return;
    }
    if (!lookGiven_) {
        if (const ActorLook* found =
                findEntry(engine().service<AssetManifest>(), &AssetManifest::actors, templatePath_)) {
            look_ = *found;
        } else {
            Log::once(LogLevel::Warning, "skeleton: no look for " + templatePath_,
                      "skeleton: the asset manifest has no actor \"" + templatePath_ +
                          "\"; it is drawn as a plain figure without animations");
            look_ = ActorLook{};
            look_.templatePath = templatePath_;
            look_.figure = "unknown";
            look_.color = Rgba{150, 150, 160, 255};
            look_.accent = Rgba{230, 230, 235, 255};
        }
        lookGiven_ = true;
    }
    skeleton_ = std::make_unique<SkeletonAnimation>(look_.animations, look_.skins, templatePath_);
    // Capturing this is tied to ownership: the component holds the player in a unique_ptr.
    skeleton_->addListener([this](const AnimationNotification& notification) { dispatch(notification); });
}

void SkeletonAnimationComponent::awake() {
    build();
    // A material that is already on the object is kept, so its own shader and colours win over the
    // default.
    if (gameObject().getComponent<MaterialComponent>() == nullptr) {
        gameObject().addComponent<MaterialComponent>(Material::kSkeletonShader);
    }
}

void SkeletonAnimationComponent::onDestroy() {
    // Clearing is allowed while one of these lists is being called: its entries are only marked as
    // removed then, and are erased once the call ends.
    started_.clear();
    events_.clear();
    finished_.clear();
}

void SkeletonAnimationComponent::animationStep(float dtSeconds, bool advanceTime) {
    SkeletonAnimation& player = skeleton();
    if (advanceTime) {
        player.advance(dtSeconds);
    }
    // If a callback in round 0 starts an animation, the notifications this raises go out in round
    // 1. The condition reads this component after callbacks have run, so a destroyed component
    // must stay allocated until the step returns.
    for (int round = 0; round < kDeliveryRounds && player.pendingCount() > 0 && !isDestroyed(); ++round) {
        player.deliverNotifications();
    }
}

void SkeletonAnimationComponent::dispatch(const AnimationNotification& notification) {
    if (isDestroyed()) {
        return;
    }
    auto alive = [this] { return !isDestroyed(); };
    switch (notification.kind) {
        case AnimationNotificationKind::Start:
            started_.call(alive, notification.animationName);
            break;
        case AnimationNotificationKind::Event:
            events_.call(alive, notification.eventName, notification.animationName);
            break;
        case AnimationNotificationKind::End:
            finished_.call(alive, notification.animationName);
            break;
    }
}

CallbackId SkeletonAnimationComponent::onStarted(StartedCallback callback, ComponentRef<Component> owner) {
    // The three lists draw ids from one counter. If onStarted returns 1, a following onEvent
    // returns 2, so an id names one subscriber across all lists.
    const CallbackId id{nextCallbackId_++};
    started_.addWithId(id, std::move(callback), std::move(owner));
    return id;
}

CallbackId SkeletonAnimationComponent::onEvent(EventCallback callback, ComponentRef<Component> owner) {
    const CallbackId id{nextCallbackId_++};
    events_.addWithId(id, std::move(callback), std::move(owner));
    return id;
}

CallbackId SkeletonAnimationComponent::onFinished(FinishedCallback callback, ComponentRef<Component> owner) {
    const CallbackId id{nextCallbackId_++};
    finished_.addWithId(id, std::move(callback), std::move(owner));
    return id;
}

void SkeletonAnimationComponent::removeCallback(CallbackId id) {
    // The id does not tell which list it belongs to, so each is asked; the lists without it are
    // left unchanged.
    started_.remove(id);
    events_.remove(id);
    finished_.remove(id);
}

void SkeletonAnimationComponent::collectDraw(DrawList& list, const DrawContext& context) const {
    // Drawing is const and cannot build the player, so nothing appears until awake or a first use
    // has built it.
    if (!skeleton_) {
        return;
    }
    const MaterialComponent* material = gameObject().getComponent<MaterialComponent>();
    drawActorFigure(list, context, transform(), look_, *skeleton_,
                    material != nullptr ? &material->material() : nullptr);
}

}  // namespace engine

/*
 * Keeps named handlers on a game object and runs those registered under a given name, in the order
 * they were added, skipping any that are no longer live.
 */
#include "engine/components/animation_methods.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void AnimationMethods::add(std::string name, Method method, ComponentRef<Component> owner) {
    // Read before owner is moved from on the next line.
    const bool hasOwner = !owner.id().isNull();
    handlers_.push_back(Handler{std::move(name), std::move(method), std::move(owner), hasOwner});
}

bool AnimationMethods::call(const std::string& name) {
    // Copied first: a handler may register more handlers.
    std::vector<Handler> matching;
    for (const Handler& handler : handlers_) {
        if (handler.name == name && live(handler)) {
            matching.push_back(handler);
        }
    }
    for (const Handler& handler : matching) {
        // A handler may destroy this component; the loop then stops, working only on its local
        // copies.
        if (isDestroyed()) {
            break;
        }
        // Checked again, since an earlier handler may have ended this one's owner.
        if (live(handler)) {
            handler.method();
        }
    }
    return !matching.empty();
}

bool AnimationMethods::has(const std::string& name) const {
    for (const Handler& handler : handlers_) {
        if (handler.name == name && live(handler)) {
            return true;
        }
    }
    return false;
}

void registerAnimationMethod(Component& owner, std::string name, std::function<void()> method) {
    // The first registration on an object creates the component; later ones share it.
    AnimationMethods* methods = owner.gameObject().getComponent<AnimationMethods>();
    if (methods == nullptr) {
        methods = &owner.gameObject().addComponent<AnimationMethods>();
    }
    methods->add(std::move(name), std::move(method), owner.ref());
}

}  // namespace engine

#pragma once
// The named methods that animation clip events call on an object. A component registers its
// handlers once (in awake, say) on its own object:
//
//   registerAnimationMethod(*this, "RemoveBlock", [this] { RemoveBlock(); });
//
// and an AnimatorComponent on that object calls every handler of the event's method name, in the
// order they were registered. A handler is skipped once its owner component is destroyed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class AnimationMethods final : public Component {
  public:
    using Method = std::function<void()>;

    void add(std::string name, Method method, ComponentRef<Component> owner = {});
    // Calls every live handler of that name; stops early if a handler destroys this object. Returns
    // whether the name had a live handler.
    bool call(const std::string& name);
    bool has(const std::string& name) const;

  private:
    struct Handler {
        std::string name;
        Method method;
        ComponentRef<Component> owner;
        bool hasOwner = false;
    };
    bool live(const Handler& handler) const { return !handler.hasOwner || handler.owner.valid(); }

    std::vector<Handler> handlers_;
};

// Registers `method` under `name` on the owner's object (adding its AnimationMethods when missing),
// owned by `owner`.
void registerAnimationMethod(Component& owner, std::string name, std::function<void()> method);

}  // namespace engine

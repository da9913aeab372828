#pragma once
// One callback that belongs to a component: calling it does nothing once that component (or its
// object) is destroyed, so a lower layer can hold an action of a higher one without knowing its
// type and without outliving it. Setting it again replaces the previous action.

#include <functional>
#include <utility>

#include "engine/core/component.hpp"

namespace engine {

template <class... Args>
class OwnedCallback {
  public:
    using Callback = std::function<void(Args...)>;

    void set(ComponentRef<Component> owner, Callback callback) {
        owner_ = std::move(owner);
        callback_ = std::move(callback);
    }
    void reset() { *this = OwnedCallback(); }

    // The owner is alive and an action is set.
    bool live() const { return callback_ && owner_.valid(); }
    explicit operator bool() const { return live(); }
    const ComponentRef<Component>& owner() const { return owner_; }

    // Runs the action when it is live; returns whether it ran. The action may replace or reset
    // this callback while it runs.
    bool operator()(Args... args) const {
        if (!live()) {
            return false;
        }
        Callback running = callback_;
        running(std::forward<Args>(args)...);
        return true;
    }

  private:
    ComponentRef<Component> owner_;
    Callback callback_;
};

}  // namespace engine

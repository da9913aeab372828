#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in this order (each step delivered by the engine; override the ones you need):
//   awake()        once, inside addComponent (or at the end of the scene/template build that made it),
//                  after the component is attached, so lookups of its own type find it
//   onEnable()     whenever it becomes enabled while its object is active in the hierarchy (also at
//                  once after awake when that holds)
//   start()        once, in the start phase of the first frame after it was added in which it is
//                  enabled and active; always before its first update
//   update(dt)     each frame while enabled and active; lateUpdate(dt) likewise, later in the frame
//   onDisable()    whenever it stops being enabled-and-active, and before onDestroy
//   onDestroy()    once, when it or its object is destroyed
//   onSceneLoaded  after each scene load, for components that existed before the load and survived
//                  it (see World/Engine docs)
// The timed routines of a component end when it is destroyed or its object becomes inactive;
// its delayed calls end when it is destroyed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/schedule/routine.hpp"

namespace engine {

class Engine;
class GameObject;
class Transform;
class World;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    // On an object (false only while the component is being made, before it is attached).
    bool attached() const { return object_ != nullptr; }
    Transform& transform() const;
    World& world() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    // Delivers onEnable/onDisable when this changes the component's effective state.
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    bool hasStarted() const { return started_; }

    // A checked reference to this component; refAs<T>() is an empty reference unless it is a T.
    ComponentRef<Component> ref() const { return ComponentRef<Component>(registry_, id_); }
    template <class T>
    ComponentRef<T> refAs() const {
        return dynamic_cast<const T*>(this) != nullptr ? ComponentRef<T>(registry_, id_) : ComponentRef<T>();
    }
    HandleId id() const { return id_; }
    const std::weak_ptr<const HandleRegistry>& handleRegistry() const { return registry_; }

    // Timed routines owned by this component. Refused (null handle, logged) when the object is not
    // active in the hierarchy. The first step runs before this returns.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(std::string name, Routine routine);
    // A member routine of `subject` (another component) run by this one: it belongs to this
    // component and also ends, before its next step, once `subject` is destroyed, so its body may
    // use the subject's members after every wait. Refused like startRoutine, and when `subject`
    // is already destroyed.
    RoutineHandle startRoutineOf(const Component& subject, Routine routine);
    RoutineHandle startRoutineOf(const Component& subject, std::string name, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    // Delayed calls owned by this component, run once after `delaySeconds` of scaled time.
    void invoke(std::string name, float delaySeconds, std::function<void()> action);
    // Runs a method of this component: invoke("UnbusyMap", 2.0f, &LevelManager::UnbusyMap).
    template <class Self>
    void invoke(std::string name, float delaySeconds, void (Self::*method)()) {
        Self* self = static_cast<Self*>(this);
        invoke(std::move(name), delaySeconds, std::function<void()>([self, method] { (self->*method)(); }));
    }
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float dtSeconds) {}
    virtual void lateUpdate(float dtSeconds) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onSceneLoaded(const std::string& sceneName) {}

  private:
    friend class World;
    friend class GameObject;

    GameObject* object_ = nullptr;
    HandleId id_;
    std::weak_ptr<const HandleRegistry> registry_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

template <class T>
ComponentRef<T>::ComponentRef(T* component) {
    if (component != nullptr) {
        registry_ = component->handleRegistry();
        id_ = component->id();
    }
}

}  // namespace engine
